// The messages in English: every text of the messages file, and the item names as the editor's
// English interface gives them; in Japanese they stay the program's own texts.
#include "i18n/translations.h"
#include "model/coloritems.h"
#include "qtapp.h"
#include "window/usertext.h"

#include <QCoreApplication>
#include <QJsonParseError>

#include <gtest/gtest.h>

#include <cerrno>
#include <utility>
#include <vector>

using namespace pigmara;

namespace
{

using Code = FailureReason::Code;
using Command = Failure::Command;
using Step = Failure::Step;

// The first character of a script or of the forms only Japanese text uses: kana, kanji, the CJK
// marks and the full-width forms; -1 when there is none.
qsizetype firstJapanese(const QString &text)
{
    // Gives the position and not just yes or no, since one test needs to know that a text begins
    // with a Japanese character. For "a「" the result is 1.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // The ranges cover CJK punctuation and kana, then the kanji, then the full-width and
        // half-width forms. Latin letters with accents or typographic quotes lie outside them and
        // pass as English.
        if ((c >= 0x3000 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x9fff) ||
            (c >= 0xff00 && c <= 0xffef))
            return i;
    }
    return -1;
}

// Every text of the messages file, with the arguments that reach each of its branches.
std::vector<std::pair<QString, QString>> everyText()
{
    using namespace UserText;
    // The texts are worded at the moment of the call, so the wanted Translations object must exist
    // before everyText() runs. The first of each pair only labels a failure. Captions are joined
    // with '|' so that one label covers a group, and the arguments are plain ASCII because
    // Japanese in an argument would look like an untranslated text.
    std::vector<std::pair<QString, QString>> texts{
        {QStringLiteral("windowTitle"), windowTitle(QStringLiteral("x.col"))},
        {QStringLiteral("editedType"), editedType(3, QString(), QStringLiteral("sakura.ini"))},
        {QStringLiteral("editedTheme"), editedTheme(QStringLiteral("Monokai"))},
        {QStringLiteral("captions"),
         QStringList{openButton(), panelTitle(), dispFlag(), boldFlag(), underlineFlag(),
                     fontColorLabel(), backColorLabel(), pickButton(), unifyButton(),
                     storeButton(), overwriteButton(), typeLabel(), openSettingsButton(),
                     writeTypeButton()}
             .join(u'|')},
        {QStringLiteral("helpText"), helpText()},
        {QStringLiteral("item label"), itemColoring(true) + itemColoring(false) + itemSelected() +
                                           itemAbsent() + listSeparator() +
                                           absentItemName(QStringLiteral("Text"))},
        {QStringLiteral("menu"),
         QStringList{openCommand(), overwriteCommand(), saveAsCommand(), storeCommand(),
                     pickFontColorCommand(), pickBackColorCommand(), unifyFontColorCommand(),
                     unifyBackColorCommand(), openSettingsCommand(), loadTypeCommand(),
                     themeCommand(), writeTypeCommand(), writeAllTypesCommand(), previewCommand(),
                     closeCommand(), showLaterItemsCommand()}
             .join(u'|')},
        {QStringLiteral("editorDoesNotUse"), editorDoesNotUse(boldFlag())},
        {QStringLiteral("preview"),
         previewTitle() + previewSampleName() + previewShowsUnstored(QStringLiteral("Text"))},
        {QStringLiteral("names"),
         QStringList{pickFontColorName(), unifyFontColorName(), pickBackColorName(),
                     unifyBackColorName(), itemListName(), laterItemListName()}
             .join(u'|')},
        {QStringLiteral("itemLooks"),
         itemLooks(QStringLiteral("a"), QStringLiteral("b"), true, false)},
        {QStringLiteral("colour words"),
         colorBoxDescription(spokenColor(QStringLiteral("#000000"), greyName(0)))},
        {QStringLiteral("dialogs"),
         QStringList{openDialogTitle(), settingsDialogTitle(), saveDialogTitle(),
                     themeDialogTitle(), colorFileFilter(), settingsFileFilter(),
                     themeFileFilter(), colorFileStart(), settingsFileStart(), themeFileStart()}
             .join(u'|')},
        {QStringLiteral("questions"),
         QStringList{confirmOverwrite(QStringLiteral("/a.col")),
                     confirmReplaceExisting(QStringLiteral("/a.col")),
                     confirmWriteType(typePlace(QStringLiteral("/s.ini"), 2, QString())),
                     confirmWriteAllTypes(30, QStringLiteral("/s.ini")), editorRunning(),
                     confirmOverBothChanged(colorFilePlace(QStringLiteral("/a.col")),
                                            {QStringLiteral("Text")}),
                     confirmDiscard(thenClose()), confirmDiscard(thenOpen(QStringLiteral("b"))),
                     confirmDiscard(thenLoadType(1, QStringLiteral("C"))),
                     confirmDiscard(thenLoadTheme(QStringLiteral("Monokai")))}
             .join(u'|')},
        {QStringLiteral("reports"),
         QStringList{overwritten(QStringLiteral("/a")), saved(QStringLiteral("/a")),
                     wroteType(QStringLiteral("/a")), wroteAllTypes(2, QStringLiteral("/a")),
                     putBack(QStringLiteral("/a")), loadColorsFirst(),
                     colorTextRefused(QStringLiteral("xyz")), colorFileLacksItems(35, 2),
                     typeLacksItems(1, QString(), 35, 2), unexpectedFailure()}
             .join(u'|')},
        {QStringLiteral("command line"),
         QStringList{
             commandLineDescription(), helpOption(), versionOption(), fromVsCodeOption(),
             forceOption(), fileArgument(),
             commandLineError(QStringLiteral("pigmara"), noSuchOption(QStringLiteral("-x"))),
             fromVsCodeNeedsOneFile(), forceNeedsFromVsCode(), onlyOneFile(),
             convertedFileExists(QStringLiteral("/a.col")),
             themeConverted(QStringLiteral("M"), QStringLiteral("/a.col")), langOption(),
             noSuchLanguage(QStringLiteral("fr")), importOption(),
             convertNeedsOneFile(QStringLiteral("--import")),
             convertedFileIsTheme(QStringLiteral("/a.col"), QStringLiteral("/t.json")),
             lowContrastItem(QStringLiteral("TXT"), QStringLiteral("#777777"),
                             QStringLiteral("#888888"), 1.1),
             workingFolderUnknown(QStringLiteral("a.col"))}
             .join(u'|')},
        {QStringLiteral("screen reader"),
         QStringList{unifiedAnnouncement(fontColorLabel()),
                     undoneAnnouncement(ColorChange{ColorChange::Kind::Store, 1}),
                     redoneAnnouncement(ColorChange{ColorChange::Kind::LoadType, 0}),
                     storedAnnouncement(itemName(1)),
                     colorSetAnnouncement(backColorLabel(), QStringLiteral("#000000")),
                     loadedAnnouncement(QStringLiteral("a.col")),
                     typesListedAnnouncement(30, QStringLiteral("sakura.ini")),
                     confirmUnify(fontColorLabel(), QStringLiteral("#ffffff")),
                     panelName(itemName(1), true), colorDialogTitle(itemName(1), fontColorLabel()),
                     forcedOnName(dispFlag(), itemName(1)),
                     forcedBoldOffName(boldFlag(), itemName(1)),
                     forcedUnderlineOffName(underlineFlag(), itemName(1)), helpName(),
                     helpSpokenText(), commandMenuName(), previewMarks(),
                     previewLine(1, QStringLiteral("int"),
                                 {previewItemLooks(itemName(1), previewLooks(QStringLiteral("a"),
                                                                             QStringLiteral("b"),
                                                                             true, true))}),
                     itemCaption(true, itemName(2))}
             .join(u'|')},
    };
    // Five greys and then ten hues in three tones each, 35 texts in all. The tone runs from -1 to
    // 1, where -1 is the dark one.
    for (int shade = 0; shade <= 4; ++shade)
        texts.emplace_back(QStringLiteral("grey %1").arg(shade), greyName(shade));
    for (int hue = 0; hue <= 9; ++hue)
        for (int tone = -1; tone <= 1; ++tone)
            texts.emplace_back(QStringLiteral("hue %1 %2").arg(hue).arg(tone), hueName(hue, tone));
    // Undo and redo are joined into one text per kind, so both wordings are checked under the same
    // label.
    for (const auto kind : {ColorChange::Kind::Store, ColorChange::Kind::UnifyFontColor,
                            ColorChange::Kind::UnifyBackColor, ColorChange::Kind::LoadType,
                            ColorChange::Kind::LoadTheme})
        texts.emplace_back(QStringLiteral("undo %1").arg(int(kind)),
                           undoCommand(ColorChange{kind, 1}) + redoCommand(ColorChange{kind, 1}));

    // How the editor reads a value other than it is written, every phrase of it.
    EditorValue::Reading reading;
    // One reading with all its remarks filled in at once: an unreadable rest, an ignored tail, a
    // flag taken as on and a colour read from odd text. A single note then runs through the
    // phrases for each of them.
    reading.fieldsRead = 2;
    reading.unreadable = QStringLiteral("zz");
    reading.ignoredTail = QStringLiteral(",9");
    reading.flagsTakenAsOn = {{EditorValue::Hutoji, QStringLiteral("2")}};
    reading.colorsReadAs = {{EditorValue::FontColor, QStringLiteral("+ff")}};
    EditorValue::Reading empty;
    // The two other readings differ in how many fields were found: none for an empty value, three
    // for one that breaks off early.
    empty.fieldsRead = 0;
    EditorValue::Reading short_;
    short_.fieldsRead = 3;
    QList<ColorSection::ReadOtherwise> notes;
    // Twelve items share the same reading, followed by five notes that differ, so the list covers
    // a long run of like notes as well as single ones.
    for (int n = 1; n <= 12; ++n)
        notes.append({n, QStringLiteral("1,2,zz"), reading});
    notes.append({13, QString(), empty});
    notes.append({14, QStringLiteral("1,0,000000"), short_});
    using Kind = ColorSection::ReadOtherwise::Kind;
    // These three notes carry an empty reading, because what they report is not a misread value
    // but text after it, a key or a section that is nearly right.
    notes.append({1, QStringLiteral("1,0,000000,ffffff,0 ; x"), {}, Kind::TextAfterValue, {1, 2}});
    notes.append({2, QStringLiteral("c[RUL]"), {}, Kind::NearKey});
    // A section belongs to no item, hence the number 0, which is never a valid item since items
    // count from 1.
    notes.append({0, QStringLiteral("[sakuracolor]"), {}, Kind::NearSection});
    texts.emplace_back(QStringLiteral("loadNotes"),
                       loadNotes(colorFileLacksItems(35, 1), notes, true));
    texts.emplace_back(QStringLiteral("lowContrastNotes"),
                       lowContrastNotes({{QStringLiteral("TXT"), QStringLiteral("777777"),
                                          QStringLiteral("888888"), 1.1}}));

    // Every failure: each reason, in each command and step.
    QList<int> damaged;
    // Twelve numbers give the list of damaged items some length, so its wording is tried with more
    // than one or two names.
    for (int n = 1; n <= 12; ++n)
        damaged.append(n);
    // Every code there is, and past the last one, where a code to come is worded.
    for (int c = int(Code::Unknown); c < 100; ++c) {
        // Each reason gets all the details a wording may ask for, whether or not this code uses
        // them. A message that needs a place, an encoding or a limit thus never meets an empty
        // one.
        FailureReason reason = FailureReason::named(Code(c), QStringLiteral("NAME"));
        reason.errorNumber = EACCES;
        reason.place = QStringLiteral("/copy");
        reason.encoding = QStringLiteral("Shift_JIS");
        reason.items = damaged;
        // This is 8388608, a full 8 MiB, so a wording that turns the limit into larger units comes
        // out even.
        reason.limit = 8 << 20;
        reason.jsonError = QJsonParseError::UnterminatedObject;
        // Eight commands with three steps give 24 texts for each code. The combinations include
        // ones that may not occur in use, as they too have to be worded in English.
        for (const Command command :
             {Command::None, Command::OpenColorFile, Command::OverwriteColorFile,
              Command::SaveColorFile, Command::ListTypes, Command::LoadTypeColors,
              Command::WriteSettings, Command::LoadTheme})
            for (const Step step : {Step::None, Step::Read, Step::Write})
                texts.emplace_back(
                    QStringLiteral("failure %1 in %2, step %3")
                        .arg(c)
                        .arg(int(command))
                        .arg(int(step)),
                    failure(Failure(step, QStringLiteral("/a.col"), reason, command)));
    }
    // Runs over Qt's JSON errors from 0, which is NoError, to GarbageAtEnd, the last of the
    // enumeration. The number is kept as an int in the reason, so the loop can count.
    for (int error = 0; error <= QJsonParseError::GarbageAtEnd; ++error) {
        FailureReason reason = FailureReason::of(Code::NotJson);
        reason.jsonError = error;
        texts.emplace_back(QStringLiteral("json %1").arg(error), failureReason(reason));
    }
    // The common file errors by their errno names, since the numbers differ between systems. The
    // closing 0 stands for no known error and needs a wording as well.
    for (const int error :
         {EACCES, EPERM, EROFS, ENOSPC, ENOENT, EISDIR, ENOTDIR, ENAMETOOLONG, EIO, EMFILE, ENFILE,
          EBUSY, ETXTBSY, EFBIG, ELOOP, EEXIST, EXDEV, ENOMEM, 0})
        texts.emplace_back(QStringLiteral("errno %1").arg(error), systemReason(error));
    return texts;
}

