// The window's texts: its captions, the entries of its menu, its dialogs' settings, its
// questions and reports, and what it tells a screen reader.
#include "window/usertext.h"

#include "window/usertexttr.h"

#include "editor/colorsection.h"
#include "model/coloritems.h"
#include "model/editorvalue.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace pigmara
{

using UserText::Tr;

namespace
{

// The note that follows every question about a direct write.
QString residentNote()
{
    // The callers' own sentences end with a line break, so this note starts without one.
    return Tr::tr("※サクラエディタを常駐させている場合はサクラエディタを終了してください。"
                  "\r\n　常駐したままだと直接設定が反映されません。");
}

// What a load tells after naming what lacks items: how they are shown, how they are written.
QString absentItemsShown()
{
    return Tr::tr("ない項目は斜線を引いて、サクラエディタの既定の色で表示しています。\r\n");
}

// A contrast ratio to one decimal, rounded down: what is under 3:1 never reads as 3.0.
QString ratioText(double ratio)
{
    // A ratio of 2.96 becomes 29.6, is floored to 29 and reads 2.9; formatting 2.96 with one
    // decimal directly would print 3.0 beside a text that says it is under 3:1.
    return QString::number(std::floor(ratio * 10) / 10, 'f', 1);
}

// A type as the questions and reports name it; its name is kept whole on one line ("C/C++").
QString typeOf(int t, const QString &name)
{
    // An empty name falls back to the number, so t = 3 gives タイプ 3. t is shown as passed, with
    // nothing added to it.
    return name.isEmpty() ? Tr::tr("タイプ %1").arg(t)
                          : Tr::tr("タイプ「%1」").arg(UserText::unbroken(name));
}

// The change an undo or redo entry names.
QString changeName(const ColorChange &change)
{
    // The switch has no default, so a compiler that checks enum switches can point out a kind
    // added to ColorChange::Kind without its words here. A value outside the listed kinds ends at
    // the empty string below.
    switch (change.kind) {
    case ColorChange::Kind::Store:
        return Tr::tr("設定内容反映 (%1)").arg(UserText::itemName(change.item));
    case ColorChange::Kind::UnifyFontColor:
        return Tr::tr("統一 (文字色)");
    case ColorChange::Kind::UnifyBackColor:
        return Tr::tr("統一 (背景色)");
    case ColorChange::Kind::LoadType:
        return Tr::tr("タイプの色の読み込み");
    case ColorChange::Kind::LoadTheme:
        return Tr::tr("テーマの読み込み");
    }
    return QString();
}

QString withChange(const QString &command, const std::optional<ColorChange> &change)
{
    // Without a change the command stands alone; with one, its name follows a colon, as in
    // 元に戻す(&Z): 統一 (文字色).
    return change ? command + QStringLiteral(": ") + changeName(*change) : command;
}

} // namespace

namespace UserText
{

QString undoCommand(const std::optional<ColorChange> &change)
{
    return withChange(Tr::tr("元に戻す(&Z)"), change);
}

QString redoCommand(const std::optional<ColorChange> &change)
{
    return withChange(Tr::tr("やり直す(&Y)"), change);
}

QString windowTitle()
{
    return QStringLiteral("Pigmara");
}

QString windowTitle(const QString &edited)
{
    // [*] is Qt's placeholder in a window title: it shows as an asterisk while the window is
    // marked modified and as nothing otherwise. The plain title returned for an empty edited has
    // no such place, so a modified mark would not show there.
    return edited.isEmpty() ? windowTitle() : edited + QStringLiteral("[*] - ") + windowTitle();
}

QString editedType(int t, const QString &name, const QString &settingsFileName)
{
    // Both values go into one arg() call, which fills the markers in a single pass; with two
    // chained calls a type name holding %2 would have the file name put into it. Unlike typeOf(),
    // this leaves the name without word joiners.
    return QStringLiteral("%1 (%2)").arg(name.isEmpty() ? Tr::tr("タイプ %1").arg(t) : name,
                                         settingsFileName);
}

QString editedTheme(const QString &themeName)
{
    return Tr::tr("テーマ「%1」").arg(themeName);
}

QString openButton()
{
    return Tr::tr("色設定ファイルを開く(&O)");
}

QString panelTitle()
{
    return Tr::tr("設定内容");
}

QString dispFlag()
{
    return Tr::tr("色分け/表示");
}

QString boldFlag()
{
    return Tr::tr("太字");
}

QString underlineFlag()
{
    return Tr::tr("下線");
}

QString fontColorLabel()
{
    return Tr::tr("文字色");
}

QString backColorLabel()
{
    return Tr::tr("背景色");
}

QString pickButton()
{
    return Tr::tr("選択");
}

QString unifyButton()
{
    return Tr::tr("統一");
}

QString storeButton()
{
    return Tr::tr("設定内容反映");
}

QString overwriteButton()
{
    return Tr::tr("色設定ファイルを上書き(&U)");
}

QString typeLabel()
{
    return Tr::tr("タイプ");
}

QString openSettingsButton()
{
    return Tr::tr("取得");
}

QString writeTypeButton()
{
    return Tr::tr("現在の色設定を直接サクラへ(&S)");
}

QString helpText()
{
    const QStringList lines{
        Tr::tr("[ちょっと説明]"),
        Tr::tr("１．左の色設定名のはじめの「◇」"),
        Tr::tr("　　は色分け/表示のon/offです。"),
        Tr::tr("　　◇：off　　　◆：on"),
        QString(),
        Tr::tr("２．色設定をしたい設定名をクリック"),
        Tr::tr("　　すると設定内容で編集できるように"),
        Tr::tr("　　なります。"),
        QString(),
        Tr::tr("３．色設定後、設定内容反映か他の"),
        Tr::tr("　　設定名をクリックするまで反映"),
        Tr::tr("　　されません。ご注意ください。"),
        QString(),
        Tr::tr("４．上書きしない限りファイルには"),
        Tr::tr("　　反映されません。やり直す場合"),
        Tr::tr("　　はファイルを開きなおしてください。"),
        QString(),
        Tr::tr("５．直接設定する場合は取得を押し"),
        Tr::tr("　　てsakura.iniを選択してください。"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

QString itemCaption(bool on, const QString &name)
{
    return (on ? QStringLiteral("◆") : QStringLiteral("◇")) + name;
}

namespace
{

// The items by their codes, in number order: the catalogue names an item by its code under the
// context "ColorItems", and holds the editor's English name of it. With no catalogue the code
// comes back, and the window shows the program's own caption.
constexpr const char *itemCodes[] = {
    QT_TRANSLATE_NOOP("ColorItems", "TXT"), QT_TRANSLATE_NOOP("ColorItems", "RUL"),
    QT_TRANSLATE_NOOP("ColorItems", "UND"), QT_TRANSLATE_NOOP("ColorItems", "LNO"),
    QT_TRANSLATE_NOOP("ColorItems", "MOD"), QT_TRANSLATE_NOOP("ColorItems", "TAB"),
    QT_TRANSLATE_NOOP("ColorItems", "SPC"), QT_TRANSLATE_NOOP("ColorItems", "ZEN"),
    QT_TRANSLATE_NOOP("ColorItems", "CTL"), QT_TRANSLATE_NOOP("ColorItems", "EOL"),
    QT_TRANSLATE_NOOP("ColorItems", "RAP"), QT_TRANSLATE_NOOP("ColorItems", "EOF"),
    QT_TRANSLATE_NOOP("ColorItems", "NUM"), QT_TRANSLATE_NOOP("ColorItems", "FND"),
    QT_TRANSLATE_NOOP("ColorItems", "KW1"), QT_TRANSLATE_NOOP("ColorItems", "KW2"),
    QT_TRANSLATE_NOOP("ColorItems", "CMT"), QT_TRANSLATE_NOOP("ColorItems", "SQT"),
    QT_TRANSLATE_NOOP("ColorItems", "WQT"), QT_TRANSLATE_NOOP("ColorItems", "URL"),
    QT_TRANSLATE_NOOP("ColorItems", "RK1"), QT_TRANSLATE_NOOP("ColorItems", "RK2"),
    QT_TRANSLATE_NOOP("ColorItems", "RK3"), QT_TRANSLATE_NOOP("ColorItems", "RK4"),
    QT_TRANSLATE_NOOP("ColorItems", "RK5"), QT_TRANSLATE_NOOP("ColorItems", "RK6"),
    QT_TRANSLATE_NOOP("ColorItems", "RK7"), QT_TRANSLATE_NOOP("ColorItems", "RK8"),
    QT_TRANSLATE_NOOP("ColorItems", "RK9"), QT_TRANSLATE_NOOP("ColorItems", "RKA"),
    QT_TRANSLATE_NOOP("ColorItems", "DFA"), QT_TRANSLATE_NOOP("ColorItems", "DFC"),
    QT_TRANSLATE_NOOP("ColorItems", "DFD"), QT_TRANSLATE_NOOP("ColorItems", "BRC"),
    QT_TRANSLATE_NOOP("ColorItems", "MRK"), QT_TRANSLATE_NOOP("ColorItems", "CAR"),
    QT_TRANSLATE_NOOP("ColorItems", "IME"), QT_TRANSLATE_NOOP("ColorItems", "CBK"),
    QT_TRANSLATE_NOOP("ColorItems", "CVL"), QT_TRANSLATE_NOOP("ColorItems", "NOT"),
    QT_TRANSLATE_NOOP("ColorItems", "EBK"), QT_TRANSLATE_NOOP("ColorItems", "VER"),
    QT_TRANSLATE_NOOP("ColorItems", "SEL"), QT_TRANSLATE_NOOP("ColorItems", "FN2"),
    QT_TRANSLATE_NOOP("ColorItems", "FN3"), QT_TRANSLATE_NOOP("ColorItems", "FN4"),
    QT_TRANSLATE_NOOP("ColorItems", "FN5"), QT_TRANSLATE_NOOP("ColorItems", "HDC"),
    QT_TRANSLATE_NOOP("ColorItems", "KW3"), QT_TRANSLATE_NOOP("ColorItems", "KW4"),
    QT_TRANSLATE_NOOP("ColorItems", "KW5"), QT_TRANSLATE_NOOP("ColorItems", "KW6"),
    QT_TRANSLATE_NOOP("ColorItems", "KW7"), QT_TRANSLATE_NOOP("ColorItems", "KW8"),
    QT_TRANSLATE_NOOP("ColorItems", "KW9"), QT_TRANSLATE_NOOP("ColorItems", "KWA"),
    QT_TRANSLATE_NOOP("ColorItems", "PGV")};
// itemName() indexes the table with n - 1, so the table needs one entry for each number from 1 to
// AllCount. This stops the build when an item is added on one side only; it cannot notice two
// codes in the wrong order.
static_assert(std::size(itemCodes) == ColorItems::AllCount);

} // namespace

QString itemName(int n)
{
    // This call has to stay ahead of the table lookups: it raises the range error, and without it
    // n = 0 would read itemCodes[-1].
    const QString name = ColorItems::name(n); // a range error for a number no item has
    const QString code = QString::fromLatin1(itemCodes[n - 1]);
    // translate() hands back its source text when no catalogue has an entry, so a result equal to
    // the code means there is no translation and the caption from ColorItems is used. An entry
    // that merely repeats the code counts as none as well.
    const QString translated = QCoreApplication::translate("ColorItems", itemCodes[n - 1]);
    return translated == code ? name : translated;
}

QString itemColoring(bool on)
{
    return on ? Tr::tr("色分け/表示 on") : Tr::tr("色分け/表示 off");
}

QString itemSelected()
{
    return Tr::tr("選択中");
}

QString itemAbsent()
{
    return Tr::tr("この色設定ファイルにない項目");
}

QString listSeparator()
{
    return Tr::tr("、");
}

QString absentItemName(const QString &caption)
{
    return caption + Tr::tr("（ファイルにない項目）");
}

QString openCommand()
{
    return Tr::tr("色設定ファイルを開く(&O)...");
}

QString overwriteCommand()
{
    return Tr::tr("色設定ファイルを上書き(&U)");
}

QString saveAsCommand()
{
    return Tr::tr("名前を付けて保存(&A)...");
}

QString storeCommand()
{
    return Tr::tr("設定内容反映(&R)");
}

QString pickFontColorCommand()
{
    return Tr::tr("文字色を選択(&F)...");
}

QString pickBackColorCommand()
{
    return Tr::tr("背景色を選択(&B)...");
}

QString unifyFontColorCommand()
{
    return Tr::tr("文字色をすべての項目に統一(&G)");
}

QString unifyBackColorCommand()
{
    return Tr::tr("背景色をすべての項目に統一(&H)");
}

QString openSettingsCommand()
{
    return Tr::tr("sakura.ini を取得(&I)...");
}

QString loadTypeCommand()
{
    return Tr::tr("このタイプの色を読み込む(&L)");
}

QString themeCommand()
{
    return Tr::tr("テーマを読み込む(&V)...");
}

QString writeTypeCommand()
{
    return Tr::tr("現在の色設定を直接サクラへ(&S)");
}

QString writeAllTypesCommand()
{
    return Tr::tr("すべてのタイプへ直接設定(&T)");
}

QString previewCommand()
{
    return Tr::tr("プレビュー(&P)");
}

QString previewTitle()
{
    return Tr::tr("プレビュー - Pigmara");
}

QString previewSampleName()
{
    return Tr::tr("見本");
}

QString previewShowsUnstored(const QString &item)
{
    return Tr::tr("＊「%1」は設定内容のとおりに表示しています（未反映）").arg(item);
}

QString closeCommand()
{
    return Tr::tr("終了(&X)");
}

QString showLaterItemsCommand()
{
    return Tr::tr("2.x の項目を表示(&E)");
}

QString editorDoesNotUse(const QString &what)
{
    return Tr::tr("サクラエディタはこの項目の「%1」を使いません。").arg(what);
}

QString pickFontColorName()
{
    return Tr::tr("文字色を選択");
}

QString unifyFontColorName()
{
    return Tr::tr("文字色をすべての項目に統一");
}

QString pickBackColorName()
{
    return Tr::tr("背景色を選択");
}

QString unifyBackColorName()
{
    return Tr::tr("背景色をすべての項目に統一");
}

QString itemListName()
{
    return Tr::tr("色設定の項目");
}

QString laterItemListName()
{
    return Tr::tr("2.x の項目");
}

QString itemLooks(const QString &fontColor, const QString &backColor, bool bold, bool underline)
{
    return Tr::tr("文字色 %1、背景色 %2、太字 %3、下線 %4")
        .arg(fontColor, backColor, bold ? QStringLiteral("on") : QStringLiteral("off"),
             underline ? QStringLiteral("on") : QStringLiteral("off"));
}

QString greyName(int shade)
{
    // tr() is called below with a variable, from which lupdate cannot extract a text;
    // QT_TRANSLATE_NOOP marks each word for it, under the context given as its first argument.
    static const char *const greys[] = {
        QT_TRANSLATE_NOOP("UserText", "黒"), QT_TRANSLATE_NOOP("UserText", "濃い灰色"),
        QT_TRANSLATE_NOOP("UserText", "灰色"), QT_TRANSLATE_NOOP("UserText", "薄い灰色"),
        QT_TRANSLATE_NOOP("UserText", "白")};
    // Shades out of range go to the nearest end, so -1 reads 黒 and 7 reads 白. The bound 4 is the
    // last index of greys and must move with the table.
    return Tr::tr(greys[std::clamp(shade, 0, 4)]);
}

QString hueName(int hue, int tone)
{
    // The position is the hue number callers pass, so reordering the entries would rename colours
    // without any error: 0 is 赤, 4 is 緑 and 9 is 赤紫.
    static const char *const hues[] = {
        QT_TRANSLATE_NOOP("UserText", "赤"),   QT_TRANSLATE_NOOP("UserText", "橙"),
        QT_TRANSLATE_NOOP("UserText", "黄"),   QT_TRANSLATE_NOOP("UserText", "黄緑"),
        QT_TRANSLATE_NOOP("UserText", "緑"),   QT_TRANSLATE_NOOP("UserText", "青緑"),
        QT_TRANSLATE_NOOP("UserText", "水色"), QT_TRANSLATE_NOOP("UserText", "青"),
        QT_TRANSLATE_NOOP("UserText", "紫"),   QT_TRANSLATE_NOOP("UserText", "赤紫")};
    // The hue is clamped and not wrapped round, so 10 reads 赤紫 and not 赤.
    const QString name = Tr::tr(hues[std::clamp(hue, 0, 9)]);
    // Only the sign of tone counts: below 0 gives 暗い, above 0 gives 淡い, and 0 leaves the hue bare.
    // Hue 7 with tone -1 reads 暗い青.
    return tone < 0 ? Tr::tr("暗い%1").arg(name) : tone > 0 ? Tr::tr("淡い%1").arg(name) : name;
}

QString spokenColor(const QString &code, const QString &name)
{
    return Tr::tr("%1（%2）").arg(code, name);
}

QString colorBoxDescription(const QString &spokenColor)
{
    return Tr::tr("%1、欄には青・緑・赤の順で書かれています").arg(spokenColor);
}

QString openDialogTitle()
{
    return Tr::tr("色設定ファイルを開く");
}

QString settingsDialogTitle()
{
    return Tr::tr("INIファイルを選択");
}

QString saveDialogTitle()
{
    return Tr::tr("名前を付けて保存");
}

QString themeDialogTitle()
{
    return Tr::tr("テーマを読み込む");
}

QString colorFileFilter()
{
    // Labels and patterns alternate, divided by |. QFileDialog takes another form, "label
    // (pattern)" entries joined by ;;, so the string needs converting before it goes to one.
    return Tr::tr("色設定ファイル(*.col)|*.col");
}

QString settingsFileFilter()
{
    return Tr::tr("INIファイル|*.ini");
}

QString themeFileFilter()
{
    // Four pairs in the same form as colorFileFilter(); one pair can hold several patterns divided
    // by a semicolon, as the base16 one does. A translation has to keep the number and order of
    // the | signs, because they tell labels from patterns.
    return Tr::tr(
        "VS Code テーマ (*.json)|*.json|TextMate / Sublime Text テーマ (*.tmTheme)|*.tmTheme|"
        "base16 (*.yaml *.yml)|*.yaml;*.yml|すべてのファイル|*");
}

QString themeFileStart()
{
    return QStringLiteral("*.json");
}

QString colorFileStart()
{
    return QStringLiteral("C:\\Program Files\\sakura\\color\\*.col");
}

QString settingsFileStart()
{
    return QStringLiteral("C:\\Program Files\\sakura\\*.ini");
}

QString confirmOverwrite(const QString &path)
{
    return Tr::tr("%1 を上書きします。よろしいですか？").arg(QDir::toNativeSeparators(path));
}

QString confirmReplaceExisting(const QString &path)
{
    return Tr::tr("「%1」は既にあります。\r\n"
                  "このファイルの色設定を上書きします。よろしいですか？")
        .arg(QDir::toNativeSeparators(path));
}

QString confirmWriteType(const QString &place)
{
    return Tr::tr("%1 に直接設定します。よろしいですか？\r\n").arg(place) + residentNote();
}

QString confirmWriteAllTypes(int count, const QString &settingsFile)
{
    // Markers are matched by number and not by position: the count goes to %1 and the path to %2,
    // although %2 comes first in the sentence. A translation may order them freely.
    return Tr::tr("現在の色設定を、%2 の一覧の %1 個のタイプすべてに直接設定します。"
                  "よろしいですか？\r\n")
               .arg(QString::number(count), QDir::toNativeSeparators(settingsFile)) +
           residentNote();
}

QString editorRunning()
{
    return Tr::tr("サクラエディタが起動しています。\r\n"
                  "このまま直接設定しても、サクラエディタは終了するときに sakura.ini を"
                  "書き戻すため、直接設定した内容は失われます。\r\n"
                  "先にサクラエディタを常駐も含めてすべて終了してください。\r\n"
                  "\r\n"
                  "それでも直接設定しますか？");
}

QString colorFilePlace(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString typePlace(const QString &settingsFile, int t, const QString &name)
{
    return Tr::tr("%1 の%2").arg(QDir::toNativeSeparators(settingsFile), typeOf(t, name));
}

QString confirmOverBothChanged(const QString &place, const QStringList &itemNames)
{
    QStringList lines;
    // Each name gets its bullet here. The names join the text after arg() has filled in place, so
    // a % in one of them is not read as a marker.
    for (const QString &name : itemNames)
        lines << Tr::tr("・") + name;
    return Tr::tr("%1 は、読み込んだ後（または前回の書き込みの後）にほかのプログラムで"
                  "変更されています。\r\n次の項目は、ここでの変更と食い違います。\r\n\r\n")
               .arg(place) +
           lines.join(QStringLiteral("\r\n")) +
           Tr::tr("\r\n\r\nここでの設定で上書きしますか？\r\n"
                  "「いいえ」なら何も書き込まず、ここでの変更はそのまま残ります。");
}

QString confirmDiscard(const QString &then)
{
    // then is a finished clause without punctuation, such as the functions below return: with
    // thenClose() the sentence reads 変更を破棄して終了します。
    return Tr::tr("まだ書き込んでいない変更があります。\r\n変更を破棄して%1。よろしいですか？")
        .arg(then);
}

QString thenClose()
{
    return Tr::tr("終了します");
}

QString thenOpen(const QString &fileName)
{
    return Tr::tr("「%1」を開きます").arg(fileName);
}

QString thenLoadType(int t, const QString &name)
{
    return Tr::tr("%1の色を読み込みます").arg(typeOf(t, name));
}

QString thenLoadTheme(const QString &themeName)
{
    return Tr::tr("テーマ「%1」を読み込みます").arg(themeName);
}

QString overwritten(const QString &path)
{
    return Tr::tr("%1 を上書きしました。").arg(QDir::toNativeSeparators(path));
}

QString wroteType(const QString &place)
{
    return Tr::tr("%1 に直接設定しました。").arg(place);
}

QString wroteAllTypes(int count, const QString &settingsFile)
{
    return Tr::tr("%2 の %1 個のタイプすべてに直接設定しました。")
        .arg(QString::number(count), QDir::toNativeSeparators(settingsFile));
}

QString putBack(const QString &path)
{
    return Tr::tr("前回の書き込みが途中で止まっていたため、%1 を控えから書き込み前の"
                  "内容に戻しました。")
        .arg(QDir::toNativeSeparators(path));
}

QString saved(const QString &path)
{
    return Tr::tr("%1 に保存しました。").arg(QDir::toNativeSeparators(path));
}

QString loadColorsFirst()
{
    return Tr::tr("色設定ファイルを読み込んでからでないと設定出来ません。");
}

QString colorTextRefused(const QString &typed)
{
    return Tr::tr("「%1」は色として使えません。\r\n"
                  "色は 6 桁の16進数で、サクラエディタと同じ青・緑・赤の順に"
                  "入力してください（例: 0088ff）。\r\n"
                  "#RRGGBB の形（赤・緑・青の順、例: #ff8800）でも入力できます。")
        .arg(typed);
}

QString colorFileLacksItems(int count, int absent)
{
    return Tr::tr("この色設定ファイルには、%1項目のうち%2項目がありません。\r\n")
               .arg(count)
               .arg(absent) +
           absentItemsShown() +
           Tr::tr("上書きや直接設定では、ファイルにある項目だけを書き込みます。"
                  "ない項目は、設定内容を変えて反映するとファイルに加わります。");
}

QString typeLacksItems(int t, const QString &name, int count, int absent)
{
    // The numbers are turned into strings so that one arg() call can take them together with the
    // type's name; in chained calls a name holding %2 would swallow the count.
    return Tr::tr("%1には、%2項目のうち%3項目の色がありません。\r\n")
               .arg(typeOf(t, name), QString::number(count), QString::number(absent)) +
           absentItemsShown() +
           Tr::tr("直接設定では、タイプにある項目だけを書き込みます。"
                  "ない項目は、設定内容を変えて反映すると加わります。");
}

namespace
{

// How many items a list names before it only counts the rest.
constexpr int ListedItems = 10;

QString fieldName(int field)
{
    // Underline has no case of its own: the default covers it, and a number outside the fields
    // would read 下線 too.
    switch (field) {
    case EditorValue::Disp:
        return Tr::tr("色分け/表示");
    case EditorValue::Hutoji:
        return Tr::tr("太字");
    case EditorValue::FontColor:
        return Tr::tr("文字色");
    case EditorValue::BackColor:
        return Tr::tr("背景色");
    default:
        return Tr::tr("下線");
    }
}

// How the editor reads a value other than it is written, one phrase per difference.
QStringList howRead(const QString &value, const EditorValue::Reading &reading)
{
    // Collects one phrase for missing fields, then one for each colour and flag read differently,
    // so one value can yield several. readOtherwiseLine() joins them and itemLine() adds the full
    // stop, so the phrases carry none.
    QStringList phrases;
    // Fields after the last one read count as 0 for the editor. With 3 of 5 read, rest gets the
    // names of fields 3 and 4, counted from 0.
    if (reading.fieldsRead < EditorValue::FieldCount) {
        QStringList rest;
        for (int f = reading.fieldsRead; f < EditorValue::FieldCount; ++f)
            rest << fieldName(f);
        // The を belongs to the list of names and not to すべて, so it is put in here and the phrases
        // below leave it out.
        const QString zeros =
            reading.fieldsRead == 0
                ? Tr::tr("すべて")
                : Tr::tr("%1を").arg(rest.join(Tr::tr("・", "between the names of fields")));
        // The order of the tests decides the phrase. An empty value is told first, as it has no
        // text to quote; a value that simply ends early has an empty unreadable and is told by its
        // count; otherwise the text that could not be read is quoted.
        if (value.trimmed().isEmpty())
            phrases << Tr::tr("値が空なので、すべて 0 として読みます");
        else if (reading.unreadable.isEmpty())
            phrases << Tr::tr("値が%1つしかないので、%2 0 として読みます")
                           .arg(reading.fieldsRead)
                           .arg(zeros);
        else
            phrases << Tr::tr("「%1」を読めないので、%2 0 として読みます")
                           .arg(quoted(reading.unreadable), zeros);
    }
    // Text after the fifth field is told once for the whole section (textAfterValueLine).
    for (const auto &[field, text] : reading.colorsReadAs)
        phrases << Tr::tr("%1「%2」を %3 として読みます")
                       .arg(fieldName(field), quoted(text),
                            field == EditorValue::FontColor ? reading.rec.FontColor
                                                            : reading.rec.BackColor);
    for (const auto &[field, text] : reading.flagsTakenAsOn)
        phrases << Tr::tr("%1「%2」をオンとして読みます").arg(fieldName(field), quoted(text));
    return phrases;
}

QString itemLine(int n, const QString &how)
{
    // Gives one bullet with the item's name, its key and how, closed with 。, so how must come
    // without a full stop of its own.
    return Tr::tr("・%1 %2: %3。").arg(UserText::itemName(n), ColorItems::key(n), how);
}

QString listOf(const QString &heading, const QString &more, const QStringList &lines)
{
    // With 13 lines the first 10 appear and more gets 3 for its %1; with exactly 10, more is left
    // out. No lines leave the heading alone, so callers that want no text at all check first.
    // Breaks are a plain \n, which loadNotes() and lowContrastNotes() turn into \r\n afterwards.
    QString list = heading;
    for (const QString &line : lines.mid(0, ListedItems))
        list += u'\n' + line;
    if (lines.size() > ListedItems)
        list += u'\n' + more.arg(lines.size() - ListedItems);
    return list;
}

} // namespace

QString readOtherwiseLine(const ColorSection::ReadOtherwise &note)
{
    return itemLine(note.item, howRead(note.value, note.reading).join(Tr::tr("、")));
}

namespace
{

using NoteKind = ColorSection::ReadOtherwise::Kind;

// The notes about a section's lines rather than an item's value, one line each.
QString lineNote(const ColorSection::ReadOtherwise &note)
{
    switch (note.kind) {
    case NoteKind::TextAfterValue:
        // One note stands for note.items.size() items, with one key and one text as the example.
        // The text from the file is filled in last, so a marker inside it is not filled.
        return Tr::tr("・行末のコメントは読みません（%1 など %2 項目の 5つ目の値のあとの"
                      "「%3」など）。変更した項目でもそのまま残ります。")
            .arg(ColorItems::key(note.item))
            .arg(note.items.size())
            .arg(quoted(note.value.trimmed()));
    case NoteKind::NearKey:
        return Tr::tr("・「%1」の行は大文字・小文字か空白が %2 と違うため、サクラエディタ"
                      "は%3の値として読みません。この行はそのまま残し、%3を変えたときは "
                      "%2 の行に書き込みます。")
            .arg(quoted(note.value), ColorItems::key(note.item), UserText::itemName(note.item));
    case NoteKind::NearSection:
        return Tr::tr("・「%1」の行は、大文字・小文字か空白が違うか同じ名前の2つ目の"
                      "セクションなので、サクラエディタはこのセクションとして読みません。"
                      "そのまま残します。")
            .arg(quoted(note.value));
    case NoteKind::Value:
        // Value notes are worded by readOtherwiseLine(), and readOtherwiseList() sorts them out
        // before calling here; one passed in anyway gives an empty string.
        break;
    }
    return QString();
}

} // namespace

QString readOtherwiseList(const QList<ColorSection::ReadOtherwise> &notes)
{
    // Value notes and line notes are kept apart so that each group gets its own heading and its
    // own limit of ten lines. Within a group the order of notes is kept, and an empty group adds
    // nothing, so no notes give an empty string.
    QStringList lines;
    QStringList others;
    for (const ColorSection::ReadOtherwise &note : notes) {
        if (note.kind == NoteKind::Value)
            lines << readOtherwiseLine(note);
        else
            others << lineNote(note);
    }
    QStringList parts;
    if (!lines.isEmpty())
        parts << listOf(Tr::tr("次の項目は、サクラエディタが読むとおりに、"
                               "書かれているのとは違う値として読みました。"),
                        Tr::tr("ほかに%1項目あります。"), lines);
    if (!others.isEmpty())
        parts << listOf(Tr::tr("次の行は、サクラエディタが読まない行です。"),
                        Tr::tr("ほかに%1行あります。"), others);
    return parts.join(u'\n');
}

QString damagedList(const QList<int> &items)
{
    // An empty items still gives the heading, because listOf() adds it without looking. The breaks
    // stay \n here.
    QStringList lines;
    for (int n : items)
        lines << itemLine(n, Tr::tr("キーがありません"));
    return listOf(Tr::tr("次の項目が壊れています。"), Tr::tr("ほかに%1項目が壊れています。"),
                  lines);
}

QString loadNotes(const QString &absent, const QList<ColorSection::ReadOtherwise> &readOtherwise,
                  bool importRefusesHeader)
{
    // Up to three paragraphs, each left out when it has nothing to tell, with a blank line between
    // them; the result is empty when there is nothing at all. absent is a finished text, such as
    // colorFileLacksItems() returns.
    QStringList parts;
    if (!absent.isEmpty())
        parts << absent;
    // Only the list's own \n breaks are replaced, before the closing sentence is added: that
    // sentence already starts with \r\n, and replacing over the whole text would turn it into
    // \r\r\n.
    if (!readOtherwise.isEmpty())
        parts << readOtherwiseList(readOtherwise).replace(u'\n', QStringLiteral("\r\n")) +
                     Tr::tr("\r\n変えていない項目は、書き込みでも書かれているとおりに"
                            "残ります。");
    if (importRefusesHeader)
        parts << Tr::tr("この色設定ファイルの1行目は「; テキストエディタ色設定 Ver3」で"
                        "はないため、サクラエディタのインポートでは読み込めません。"
                        "名前を付けて保存すると、読み込める形で書き込みます。");
    return parts.join(QStringLiteral("\r\n\r\n"));
}

QString unifiedAnnouncement(const QString &field)
{
    return Tr::tr("%1を全項目に統一しました（元に戻す: Ctrl+Z）").arg(field);
}

QString undoneAnnouncement(const ColorChange &change)
{
    return Tr::tr("元に戻しました: ") + changeName(change);
}

QString redoneAnnouncement(const ColorChange &change)
{
    return Tr::tr("やり直しました: ") + changeName(change);
}

QString storedAnnouncement(const QString &item)
{
    return Tr::tr("%1に反映しました").arg(item);
}

QString colorSetAnnouncement(const QString &field, const QString &spokenColor)
{
    return Tr::tr("%1を %2 にしました").arg(field, spokenColor);
}

QString loadedAnnouncement(const QString &edited)
{
    return Tr::tr("%1 を読み込みました").arg(edited);
}

QString typesListedAnnouncement(int count, const QString &settingsFileName)
{
    return Tr::tr("%1 からタイプを %2 個取得しました").arg(settingsFileName).arg(count);
}

QString confirmUnify(const QString &field, const QString &spokenColor)
{
    return Tr::tr("全項目の%1を %2 に統一します。よろしいですか？").arg(field, spokenColor);
}

QString panelName(const QString &item, bool unstored)
{
    const QString name = Tr::tr("%1: %2").arg(panelTitle(), item);
    return unstored ? name + Tr::tr("（未反映）") : name;
}

QString colorDialogTitle(const QString &item, const QString &field)
{
    return Tr::tr("%1の%2").arg(item, field);
}

QString forcedOnName(const QString &flag, const QString &item)
{
    return Tr::tr("%1（サクラエディタは%2を常に表示します）").arg(flag, item);
}

QString forcedBoldOffName(const QString &flag, const QString &item)
{
    return Tr::tr("%1（サクラエディタは%2を太字にしません）").arg(flag, item);
}

QString forcedUnderlineOffName(const QString &flag, const QString &item)
{
    return Tr::tr("%1（サクラエディタは%2に下線を引きません）").arg(flag, item);
}

QString helpName()
{
    return Tr::tr("ちょっと説明");
}

QString helpSpokenText()
{
    QStringList lines = helpText().split(QStringLiteral("\r\n"));
    // The three lines on the marks, in the words the item lists say.
    lines[1] = Tr::tr("１．左の色設定名がチェックされて");
    lines[2] = Tr::tr("　　いれば色分け/表示がon、");
    lines[3] = Tr::tr("　　されていなければoffです。");
    return lines.join(u'\n');
}

QString commandMenuName()
{
    return Tr::tr("コマンドのメニュー");
}

QString previewLine(int number, const QString &text, const QStringList &items)
{
    // The number goes in first by itself, then the text and the items in one pass for %2 and %3. A
    // sample line holding %3 is therefore told as it is.
    return Tr::tr("%1行目 %2：%3").arg(number).arg(text, items.join(Tr::tr("、")));
}

QString previewItemLooks(const QString &item, const QString &looks)
{
    return Tr::tr("%1（%2）").arg(item, looks);
}

QString previewLooks(const QString &text, const QString &back, bool bold, bool underline)
{
    // PreviewText passes an empty string for an invalid colour, and flags are named only when on.
    // With text X, no back and bold alone it reads 文字色 X、太字; with nothing to tell it is empty.
    QStringList parts;
    if (!text.isEmpty())
        parts << Tr::tr("文字色 %1").arg(text);
    if (!back.isEmpty())
        parts << Tr::tr("背景色 %1").arg(back);
    if (bold)
        parts << boldFlag();
    if (underline)
        parts << underlineFlag();
    return parts.join(Tr::tr("、"));
}

QString previewMarks()
{
    return Tr::tr("（記号のみ）");
}

// ---- The way back from writes, the three-way question, read-only files, legibility ----

QString putBackCommand()
{
    return Tr::tr("書き込みを元に戻す(&K)...");
}

QString putBackChoiceTitle()
{
    return Tr::tr("書き込みを元に戻す");
}

QString putBackChoiceText(const QString &folder)
{
    return Tr::tr(
               "sakura.ini への書き込みのうち、元に戻すものを選んでください。新しい順です。\r\n"
               "書き込み後にサクラエディタやほかのプログラムが変えた設定はそのまま残ります。\r\n"
               "（書き込み前の内容の控え: %1）")
        .arg(QDir::toNativeSeparators(folder));
}

QString keptWriteEntry(const QDateTime &time, const QString &path)
{
    // The time is converted first, so one kept in UTC still reads as local time.
    return QStringLiteral("%1  %2").arg(
        time.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")),
        QDir::toNativeSeparators(path));
}

QString putBackChoiceButton()
{
    return Tr::tr("元に戻す");
}

QString noKeptWrites(const QString &folder)
{
    // Without a folder there is no place to name, so the bracket about it is dropped instead of
    // ending in a bare colon.
    if (folder.isEmpty())
        return Tr::tr("元に戻せる書き込みはありません。");
    return Tr::tr("元に戻せる書き込みはありません。\r\n（書き込み前の内容の控えの場所: %1）")
        .arg(QDir::toNativeSeparators(folder));
}

QString itemSettings(bool on, const QString &fontColor, const QString &backColor, bool bold,
                     bool underline)
{
    return Tr::tr("色分け/表示 %1、文字色 %2、背景色 %3、太字 %4、下線 %5")
        .arg(on ? QStringLiteral("on") : QStringLiteral("off"), fontColor, backColor,
             bold ? QStringLiteral("on") : QStringLiteral("off"),
             underline ? QStringLiteral("on") : QStringLiteral("off"));
}

QString bothSidesLine(const QString &item, const QString &here, const QString &there)
{
    // An empty there stands for an item the file does not have, which is what
    // SettingsWords::bothSides() passes when presentThere is false. One item takes three lines of
    // the text.
    return Tr::tr("・%1\r\n　ここ: %2\r\n　ファイル: %3")
        .arg(item, here, there.isEmpty() ? Tr::tr("（この項目はファイルにありません）") : there);
}

QString inFileLine(const QString &item, const QString &there)
{
    return Tr::tr("・%1（ファイル: %2）").arg(item, there);
}

QString typeHeading(int t, const QString &name)
{
    return Tr::tr("［%1］").arg(typeOf(t, name));
}

QString confirmOverBothSides(const QString &place, const QStringList &lines)
{
    // Asks the same as confirmOverBothChanged(), but lines come finished, bullets included, as
    // bothSidesLine() returns them; adding bullets here would double them.
    return Tr::tr("%1 は、読み込んだ後（または前回の書き込みの後）にほかのプログラムで"
                  "変更されています。\r\n次の項目は、ここでの変更と食い違います。\r\n\r\n")
               .arg(place) +
           lines.join(QStringLiteral("\r\n")) +
           Tr::tr("\r\n\r\nここでの設定で上書きしますか？\r\n"
                  "「いいえ」なら何も書き込まず、ここでの変更はそのまま残ります。");
}

QString confirmPutBackOverChanged(const QString &path, const QDateTime &time,
                                  const QStringList &lines)
{
    // The sentence explains ここ and ファイル because bothSidesLine() uses those words: here they mean
    // the setting put back and the setting now in the file.
    return Tr::tr("%1 の %2 の書き込みで変わった項目のうち、次の項目はその後さらに変更されて"
                  "います（ここ: 元に戻した設定、ファイル: 今の設定）。\r\n\r\n")
               .arg(QDir::toNativeSeparators(path),
                    time.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))) +
           lines.join(QStringLiteral("\r\n")) +
           Tr::tr("\r\n\r\nこれらも書き込み前の設定に戻しますか？\r\n"
                  "「いいえ」なら何も書き込みません。");
}

QString putBackDone(const QString &path, const QDateTime &time)
{
    return Tr::tr("%1 を %2 の書き込みの前の内容に戻しました。\r\n"
                  "その後に変更された設定はそのまま残っています。")
        .arg(QDir::toNativeSeparators(path),
             time.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
}

QString putBackKeptInFile(const QStringList &lines)
{
    return Tr::tr("次の項目はその書き込みで加わったもので、書き込みは行を消さないため、"
                  "ファイルに残っています。\r\n") +
           lines.join(QStringLiteral("\r\n"));
}

QString keptInFileAfterWrite(const QStringList &itemNames)
{
    QStringList lines;
    for (const QString &name : itemNames)
        lines << Tr::tr("・") + name;
    return Tr::tr("次の項目はここにはありませんが、書き込みは行を消さないため、ファイルに"
                  "残っています。ここではまだ書き込んでいない状態のままです。\r\n") +
           lines.join(QStringLiteral("\r\n"));
}

QString readOnlyMark()
{
    return Tr::tr("（読み取り専用）");
}

QString readOnlyOpened(const QString &path)
{
    return Tr::tr("%1 は読み取り専用です（書き込めません）。\r\n"
                  "変更は「名前を付けて保存」でほかのファイルに保存できます。")
        .arg(QDir::toNativeSeparators(path));
}

QString confirmSaveAsReadOnly(const QString &path)
{
    return Tr::tr("%1 は読み取り専用のため、上書きできません。\r\n"
                  "名前を付けて保存しますか？")
        .arg(QDir::toNativeSeparators(path));
}

QString confirmSaveUnwritten(const QString &then)
{
    // %1 stands twice in the text and one arg() fills both. With thenClose() they read
    // 変更を保存してから終了しますか？ and 変更を捨てて終了します。, so then has to fit before か as well as before 。
    return Tr::tr("まだ書き込んでいない変更があります。\r\n変更を保存してから%1か？\r\n"
                  "「破棄」なら変更を捨てて%1。「キャンセル」なら何もしません。")
        .arg(then);
}

QString thenOpenColorFile()
{
    return Tr::tr("ほかの色設定ファイルを開きます");
}

QString thenLoadAnyTheme()
{
    return Tr::tr("テーマを読み込みます");
}

QString unbroken(const QString &name)
{
    // A word joiner between every two characters: no line is broken there.
    QString joined;
    // C/C++ has five characters and gets four joiners, so the result is nine long. It is for
    // display only, as it no longer compares equal to the name. An empty name stays empty.
    for (qsizetype i = 0; i < name.size(); ++i) {
        // No joiner goes before the first character or before a low surrogate, where it would
        // split a surrogate pair and destroy the character.
        if (i > 0 && !name[i].isLowSurrogate())
            joined += QChar(0x2060);
        joined += name[i];
    }
    return joined;
}

QString lowContrast(double ratio)
{
    // The ratio is not tested here; the text says it is under 3:1, so a caller has to check that
    // first.
    return Tr::tr("文字と背景のコントラスト比 %1:1（3:1 未満で読みにくい色です）")
        .arg(ratioText(ratio));
}

QString contrastMark(double ratio)
{
    return QStringLiteral("%1:1").arg(ratioText(ratio));
}

QString lowContrastLine(const QString &item, double ratio)
{
    return Tr::tr("・%1 %2:1").arg(item, ratioText(ratio));
}

QString unifyLeavesLowContrast(const QStringList &lines)
{
    return Tr::tr("統一で、次の項目の文字と背景のコントラスト比が 3:1 未満になりました"
                  "（元に戻す: Ctrl+Z）。\r\n") +
           lines.join(QStringLiteral("\r\n"));
}

// After a theme's load: its items that came out under 3:1 where the theme was legible, each with
// both colours as the panel shows them.
QString lowContrastNotes(const QList<VsCodeColors::LowContrast> &notes)
{
    // Needed because listOf() would return its heading even without lines.
    if (notes.isEmpty())
        return QString();
    QStringList lines;
    // note.item is a code and has to belong to an item: itemLine() needs its number for the name
    // and the key, and itemName() raises a range error for a number no item has.
    for (const VsCodeColors::LowContrast &note : notes)
        lines << itemLine(ColorItems::numberOfCode(note.item),
                          Tr::tr("文字色 %1、背景色 %2 で %3:1")
                              .arg(note.text, note.back, ratioText(note.ratio)));
    // The breaks are replaced over the whole list, heading and remainder line included. That works
    // because the sentences written here hold no \r\n of their own, which would become \r\r\n.
    return listOf(Tr::tr("次の項目は、テーマでは読みやすい色でしたが、変換した色では文字と"
                         "背景のコントラスト比が 3:1 未満になり、読みにくくなります。"),
                  Tr::tr("ほかに%1項目が読みにくくなります。"), lines)
        .replace(u'\n', QStringLiteral("\r\n"));
}

QString recentFilesCommand()
{
    return Tr::tr("最近使ったファイル(&M)");
}

QString noRecentFiles()
{
    return Tr::tr("（なし）");
}

} // namespace UserText

} // namespace pigmara
