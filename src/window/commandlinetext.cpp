// The command line's texts: its usage, its errors and what a conversion tells.
#include "window/usertext.h"

#include "window/usertexttr.h"

#include <QStringList>

namespace pigmara
{

namespace UserText
{

QString commandLineDescription()
{
    return Tr::tr("サクラエディタの色設定ファイル (*.col) と sakura.ini の"
                  "タイプ別の色を編集します。");
}

QString helpOption()
{
    return Tr::tr("この使い方を表示して終了します。");
}

QString versionOption()
{
    return Tr::tr("バージョンを表示して終了します。");
}

QString fromVsCodeOption()
{
    return Tr::tr("VS Code の色のテーマ THEME.json を色設定ファイル OUT.col に書き出して"
                  "終了します。");
}

QString forceOption()
{
    return Tr::tr("--import と --from-vscode で、すでにある OUT.col を書き出す色設定ファイルで"
                  "置き換えます。");
}

QString fileArgument()
{
    return Tr::tr("起動してすぐに開く色設定ファイル");
}

// The program's name fills both places of %1, so "prog" and "what" give "prog: what" and then a
// line starting "prog --help". The line breaks are added here, so what should come without one at
// its end.
QString commandLineError(const QString &program, const QString &what)
{
    return Tr::tr("%1: %2\n%1 --help で使い方を表示します。\n").arg(program, what);
}

QString noSuchOption(const QString &typed)
{
    return Tr::tr("「%1」というオプションはありません。").arg(typed);
}

// The option's name is fixed in this text; convertNeedsOneFile says the same for an option passed
// in.
QString fromVsCodeNeedsOneFile()
{
    return Tr::tr("--from-vscode には書き出す色設定ファイル OUT.col を一つ指定します。");
}

QString forceNeedsFromVsCode()
{
    return Tr::tr("--force は --import か --from-vscode と一緒に使います。");
}

QString onlyOneFile()
{
    return Tr::tr("開けるファイルは一つだけです。");
}

// Only words the message: whether the file exists is for the caller to find out. The path is shown
// with the platform's separators.
QString convertedFileExists(const QString &path)
{
    return Tr::tr("%1 はすでにあります。書き換えるときは --force を付けます。")
        .arg(QDir::toNativeSeparators(path));
}

// Both values go into one arg() call, which fills the places in a single pass; with chained calls,
// a theme named "%2" would have the path put into its name.
QString themeConverted(const QString &themeName, const QString &path)
{
    return Tr::tr("テーマ「%1」を %2 に書き出しました。\n")
        .arg(themeName, QDir::toNativeSeparators(path));
}

// Themes from the command line and their reading notes.
QString importOption()
{
    return Tr::tr("色のテーマ THEME（VS Code の JSON、TextMate の .tmTheme、base16 の YAML。"
                  "中身で見分けます）を色設定ファイル OUT.col に書き出して終了します。");
}

QString convertNeedsOneFile(const QString &option)
{
    return Tr::tr("%1 には書き出す色設定ファイル OUT.col を一つ指定します。").arg(option);
}

// path is the output and theme the input; swapped, the message would tell the user the opposite of
// what happened.
QString convertedFileIsTheme(const QString &path, const QString &themeFile)
{
    return Tr::tr("%1 は読み込むテーマのファイル %2 そのものです。テーマを書き換えないよう、"
                  "別の名前を指定してください。")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(themeFile));
}

// The wording says the theme itself had at least 3:1, which is not checked here, so call it only
// for items where that holds. The item's name is looked up from its code, while the colours are
// shown as passed.
QString lowContrastItem(const QString &code, const QString &text, const QString &back,
                        double ratio)
{
    const int n = ColorItems::numberOfCode(code);
    // The ratio gets one decimal: 2.345 shows as "2.3:1", and 2.96 rounds up to "3.0:1".
    return Tr::tr("注意: %1 (%2) の文字色 %3 は背景色 %4 に対して %5:1 で、読みにくくなります"
                  "（テーマでは 3:1 以上でした）。\n")
        .arg(UserText::itemName(n), code, text, back, QString::number(ratio, 'f', 1));
}

QString workingFolderUnknown(const QString &name)
{
    return Tr::tr("作業フォルダーのパスを調べられない（長すぎるか、消えています）ため、"
                  "「%1」がどのファイルか決められません。フルパスで指定してください。")
        .arg(name);
}

QString langOption()
{
    return Tr::tr("画面とメッセージの言語を選びます（ja は日本語、en は英語）。");
}

QString noSuchLanguage(const QString &typed)
{
    return Tr::tr("「%1」という言語はありません。--lang には ja か en を指定します。").arg(typed);
}

// Unlike commandLineError this is a notice with no pointer to --help, and it brings its own
// program name and line break, so it is not meant to be wrapped in that function.
QString ignoredLanguageSetting(const QString &program, const QString &value,
                               const QString &settingsFile)
{
    return Tr::tr("%1: 「%2」という言語はないので、設定ファイル %3 の language は使いません"
                  "（ja か en を書きます）。\n")
        .arg(program, value, settingsFile);
}

} // namespace UserText

} // namespace pigmara