// The tests share this fixture for the application object alone. The language is chosen by each
// test through a local Translations, which lasts until the end of its block.
class EnglishText : public ::testing::Test
{
protected:
    // Qt looks translations up through the application object, so it has to exist before the first
    // Translations is made. Without it QCoreApplication::translate() would hand back the source
    // text.
    void SetUp() override { testApp(); }
};

TEST_F(EnglishText, EveryTextIsEnglish)
{
    // Kept in a named variable so that it is still alive while everyText() words the messages
    // below.
    const Translations english(Language::Id::English);
    // An ASSERT, because without the catalogue the texts would stay Japanese and each of them
    // would be reported, burying the real cause.
    ASSERT_TRUE(english.ownInstalled()) << "the English catalogue is not embedded";
    // The only Japanese left is the editor's own first line of a colour file, quoted.
    const QString header = QStringLiteral("; テキストエディタ色設定 Ver3");
    for (const auto &[what, text] : everyText()) {
        QString rest = text;
        // The quoted line is taken out of a copy, so a failure still prints the full text.
        // Japanese before or after the quotation is still found.
        rest.remove(header);
        const qsizetype at = firstJapanese(rest);
        EXPECT_EQ(at, -1) << what.toStdString() << ": " << text.toStdString();
    }
}

// The names are tied to item codes and not to positions, so the order of the table below has no
// meaning for the result.
TEST_F(EnglishText, ItemNamesAreTheEditorsEnglishNames)
{
    const Translations english(Language::Id::English);
    const std::pair<const char *, const char *> expected[] = {
        {"TXT", "Text"},
        {"RUL", "Ruler"},
        {"CAR", "Cursor"},
        {"IME", "Cursor(IME ON)"},
        {"CBK", "CursorLine Background"},
        {"UND", "CursorLine Underline"},
        {"CVL", "Cursor pos VertLine"},
        {"NOT", "Note Line"},
        {"LNO", "Line No."},
        {"MOD", "Line No.(edited)"},
        {"EBK", "Even Line Background"},
        {"TAB", "TAB Mark"},
        {"SPC", "ASCII Space"},
        {"ZEN", "Japanese Space"},
        {"CTL", "Control Code"},
        {"EOL", "Newline Mark"},
        {"RAP", "Wrapping Point"},
        {"VER", "Specific pos VertLine"},
        {"EOF", "EOF Mark"},
        {"NUM", "HalfHeight Numerals"},
        {"BRC", "Parenthesis highlight"},
        {"SEL", "Selected Area"},
        {"FND", "Search string"},
        {"FN2", "Search string 2"},
        {"FN3", "Search string 3"},
        {"FN4", "Search string 4"},
        {"FN5", "Search string 5"},
        {"CMT", "Comment"},
        {"SQT", "Single Quote String"},
        {"WQT", "Double Quote String"},
        {"HDC", "Here Document"},
        {"URL", "URL"},
        {"KW1", "Keyword Highlight 1"},
        {"KW2", "Keyword Highlight 2"},
        {"KW3", "Keyword Highlight 3"},
        {"KW4", "Keyword Highlight 4"},
        {"KW5", "Keyword Highlight 5"},
        {"KW6", "Keyword Highlight 6"},
        {"KW7", "Keyword Highlight 7"},
        {"KW8", "Keyword Highlight 8"},
        {"KW9", "Keyword Highlight 9"},
        {"KWA", "Keyword Highlight 10"},
        {"RK1", "RegEx Keyword 1"},
        {"RK2", "RegEx Keyword 2"},
        {"RK3", "RegEx Keyword 3"},
        {"RK4", "RegEx Keyword 4"},
        {"RK5", "RegEx Keyword 5"},
        {"RK6", "RegEx Keyword 6"},
        {"RK7", "RegEx Keyword 7"},
        {"RK8", "RegEx Keyword 8"},
        {"RK9", "RegEx Keyword 9"},
        {"RKA", "RegEx Keyword 10"},
        {"DFA", "DIFF area (added)"},
        {"DFC", "DIFF area (changed)"},
        {"DFD", "DIFF area (deleted)"},
        {"MRK", "Bookmark"},
        {"PGV", "View Range(Minimap)"},
    };
    // The table must have as many rows as there are items. When an item is added without its
    // English name here, this fails before the names are compared.
    ASSERT_EQ(std::size(expected), size_t(ColorItems::AllCount));
    for (const auto &[code, name] : expected) {
        const int n = ColorItems::numberOfCode(QLatin1StringView(code));
        // 0 means that the code is unknown. The ASSERT stops there, since no name can be asked for
        // without a valid item number.
        ASSERT_NE(n, 0) << code;
        EXPECT_EQ(UserText::itemName(n), QString::fromLatin1(name)) << code;
    }
}

