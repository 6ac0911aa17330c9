// The wording of failures: what a command could not do to which file, and why.
#include "window/usertext.h"

#include "window/usertexttr.h"

#include "model/coloritems.h"

#include <QJsonParseError>
#include <QStringList>

#include <cerrno>
#include <cstring>

namespace pigmara
{

namespace UserText
{

namespace
{

using Code = FailureReason::Code;

// Pairs an errno value with the wording shown for it. The text is only marked for translation here
// and has to go through Tr::tr when it is used, so the language is the one in force at that
// moment.
struct SystemReason {
    int errorNumber;
    const char *text;
};

// systemReason() searches this list from the top, first by number and then by the system's
// message, so the earlier entry wins where two would match. EDQUOT is guarded because not every
// platform defines it. Numbers that call for the same advice repeat the same text, as EACCES and
// EPERM do.
const SystemReason systemReasons[] = {
    {EACCES, QT_TRANSLATE_NOOP("UserText", "アクセスが拒否されました")},
    {EPERM, QT_TRANSLATE_NOOP("UserText", "アクセスが拒否されました")},
    {EROFS, QT_TRANSLATE_NOOP("UserText", "読み取り専用のファイルシステムです")},
    {ENOSPC, QT_TRANSLATE_NOOP("UserText", "ディスクの空き容量が足りません")},
#ifdef EDQUOT
    {EDQUOT, QT_TRANSLATE_NOOP("UserText", "ディスクの使用量の上限に達しました")},
#endif
    {ENOENT, QT_TRANSLATE_NOOP("UserText", "ファイルまたはフォルダーが見つかりません")},
    {EISDIR, QT_TRANSLATE_NOOP("UserText", "ファイルではなくフォルダーです")},
    {ENOTDIR, QT_TRANSLATE_NOOP("UserText", "パスの途中にフォルダーでないものがあります")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("UserText", "パスが長すぎます")},
    {EIO, QT_TRANSLATE_NOOP("UserText", "入出力エラーが発生しました")},
    {EMFILE, QT_TRANSLATE_NOOP("UserText", "開いているファイルが多すぎます")},
    {ENFILE, QT_TRANSLATE_NOOP("UserText", "開いているファイルが多すぎます")},
    {EBUSY, QT_TRANSLATE_NOOP("UserText", "ファイルが使用中です")},
    {ETXTBSY, QT_TRANSLATE_NOOP("UserText", "ファイルが使用中です")},
    {EFBIG, QT_TRANSLATE_NOOP("UserText", "ファイルが大きすぎます")},
    {ELOOP, QT_TRANSLATE_NOOP("UserText", "シンボリックリンクが多すぎます")},
    {EEXIST, QT_TRANSLATE_NOOP("UserText", "同じ名前のファイルがすでにあります")},
    {EXDEV, QT_TRANSLATE_NOOP("UserText", "別のドライブへは置き換えられません")},
    {ENOMEM, QT_TRANSLATE_NOOP("UserText", "メモリが足りません")},
};

// Shifting by 20 bits divides by 1,048,576 and drops the remainder: 16,777,216 bytes give "16",
// 1,572,864 give "1", and anything under one megabyte gives "0".
QString megabytes(qint64 bytes)
{
    return QString::number(bytes >> 20);
}

QString jsonReason(int error)
{
    // The error travels in FailureReason as a plain int and is turned back into Qt's enum here.
    // Values without a case of their own, among them IllegalValue, get the general wording of the
    // default.
    switch (QJsonParseError::ParseError(error)) {
    case QJsonParseError::UnterminatedObject:
        return Tr::tr("「}」がありません");
    case QJsonParseError::MissingNameSeparator:
        return Tr::tr("名前の後に「:」がありません");
    case QJsonParseError::UnterminatedArray:
        return Tr::tr("「]」がありません");
    case QJsonParseError::MissingValueSeparator:
        return Tr::tr("値の間に「,」がありません");
    case QJsonParseError::IllegalNumber:
    case QJsonParseError::TerminationByNumber:
        return Tr::tr("数値が正しくありません");
    case QJsonParseError::IllegalEscapeSequence:
        return Tr::tr("文字列の「\\」の後が正しくありません");
    case QJsonParseError::IllegalUTF8String:
        return Tr::tr("UTF-8 として読めない文字があります");
    case QJsonParseError::UnterminatedString:
        return Tr::tr("文字列が閉じていません");
    case QJsonParseError::MissingObject:
        return Tr::tr("「{」で始まっていません");
    case QJsonParseError::DeepNesting:
        return Tr::tr("入れ子が深すぎます");
    case QJsonParseError::GarbageAtEnd:
        return Tr::tr("終わりの後に余分な文字があります");
    default:
        return Tr::tr("JSON として読めない値があります");
    }
}

// A write in place that could not keep its copy: why, and what to do before writing again.
QString noCopyKept(const QString &why, const QString &then)
{
    // why completes the sentence about the copy and then opens the one after it, so both must be
    // fragments without a closing 。. Both go in with one arg() call: a path inside them that
    // happens to contain "%2" is left as it is, which chained calls would replace.
    return Tr::tr("ファイルを置き換えられないため、その場で書き換える必要があります。"
                  "ただ、途中で止まったときに元に戻すための控えを%1。控えなしに"
                  "書き換えるとファイルが壊れるおそれがあるため、書き込みません"
                  "でした。%2、もう一度書き込んでください")
        .arg(why, then);
}

QString copyKeptAt(const QString &copy)
{
    // Starts with 。 because it is appended to a clause that has not been closed yet. It asks the
    // user to delete the copy, so it fits only reasons where writing stays blocked until the copy
    // is gone.
    return Tr::tr("。元の内容の控えは %1 にあります。ファイルを確かめて"
                  "から控えを削除すると、また書き込めます")
        .arg(native(copy));
}

// A VS Code theme's reason: some are worded for a theme.
QString themeReason(const FailureReason &reason)
{
    // Only these two codes are worded differently for a theme; a new code gets the general wording
    // of failureReason() unless it is given a case here.
    switch (reason.code) {
    case Code::NotRegularFile:
        return Tr::tr("普通のファイルではありません");
    case Code::TooLarge:
        return Tr::tr("%1 MB を超えるファイルはテーマとして読み込みません")
            .arg(megabytes(reason.limit));
    default:
        return UserText::failureReason(reason);
    }
}

QString commandHeadline(Failure::Command command)
{
    // None yields an empty string, which failure() takes as the sign to leave out both the
    // headline and its line break. With no default label, a compiler that checks switches over
    // enums can point out a command that has no headline.
    switch (command) {
    case Failure::Command::OpenColorFile:
        return Tr::tr("色設定ファイルを開けませんでした。");
    case Failure::Command::OverwriteColorFile:
        return Tr::tr("色設定ファイルを上書きできませんでした。");
    case Failure::Command::SaveColorFile:
        return Tr::tr("色設定ファイルを保存できませんでした。");
    case Failure::Command::ListTypes:
        return Tr::tr("タイプの一覧を取得できませんでした。");
    case Failure::Command::LoadTypeColors:
        return Tr::tr("タイプの色を読み込めませんでした。");
    case Failure::Command::WriteSettings:
        return Tr::tr("サクラエディタの設定ファイルに書き込めませんでした。");
    case Failure::Command::LoadTheme:
        return Tr::tr("テーマを読み込めませんでした。");
    case Failure::Command::None:
        break;
    }
    return QString();
}

// What was not done to which file, and why.
QString fileFailure(const Failure &failure)
{
    // The reason is worded first because every outcome uses it. Without a step it is returned
    // alone, and the path is then not mentioned.
    const QString reason = UserText::failureReason(failure.reason());
    switch (failure.step()) {
    case Failure::Step::Read:
        return Tr::tr("%1 を読み込めませんでした。(%2)").arg(native(failure.path()), reason);
    case Failure::Step::Write:
        return Tr::tr("%1 に書き込めませんでした。(%2)").arg(native(failure.path()), reason);
    case Failure::Step::None:
        break;
    }
    return reason;
}

} // namespace

QString systemReason(int errorNumber, const QString &qtText)
{
    // The number is tried first because it is exact and does not depend on the system's language.
    // A number of 0, as when only Qt's text is known, matches no entry, and the search goes on by
    // text.
    for (const SystemReason &reason : systemReasons) {
        if (reason.errorNumber == errorNumber)
            return Tr::tr(reason.text);
    }
    // Qt's text for a system error is the system's own message (strerror). A number the system
    // has no message of is worded as one it has none of (MinGW's "Unknown error" for ETXTBSY and
    // others), which says nothing of the number: such texts are not looked for.
    const QString noMessage = QString::fromLocal8Bit(std::strerror(-1));
    // Works back from Qt's text to an entry: with number 0 and a text containing the system's
    // message for ENOENT, the wording for ENOENT is returned. strerror may reuse its buffer, so
    // each message is copied into a QString before the next call.
    for (const SystemReason &reason : systemReasons) {
        const QString systemText = QString::fromLocal8Bit(std::strerror(reason.errorNumber));
        // An empty message has to be skipped because contains() is true for an empty string, and
        // the first such entry would match any text. The message is looked for inside qtText
        // rather than compared with it, so words around it do no harm.
        if (!systemText.isEmpty() && systemText != noMessage &&
            qtText.contains(systemText, Qt::CaseInsensitive))
            return Tr::tr(reason.text);
    }
    // A text that matches no entry is passed on as Qt gave it, in whatever language that is. When
    // it is empty too, as in calls that give just an unlisted number, the cause is said to be
    // unknown.
    if (!qtText.isEmpty())
        return qtText;
    return Tr::tr("原因はわかりません");
}

QString failureReason(const FailureReason &reason)
{
    // The code decides which other fields of the reason are read and what they mean: limit is a
    // size in bytes for TooLarge but a count or an upper bound elsewhere. Whoever creates a reason
    // must fill the fields its case uses here.
    switch (reason.code) {
    case Code::Unknown:
    case Code::System:
        return systemReason(reason.errorNumber, reason.qtText);
    case Code::NoFileNamed:
        return Tr::tr("ファイルが指定されていません");
    case Code::FileNotFound:
        return Tr::tr("ファイルが見つかりません");
    case Code::FolderNotFound:
        return Tr::tr("フォルダーが見つかりません");
    case Code::NotRegularFile:
        return Tr::tr("通常のファイルではありません");
    case Code::TooLarge:
        // The limit is in bytes and is shown in whole megabytes, so a limit that is not a multiple
        // of 1,048,576 would be shown too low.
        return Tr::tr("ファイルが %1 MB を超えています。これほど大きなファイルは扱えません")
            .arg(megabytes(reason.limit));
    case Code::BigEndianUtf16:
        return Tr::tr("UTF-16 (ビッグエンディアン) のファイルには対応していません");
    case Code::Utf16WithoutMark:
        return Tr::tr("バイト順マークのない UTF-16 のファイルには対応していません");
    case Code::BadUtf16:
        return Tr::tr("ファイルの内容が UTF-16 として正しくありません");
    case Code::NoCodePage932:
        return Tr::tr("この環境では Shift_JIS (コードページ 932) の文字を"
                      "変換できません。Qt を ICU 付きで用意してください。");
    case Code::SectionNameBreak:
        return Tr::tr("セクション名に改行や NUL 文字を含めることはできません");
    case Code::SectionNameRefused:
        return Tr::tr("セクション名「%1」は使えません").arg(reason.name);
    case Code::KeyNameBreak:
        return Tr::tr("キー名に改行や NUL 文字を含めることはできません");
    case Code::KeyNameRefused:
        return Tr::tr("キー名「%1」は使えません").arg(reason.name);
    case Code::ValueBreak:
        return Tr::tr("キー「%1」の値に改行や NUL 文字を含めることはできません").arg(reason.name);
    case Code::SectionNameNotEncodable:
    case Code::KeyNameNotEncodable:
    case Code::ValueNotEncodable: {
        // The three codes share one sentence and differ only in its subject, which is built first
        // with the name already in it.
        const QString what = reason.code == Code::SectionNameNotEncodable
                                 ? Tr::tr("セクション名「%1」").arg(reason.name)
                             : reason.code == Code::KeyNameNotEncodable
                                 ? Tr::tr("キー名「%1」").arg(reason.name)
                                 : Tr::tr("キー「%1」の値").arg(reason.name);
        // One arg() call fills both places, so a section named "%2" keeps its name instead of
        // having the encoding put into it.
        return Tr::tr("%1には %2 で表せない文字が含まれています").arg(what, reason.encoding);
    }
    case Code::OtherWriterBusy:
        return Tr::tr("ほかのプログラムが同じフォルダーのファイルに書き込み中です。"
                      "しばらくしてからもう一度お試しください");
    case Code::ChangedTooOften:
        return Tr::tr("書き込みの間にほかのプログラムがファイルを何度も変更しました。"
                      "しばらくしてからもう一度お試しください");
    case Code::NoCopyFolder:
        // Both arguments are fragments for noCopyKept(): what is wrong with the copy, and what to
        // do before writing again.
        return noCopyKept(Tr::tr("置くフォルダーがありません（環境変数 HOME も "
                                 "XDG_STATE_HOME も設定されていません）"),
                          Tr::tr("HOME か XDG_STATE_HOME を設定してから"));
    case Code::CopyNotMade:
        // The leading space separates the path from the word before it in noCopyKept()'s sentence.
        // The place appears twice, as where the copy failed and as what must be made writable.
        return noCopyKept(Tr::tr(" %1 に作れませんでした（%2）")
                              .arg(native(reason.place), systemReason(reason.errorNumber)),
                          Tr::tr("%1 に書き込めるようにしてから").arg(native(reason.place)));
    case Code::NotPutBack:
        // Puts the system's reason first, then the state of the file. copyKeptAt() would be wrong
        // here: it tells the user to delete the copy, while this text says the next write still
        // needs it to put the content back.
        return systemReason(reason.errorNumber) +
               Tr::tr("。元の内容にも戻せませんでした。元の内容の控えは %1 にあり、"
                      "次の書き込みのときに元に戻します")
                   .arg(native(reason.place));
    case Code::StoppedWriteNotPutBack:
        return Tr::tr("前回の書き込みが途中で止まっていましたが、元に戻せません（%1）")
                   .arg(systemReason(reason.errorNumber)) +
               copyKeptAt(reason.place);
    case Code::StoppedWriteChanged:
        return Tr::tr("前回の書き込みが途中で止まった後に、ファイルが変更されています") +
               copyKeptAt(reason.place);
    case Code::ItemsDamaged:
        return damagedList(reason.items);
    case Code::NotJson:
        // The line and the cause are both made into strings so that one arg() call can take them
        // together.
        return Tr::tr("%1 行目: %2")
            .arg(QString::number(reason.line), jsonReason(reason.jsonError));
    case Code::NotJsonObject:
        return Tr::tr("テーマの JSON は「{」で始まるオブジェクトです");
    case Code::IncludeNotOpened:
        return Tr::tr("含めるテーマ「%1」を開けません: %2")
            .arg(native(reason.name), systemReason(reason.errorNumber));
    case Code::IncludeLoops:
        return Tr::tr("含めるテーマ「%1」がこのファイルに戻ってきます").arg(native(reason.name));
    case Code::TokenColorsElsewhere:
        return Tr::tr("トークンの色を別のファイル「%1」に置くテーマには対応していません")
            .arg(reason.name);
    case Code::NoColors:
        return Tr::tr("色の指定が一つもありません");
    case Code::ItemOutOfRange:
        // The limit is itself a valid item number here: items count from 1 up to and including it.
        return Tr::tr("項目番号 %1 は範囲外です。(1～%2)").arg(reason.number).arg(reason.limit);
    case Code::TypeOutOfRange:
        // Types count from 0 and the limit is how many there can be, so the highest valid number
        // is one less: a limit of 30 is shown as 0 to 29.
        return Tr::tr("タイプ番号 %1 は 0 から %2 の範囲にありません。")
            .arg(reason.number)
            .arg(reason.limit - 1);
    case Code::TypeCountOutOfRange:
        // This is a count, not an index, so the limit is shown unchanged: a limit of 30 reads as 1
        // to 30.
        return Tr::tr("タイプの数 %1 は 1 から %2 の範囲にありません。")
            .arg(reason.number)
            .arg(reason.limit);
    case Code::ColorNotHex:
        return Tr::tr("色の値「%1」は16進数の色ではありません。").arg(reason.name);
    case Code::ColorTooLong:
        return Tr::tr("色の値「%1」は6桁を超えています。").arg(reason.name);
    case Code::LostWhatWasRead:
        // A limit of 0 selects the wording for an empty file, which needs no counts. Otherwise
        // name is the section, limit the items it had when it was read and number those still
        // there: 24 and 3 say that only 3 of 24 are left.
        if (reason.limit == 0)
            return Tr::tr(
                "ファイルが空になっています（ほかのプログラムが書き込み中かもしれません）。"
                "この内容に重ねると設定が失われるため、何も書き込みませんでした。"
                "ファイルを確かめてから、もう一度書き込んでください");
        return Tr::tr("読み込んだときの [%1] の項目 %2 個のうち、いまファイルにあるのは "
                      "%3 個だけです（空になったか、ほかのプログラムが書き込み中です）。"
                      "この内容に重ねると失われるものがあるため、何も書き込みません"
                      "でした。ファイルを確かめてから、もう一度書き込んでください")
            .arg(reason.name)
            .arg(reason.limit)
            .arg(reason.number);
    case Code::WriteCopyNotKept:
        // An empty place means there was no folder to try, so there is no path or system reason to
        // give. The brackets around the choice are needed because + binds tighter than ?:, and the
        // closing sentence must follow either wording.
        return (reason.place.isEmpty()
                    ? Tr::tr("書き込みを元に戻すための控えを置くフォルダーがありません"
                             "（環境変数 HOME も XDG_STATE_HOME も設定されていません）")
                    : Tr::tr("書き込みを元に戻すための控えを %1 に作れませんでした（%2）")
                          .arg(native(reason.place), systemReason(reason.errorNumber))) +
               Tr::tr("。控えなしには書き込みません");
    case Code::NotColorFile:
        // name holds a section whose name nearly matches, if there was one. It is shown quoted so
        // that a difference in spaces can be seen.
        if (reason.name.isEmpty())
            return Tr::tr("色設定ファイルではありません（[SakuraColor] セクションがありません）");
        return Tr::tr("色設定ファイルではありません（[SakuraColor] セクションがありません。"
                      "「%1」は大文字・小文字か空白が違うため、サクラエディタは"
                      "このセクションとして読みません）")
            .arg(quoted(reason.name));
    case Code::IncludesTooDeep:
        // The limit counts the theme itself together with those it includes, and number is the
        // position of the one that went past it.
        return Tr::tr("含めるテーマが深すぎます（%1 個目。テーマとその含めるテーマは合わせて "
                      "%2 個までです）")
            .arg(reason.number)
            .arg(reason.limit);
    case Code::ThemeTooLarge:
        return Tr::tr("テーマとその含めるテーマが合わせて %1 MB を超えています")
            .arg(megabytes(reason.limit));
    case Code::NotPlist:
        // name is not the name of anything here: it carries the detail shown in brackets after the
        // line number, as it does for NotYaml.
        return Tr::tr("%1 行目: XML のプロパティリストとして読めません（%2）")
            .arg(QString::number(reason.line), reason.name);
    case Code::PlistNotATheme:
        return Tr::tr("プロパティリストに、色の指定の並び「settings」がありません");
    case Code::NotYaml:
        return Tr::tr("%1 行目: YAML として読めません（%2）")
            .arg(QString::number(reason.line), reason.name);
    case Code::BaseColorMissing:
        return Tr::tr("base16 の色「%1」がないか、6 桁の16進数の色ではありません")
            .arg(reason.name);
    case Code::UnknownTheme:
        return Tr::tr("VS Code のテーマ（JSON）、TextMate のテーマ（.tmTheme）、base16 の"
                      "配色（YAML）のどれでもありません");
    // Numbers below the limit have built-in defaults, the others take over type 0: with a limit of
    // 20, type 19 gets the first text and type 20 the second. The brackets let the one arg() serve
    // both.
    case Code::TypeSectionMissing:
        // Nothing is damaged: the editor itself gives such a type its defaults.
        return (reason.number < reason.limit
                    ? Tr::tr("このタイプのセクション [Types(%1)] がありません。サクラエディタは"
                             "このタイプに組み込みの既定の色を使います。")
                    : Tr::tr("このタイプのセクション [Types(%1)] がありません。サクラエディタは"
                             "このタイプに「基本」（タイプ 0）の設定を写して使います。"))
            .arg(reason.number);
    }
    // Reached only with a code that none of the cases handles; it is then worded like a system
    // error, so the function still returns a text.
    return systemReason(reason.errorNumber, reason.qtText);
}

QString failure(const Failure &failure)
{
    const FailureReason &reason = failure.reason();
    // With no command, no step and no known reason there is nothing to describe. Without this
    // check the user would get just the remark that the cause is unknown.
    if (failure.step() == Failure::Step::None && failure.command() == Failure::Command::None &&
        reason.code == Code::Unknown)
        return unexpectedFailure();
    const QString headline = commandHeadline(failure.command());
    QString body;
    // Tested first so that every failure to load a theme, whatever its code, has the file on one
    // line and the reason in brackets on the next. The step is not looked at.
    if (failure.command() == Failure::Command::LoadTheme) {
        body = QStringLiteral("%1\n(%2)").arg(native(failure.path()), themeReason(reason));
    } else if (reason.code == Code::ItemsDamaged || reason.code == Code::TypeSectionMissing) {
        // The items the file or type lacks, or the type's missing section, under the file's
        // name.
        body = native(failure.path()) + QStringLiteral("\n\n") + failureReason(reason);
        // Returns early because its first line names the type, by number if it has no name, and so
        // replaces the general headline.
        if (failure.command() == Failure::Command::LoadTypeColors)
            return (reason.name.isEmpty()
                        ? Tr::tr("タイプ %1 の色を読み込めませんでした。").arg(reason.number)
                        : Tr::tr("タイプ「%1」の色を読み込めませんでした。").arg(reason.name)) +
                   u'\n' + body;
    } else if (failure.command() == Failure::Command::WriteSettings &&
               reason.code == Code::FileNotFound) {
        // A write into sakura.ini never makes one.
        body = Tr::tr("%1 が見つかりません。設定ファイルは新しく作りません。")
                   .arg(native(failure.path()));
    } else {
        // The ordinary case: opening a.col that does not exist, with the step Read, gives the
        // headline for opening, a line break, and then "a.col を読み込めませんでした。(ファイルが見つかりません)".
        body = fileFailure(failure);
    }
    return headline.isEmpty() ? body : headline + u'\n' + body;
}

QString unexpectedFailure()
{
    return Tr::tr("予期しないエラーが発生しました。");
}

} // namespace UserText

} // namespace pigmara