// Japanese is the language of the source texts, so choosing it must give them back unchanged.
TEST_F(EnglishText, JapaneseStaysTheProgramsOwn)
{
    const Translations japanese(Language::Id::Japanese);
    // The object must report success for Japanese as well, although the texts are already in that
    // language.
    EXPECT_TRUE(japanese.ownInstalled());
    // This runs to AllCount and not Count, so the items a colour write leaves alone are named too.
    for (int n = 1; n <= ColorItems::AllCount; ++n)
        EXPECT_EQ(UserText::itemName(n), ColorItems::name(n)) << n;
    // Samples of three kinds of text: a caption with its shortcut letter, a colour name put
    // together from hue and tone, and a state with its value.
    EXPECT_EQ(UserText::openButton(), QStringLiteral("色設定ファイルを開く(&O)"));
    EXPECT_EQ(UserText::hueName(6, -1), QStringLiteral("暗い水色"));
    EXPECT_EQ(UserText::itemColoring(true), QStringLiteral("色分け/表示 on"));
}

// Switches from Japanese to English within one test, which also shows that the first language
// leaves nothing behind.
TEST_F(EnglishText, QtsOwnButtonsFollowTheLanguage)
{
    // Qt's dialogs take their buttons' words from Qt's catalogue of the language.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    {
        // The inner block ends the Japanese object before the English one is made, so the two are
        // never installed together.
        const Translations japanese(Language::Id::Japanese);
        // Qt's catalogue comes from the system and may be absent, while the program's own is
        // embedded. The skip leaves the whole test, the English half included.
        if (!japanese.qtInstalled())
            GTEST_SKIP() << "Qt's Japanese catalogue (qt6-translations-l10n) is not installed";
        // Position 0 means that the word begins with a Japanese character. The exact word is left
        // to Qt's catalogue and not fixed here.
        EXPECT_EQ(firstJapanese(cancel()), 0) << cancel().toStdString();
    }
    const Translations english(Language::Id::English);
    // The lambda looks the word up anew on each call, so this sees the language now in force and
    // not the earlier result.
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
}

} // namespace
