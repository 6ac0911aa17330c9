#include "editor/colorfile.h"
#include "editor/colorsection.h"
#include "editor/editorfileerror.h"
#include "editor/typesettings.h"
#include "model/colortext.h"
#include "model/editorvalue.h"
#include "realfixtures.h"
#include "testfiles.h"
#include "testtext.h"
#include "unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pigmara;

using namespace TestFiles;

namespace
{

const QString Shuffled = QStringLiteral("keys-any-order-sjis.col");

// The EditorFileError that load throws, or nothing when it loads.
std::optional<EditorFileError> loadFailure(const QString &path)
{
    try {
        ColorFile::load(path);
    } catch (const EditorFileError &e) {
        return e;
    }
    return std::nullopt;
}

std::optional<EditorFileError> overwriteFailure(const QString &path, const ColorTable &table)
{
    try {
        ColorFile::overwrite(path, table);
    } catch (const EditorFileError &e) {
        return e;
    }
    return std::nullopt;
}

class ColorFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // The shuffled fixture with the line of key replaced (or removed when line is empty).
    QString withLine(const char *key, const QByteArray &line)
    {
        QByteArray bytes = readBytes(dataFile(Shuffled));
        const QByteArray start = "\r\n" + QByteArray(key) + "=";
        const qsizetype at = bytes.indexOf(start);
        const qsizetype end = bytes.indexOf("\r\n", at + 2);
        bytes.replace(at + 2, end + 2 - (at + 2), line.isEmpty() ? QByteArray() : line + "\r\n");
        const QString file = path("damaged.col");
        writeBytes(file, bytes);
        return file;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ColorFileTest, LoadsKeysInAnyOrderFromTheirOwnSectionAsTheEditorReadsThem)
{
    const ColorFile::Opened opened = ColorFile::open(dataFile(Shuffled));
    const ColorTable &table = opened.table;
    // Other sections hold the same keys with rubbish; only SakuraColor counts.
    EXPECT_EQ(table(1), rec("1", "0", "0", "0000ff", "fffbf0"));
    EXPECT_EQ(table.sourceText(1), s("1,0,0000FF,FFFBF0,0"));     // kept for the writes
    EXPECT_EQ(table(35), rec("1", "0", "0", "00ff00", "f0fbff")); // "01" and "00"
    EXPECT_EQ(table(20), rec("1", "1", "1", "ff0000", "000000")); // " 01" after a comma
    EXPECT_EQ(table(2), rec("1", "0", "0", "010203", "fef9ef"));
    // A later item the file has is present; the others absent with the editor's defaults.
    EXPECT_TRUE(table.isPresent(36));
    EXPECT_EQ(table(36), rec("1", "0", "0", "000000", "ffffff"));
    EXPECT_FALSE(table.isPresent(37));
    EXPECT_EQ(table(37), ColorItems::defaultRecord(37));
    // Without C[CAR] the editor gives the caret the text colour.
    const QString file = path("nocaret.col");
    writeBytes(file, "[SakuraColor]\r\nC[TXT]=1,0,332211,ffffff,0\r\n");
    EXPECT_EQ(ColorFile::load(file)(36), rec("1", "0", "0", "332211", "f0fbff"));
    EXPECT_EQ(table.sourceKeys().size(), 36);
    EXPECT_EQ(table.sourceKeys().first().item, 5); // C[MOD] comes first
    EXPECT_TRUE(opened.readOtherwise.isEmpty());
    EXPECT_FALSE(opened.importRefusesHeader);
}

// An item's line is the one the editor reads: its exact key C[code] in the first section of
// the exact name SakuraColor, the first line of that key; a value is read whole. A line that
// names the item only in another case or with blanks is kept as it stands, told of, and never
// written in the item's place: an edit goes to the exact line, or adds it.
TEST_F(ColorFileTest, FindsEachItemsLineByItsExactKeyAsTheEditorDoes)
{
    using Kind = ColorSection::ReadOtherwise::Kind;
    const struct {
        const char *what;
        QByteArray bom;
    } encodings[] = {{"code page 932", ""}, {"UTF-8", "\xEF\xBB\xBF"}};
    const QByteArray longValue = "1," + QByteArray(1100, ' ') + "1,0000ff,00ff00,1";
    for (const auto &e : encodings) {
        SCOPED_TRACE(e.what);
        const QString file = path("spelling.col");
        const QByteArray bytes = e.bom +
                                 "[SakuraColor]\r\n"
                                 "c[txt]=1,0,111111,ffffff,0\r\n"
                                 "C[TXT]=1,0,222222,ffffff,0\r\n"
                                 "C[TXT]=1,0,999999,ffffff,0\r\n"
                                 "  C[Rul] = 1,1,333333,ffffff,0\r\n"
                                 "C[UND] =1,0,333333,ffffff,0\r\n"
                                 ";C[LNO]=1,0,444444,ffffff,0\r\n"
                                 "C[MOD=1,0,555555,ffffff,0\r\n"
                                 "C[]=x\r\n"
                                 "C[zzz]=7,7\r\n"
                                 "C[\xEF\xBD\x94"
                                 "AB]=1,0,666666,ffffff,0\r\n"
                                 "C[\xC5\xBFPC]=1,0,888888,ffffff,0\r\n" // long s
                                 "C[KW2]=" +
                                 longValue +
                                 "\r\n"
                                 "[sakuracolor]\r\nC[TAB]=1,0,777777,ffffff,0\r\n"
                                 "[SakuraColor]\r\nC[SPC]=1,0,777777,ffffff,0\r\n";
        writeBytes(file, bytes);
        const ColorFile::Opened opened = ColorFile::open(file);
        const ColorTable &table = opened.table;
        EXPECT_EQ(table.sourceText(1), s("1,0,222222,ffffff,0")); // exact, the first of two
        for (int n : {2, 3, 4, 5, 6, 7})
            EXPECT_FALSE(table.isPresent(n)) << n;
        // However long, the value is read whole, as the editor reads it.
        EXPECT_EQ(table(16), rec("1", "1", "1", "0000ff", "00ff00"));
        EXPECT_EQ(table.sourceText(16), QString::fromLatin1(longValue));
        const QList<ColorTable::SourceKey> expected{{0, s("c[txt]"), s("1,0,111111,ffffff,0")},
                                                    {1, {}, {}},
                                                    {1, {}, {}},
                                                    {0, s("  C[Rul] "), s(" 1,1,333333,ffffff,0")},
                                                    {0, s("C[UND] "), s("1,0,333333,ffffff,0")},
                                                    {0, s("C[]"), s("x")},
                                                    {0, s("C[zzz]"), s("7,7")}};
        EXPECT_EQ(table.sourceKeys().mid(0, 7), expected);
        // And the full-width one and the long s, codes of no item, kept as they are.
        ASSERT_EQ(table.sourceKeys().size(), 10);
        EXPECT_EQ(table.sourceKeys()[8].value, s("1,0,888888,ffffff,0"));
        EXPECT_EQ(table.sourceKeys()[9].item, 16);
        // The near lines are told of, each once.
        QList<std::pair<Kind, QString>> notes;
        for (const ColorSection::ReadOtherwise &note : opened.readOtherwise)
            notes.append({note.kind, note.value});
        const QList<std::pair<Kind, QString>> told{{Kind::NearKey, s("c[txt]")},
                                                   {Kind::NearKey, s("  C[Rul] ")},
                                                   {Kind::NearKey, s("C[UND] ")},
                                                   {Kind::NearSection, s("[sakuracolor]")},
                                                   {Kind::NearSection, s("[SakuraColor]")}};
        EXPECT_EQ(notes, told);

        // Edits go to the editor's lines: TXT's exact first line, RUL as a new exact line after
        // the section's last key; every other line keeps its bytes.
        ColorTable edited = table;
        edited(1).FontColor = s("abcdef");
        edited(2) = rec("1", "0", "0", "123456", "ffffff");
        edited.setPresent(2, true);
        ColorFile::overwrite(file, edited);
        QByteArray want = bytes;
        want.replace("C[TXT]=1,0,222222", "C[TXT]=1,0,abcdef");
        want.replace("\r\n[sakuracolor]", "\r\nC[RUL]=1,0,123456,ffffff,0\r\n[sakuracolor]");
        EXPECT_EQ(readBytes(file), want);
        const ColorTable again = ColorFile::load(file);
        EXPECT_EQ(again(1).FontColor, s("abcdef"));
        EXPECT_EQ(again(2).FontColor, s("123456"));
    }
}

// The editor reads a value to its line's end, however long: so does every read here, and a copy
// into a new file or onto another colour file holds it whole, a long comment included.
TEST_F(ColorFileTest, ALongValueIsReadAndCopiedWhole)
{
    const QByteArray blanks = "1,0,0000ff," + QByteArray(1100, ' ') + "00ff00,1";
    const QByteArray comment = "1,0,000000,ffffff,0 ;" + QByteArray(1500, 'c');
    const QString file = path("long.col");
    writeBytes(file, "[SakuraColor]\r\nC[KW2]=" + blanks + "\r\nC[CMT]=" + comment +
                         "\r\nC[zzz]=" + comment + "\r\n");
    const ColorTable table = ColorFile::load(file);
    EXPECT_EQ(table(16), rec("1", "0", "1", "0000ff", "00ff00"));
    for (const char *target : {"new.col", "other.col"}) {
        SCOPED_TRACE(target);
        const QString copy = path(target);
        if (QByteArray(target) == "other.col")
            writeBytes(copy, "[SakuraColor]\r\nC[CMT]=0,0,000000,000000,0\r\n");
        ColorFile::saveAs(copy, table);
        const ColorTable copied = ColorFile::load(copy);
        EXPECT_EQ(copied.sourceText(16), QString::fromLatin1(blanks));
        EXPECT_EQ(copied.sourceText(17), QString::fromLatin1(comment));
        if (QByteArray(target) == "new.col")
            EXPECT_EQ(copied.sourceKeys(), table.sourceKeys());
        else
            EXPECT_EQ(copied.sourceKeys().back().value, QString::fromLatin1(comment)); // C[zzz]
    }
}

// Every value means something to the editor: the file opens, and each item the editor reads
// other than it is written comes with its value and what the editor takes from it (the window
// words them: see the tests of the reading notes).
TEST_F(ColorFileTest, ReadsEachValueAsTheEditorDoesAndSaysHowWhereItDiffers)
{
    const struct {
        const char *line;
        ColorRec loaded;
        bool readOtherwise; // false when the value is read as written
    } cases[] = {
        {"C[CMT]=1, 0, 000000, ffffff, 0", rec("1", "0", "0", "000000", "ffffff"), false},
        {"C[CMT]=0,1,\t0080FF,  f0fbff,01", rec("0", "1", "1", "0080ff", "f0fbff"), false},
        {"C[CMT]=", rec("0", "0", "0", "000000", "000000"), true},
        {"C[CMT]=1,0,008000,f0fbff", rec("1", "0", "0", "008000", "f0fbff"), true},
        {"C[CMT]=1,0,00800g,f0fbff,1", rec("1", "0", "0", "000800", "000000"), true},
        {"C[CMT]=x", rec("0", "0", "0", "000000", "000000"), true},
        {"C[CMT]=1,0,008000,f0fbff,0  ;comment", rec("1", "0", "0", "008000", "f0fbff"), true},
        {"C[CMT]=2,0,008000,f0fbff,0,x", rec("1", "0", "0", "008000", "f0fbff"), true},
        {"C[CMT]=1,0,0x1234,f0fbff,0", rec("1", "0", "0", "001234", "f0fbff"), true},
        {"C[CMT]=1,0,-11223,+f0fbf,0", rec("1", "0", "0", "feeddd", "0f0fbf"), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const QString file = withLine("C[CMT]", QByteArray(c.line));
        const QByteArray before = readBytes(file);
        const ColorFile::Opened opened = ColorFile::open(file);
        EXPECT_EQ(opened.table(17), c.loaded);
        const QString value = QString::fromLatin1(c.line).mid(7).trimmed();
        // Text after the fifth field is one note for the whole file, not part of the item's.
        using Notes = QList<ColorSection::ReadOtherwise>;
        const EditorValue::Reading reading = EditorValue::read(value);
        Notes expected;
        if (reading.readOtherwiseBeforeTail())
            expected.append({17, value, reading});
        if (!reading.ignoredTail.isEmpty())
            expected.append({17,
                             reading.ignoredTail,
                             {},
                             ColorSection::ReadOtherwise::Kind::TextAfterValue,
                             {17}});
        EXPECT_EQ(expected.isEmpty(), !c.readOtherwise);
        EXPECT_EQ(opened.readOtherwise, expected);
        // Unedited, the value stays exactly as written.
        ColorFile::overwrite(file, opened.table);
        EXPECT_EQ(readBytes(file), before);
    }
}

// A comment the editor ignores may hold what code page 932 cannot: the file's own overwrite
// keeps it; a new file in code page 932 cannot hold it, says so and is not made.
TEST_F(ColorFileTest, ACommentCodePage932CannotHoldStaysInItsOwnFile)
{
    const QString file = path("emoji.col");
    const QByteArray bytes =
        "\xEF\xBB\xBF[SakuraColor]\r\nC[TXT]=1,0,000000,ffffff,0 ;\xF0\x9F\x98\x80\r\n"
        "C[RUL]=1,0,000000,ffffff,0\r\n";
    writeBytes(file, bytes);
    ColorTable table = ColorFile::load(file);
    table(2).Hutoji = QStringLiteral("1");
    ColorFile::overwrite(file, table);
    QByteArray expected = bytes;
    expected.replace("C[RUL]=1,0,", "C[RUL]=1,1,");
    EXPECT_EQ(readBytes(file), expected);

    const QString copy = path("copy.col");
    try {
        ColorFile::saveAs(copy, table);
        ADD_FAILURE() << "saved";
    } catch (const EditorFileError &e) {
        EXPECT_EQ(e.command(), Failure::Command::SaveColorFile) << e.what();
        EXPECT_EQ(e.step(), Failure::Step::Write) << e.what();
        EXPECT_EQ(e.path(), copy) << e.what();
    }
    EXPECT_FALSE(QFileInfo::exists(copy));

    // The file gone meanwhile: the overwrite would have to make it anew in code page 932, which
    // cannot hold the comment either; it says so rather than make a file of the edited items.
    ASSERT_TRUE(QFile::remove(file));
    try {
        ColorFile::overwrite(file, table);
        ADD_FAILURE() << "made anew";
    } catch (const EditorFileError &e) {
        EXPECT_EQ(e.command(), Failure::Command::OverwriteColorFile) << e.what();
        EXPECT_EQ(e.step(), Failure::Step::Write) << e.what();
        EXPECT_EQ(e.path(), file) << e.what();
    }
    EXPECT_FALSE(QFileInfo::exists(file));
}

// The editor's 2.x import takes a file only after ";" or "//" and exactly this text.
TEST_F(ColorFileTest, AHeaderTheEditorsImportRefusesOpensWithANote)
{
    const QByteArray Bom = "\xEF\xBB\xBF";
    const QByteArray Utf8 = "\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88\xE3\x82\xA8"
                            "\xE3\x83\x87\xE3\x82\xA3\xE3\x82\xBF\xE8\x89\xB2\xE8\xA8\xAD"
                            "\xE5\xAE\x9A Ver3";
    const QByteArray Sjis = "\x83\x65\x83\x4c\x83\x58\x83\x67\x83\x47\x83\x66\x83\x42\x83\x5e"
                            "\x90\x46\x90\xdd\x92\xe8 Ver3";
    const struct {
        const char *name;
        QByteArray first;
        bool refused;
    } cases[] = {
        {"2.x export", Bom + "; " + Utf8, false},
        {"1.x export", "// " + Sjis, false},
        {"1.x mark in UTF-8", Bom + "// " + Utf8, false},
        {"no blank after the mark", Bom + ";" + Utf8, true},
        {"a blank at the end", Bom + "; " + Utf8 + " ", true},
        {"UTF-8 without its mark", "; " + Utf8, true},
        {"no header", "[Other]", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path("header.col");
        writeBytes(file, c.first + "\r\n\r\n[SakuraColor]\r\nC[TXT]=1,0,000000,ffffff,0\r\n");
        EXPECT_EQ(ColorFile::open(file).importRefusesHeader, c.refused);
    }
}

// The editor's own colour files may hold only some items; it imports them over what the type
// has. They open, the items they lack absent with the editor's defaults, and stay as they were.
TEST_F(ColorFileTest, AFileLackingItemsOpensAndItsOverwriteWritesOnlyThePresentOnes)
{
    const QString file = withLine("C[CMT]", QByteArray());
    const QByteArray before = readBytes(file);
    ColorTable table = ColorFile::load(file);
    EXPECT_EQ(table.absentCount(), 1);
    EXPECT_FALSE(table.isPresent(17));
    EXPECT_EQ(table(17), rec("1", "0", "0", "008000", "f0fbff")); // the editor's comment colour
    EXPECT_TRUE(table.isPresent(16));

    table(17) = rec("0", "1", "0", "123456", "654321"); // changed, but still absent
    ColorFile::overwrite(file, table);
    EXPECT_EQ(readBytes(file), before);

    table.setPresent(17, true);
    ColorFile::overwrite(file, table);
    QByteArray expected = before;
    const QByteArray last = "C[RK1]=0,0,14283c,ebe6dc,0\r\n"; // the section's last key
    expected.insert(expected.indexOf(last) + last.size(), "C[CMT]=0,1,123456,654321,0\r\n");
    EXPECT_EQ(readBytes(file), expected) << "added after the section's last key";
    EXPECT_EQ(ColorFile::load(file).absentCount(), 0);
}

// Only what the editor cannot use at all is refused: a file without the SakuraColor section is
// no colour file (not one whose items are all broken); a section with none of the 57 keys lists
// the first list as missing. A later item alone is enough.
TEST_F(ColorFileTest, AFileWithNoneOfTheItemsIsRefusedSayingWhy)
{
    using Code = FailureReason::Code;
    const struct {
        const char *what;
        QByteArray bytes;
        Code code;
        const char *name; // the line named for NotColorFile
    } refused[] = {
        {"no item's key",
         "// \x83\x65 Ver3\r\n\r\n[SakuraColor]\r\nC[XYZ]=1,0,000000,ffffff,0\r\n",
         Code::ItemsDamaged, ""},
        {"keys under another section",
         "// \x83\x65 Ver3\r\n\r\n[Types(0)]\r\nC[TXT]=1,0,000000,ffffff,0\r\n",
         Code::NotColorFile, ""},
        {"empty", "", Code::NotColorFile, ""},
        {"plain text", "just some words\nC[TXT]=1,0,000000,ffffff,0\n", Code::NotColorFile, ""},
        {"binary", QByteArray("\x00\x01\x02[\xff\xfe]\x00", 9), Code::NotColorFile, ""},
        {"the section in another case", "[sakuracolor]\r\nC[TXT]=1,0,000000,ffffff,0\r\n",
         Code::NotColorFile, "[sakuracolor]"},
        {"a blank after the section", "[SakuraColor] \r\nC[TXT]=1,0,000000,ffffff,0\r\n",
         Code::NotColorFile, "[SakuraColor] "},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        const QString file = path("none.col");
        writeBytes(file, c.bytes);
        const std::optional<EditorFileError> failure = loadFailure(file);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->command(), Failure::Command::OpenColorFile);
        EXPECT_EQ(failure->code(), c.code);
        EXPECT_EQ(failure->path(), file);
        QList<int> firstList; // the 35 items of the first list, each lacking
        for (int n = 1; n <= ColorItems::Count && c.code == Code::ItemsDamaged; ++n)
            firstList.append(n);
        EXPECT_EQ(failure->reason().items, firstList);
        EXPECT_EQ(failure->reason().name, QString::fromLatin1(c.name));
        EXPECT_EQ(readBytes(file), c.bytes);
    }
    const QString file = path("caret.col");
    writeBytes(file, "[SakuraColor]\r\nC[CAR]=1,0,000000,ffffff,0\r\n");
    const ColorTable table = ColorFile::load(file);
    EXPECT_EQ(table.absentCount(), 35);
    EXPECT_TRUE(table.isPresent(36));
}

TEST_F(ColorFileTest, AFileThatCannotBeReadIsReportedWithItsPath)
{
    writeBytes(path("plain"), "not a folder");
    const QString paths[] = {path("missing.col"), path("plain/x.col"), m_dir.path()};
    for (const QString &file : paths) {
        SCOPED_TRACE(file.toStdString());
        const std::optional<EditorFileError> failure = loadFailure(file);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->command(), Failure::Command::OpenColorFile) << failure->what();
        EXPECT_EQ(failure->step(), Failure::Step::Read) << failure->what();
        EXPECT_EQ(failure->path(), file) << failure->what();
        EXPECT_NE(failure->code(), FailureReason::Code::ItemsDamaged) << failure->what();
    }
    EXPECT_FALSE(QFileInfo::exists(path("missing.col")));
}

TEST_F(ColorFileTest, OverwriteChangesOnlyTheEditedItemLines)
{
    const QString file = copyInto(m_dir.path(), dataFile(Shuffled));
    const QByteArray before = readBytes(file);
    ColorTable table = ColorFile::load(file);

    // Written back as loaded, every byte stays.
    ColorFile::overwrite(file, table);
    EXPECT_EQ(readBytes(file), before);

    // An edited item is written as the editor writes it, and only its line changes.
    table(3) = rec("0", "1", "01", "123456", "ABCDEF");
    ColorFile::overwrite(file, table);
    QList<QByteArray> expected = lines(before);
    for (QByteArray &line : expected) {
        if (line.startsWith("C[UND]="))
            line = "C[UND]=0,1,123456,abcdef,1\r\n";
    }
    EXPECT_EQ(lines(readBytes(file)), expected);

    // Once written, an edit back to the old settings is an edit too.
    table.takeValueTextsAsSource();
    table(3) = ColorFile::load(dataFile(Shuffled))(3);
    ColorFile::overwrite(file, table);
    EXPECT_EQ(ColorFile::load(file)(3), table(3));
}

TEST_F(ColorFileTest, AVanishedFileIsMadeAgainAsTheEditorWritesColourFiles)
{
    SKIP_WITHOUT_REAL_FIXTURES();
    ColorTable table = ColorFile::load(dataFile(Shuffled));
    const QString file = path("gone.col");
    ColorFile::overwrite(file, table);

    const QByteArray bytes = readBytes(file);
    // The first line and blank line exactly as the editor's 1.x export writes them, then the
    // whole scheme in the source's order.
    const QByteArray header =
        readBytes(realFile(QStringLiteral("sakura1x-ppmckc-2004-sjis-crlf.col"))).left(34);
    EXPECT_TRUE(bytes.startsWith(header + "[SakuraColor]\r\nC[MOD]=0,0,04080c,fbf6ec,1\r\n"));
    EXPECT_TRUE(bytes.endsWith("C[RK1]=0,0,14283c,ebe6dc,0\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nC[MRK]=01,0,00ff00,f0fbff,00\r\n"));
    EXPECT_EQ(lines(bytes).size(), 3 + ColorItems::Count + 1); // and C[CAR]
    const ColorTable again = ColorFile::load(file);
    for (int n = 1; n <= ColorItems::AllCount; ++n)
        EXPECT_EQ(again(n), table(n)) << n;
}

// A copy holds the whole scheme: later items and codes nobody knows yet, in the source's order,
// each unedited value as written; from a type's colours, every colour key of that type.
TEST_F(ColorFileTest, SaveAsWritesEveryColourKeyInTheSourcesOrder)
{
    const QByteArray body = "C[ZZZ]=7,7,7\r\n"
                            "C[SEL]=1,0,c56a31,c56a31,0  ;sel\r\n"
                            "C[TXT]=1,0,000000,ffffff,0\r\n"
                            "C[CBK]=0,0,000000,80ffff,0\r\n";
    const QString colour = path("source.col");
    writeBytes(colour, "[SakuraColor]\r\n" + body + "[Other]\r\nC[YYY]=1\r\n");
    const QString ini = path("sakura.ini");
    writeBytes(ini, "[Types(0)]\r\nszTypeName=x\r\n" + body + "nTabSpace=4\r\n");
    const ColorTable fromFile = ColorFile::load(colour);
    const ColorTable fromType = TypeSettings::readColors(ini, 0);
    for (const ColorTable &table : {fromFile, fromType}) {
        const QString copy = path("copy.col");
        QFile::remove(copy);
        ColorFile::saveAs(copy, table);
        const QList<QByteArray> written = lines(readBytes(copy));
        ASSERT_EQ(written.size(), 7);
        EXPECT_EQ(written.mid(2).join(), "[SakuraColor]\r\n" + body);
    }
}

TEST_F(ColorFileTest, AWriteThatCannotBeDoneIsReportedAndChangesNothing)
{
    const ColorTable table = ColorFile::load(dataFile(Shuffled));
    writeBytes(path("plain"), "not a folder");
    const QString file = path("plain/gone.col");
    const std::optional<EditorFileError> failure = overwriteFailure(file, table);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->command(), Failure::Command::OverwriteColorFile) << failure->what();
    EXPECT_EQ(failure->step(), Failure::Step::Write) << failure->what();
    EXPECT_EQ(failure->path(), file) << failure->what();
    EXPECT_EQ(readBytes(path("plain")), QByteArray("not a folder"));
}

TEST_F(ColorFileTest, AReadOnlyFileOrFolderIsReportedAndTheFileKeepsItsBytes)
{
    struct Case {
        const char *name;
        QFile::Permissions folder;
    };
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                   QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                   QFile::ExeOther;
    const QFile::Permissions readOnly = all & ~QFile::Permissions(QFile::WriteOwner);
    const Case cases[] = {{"read-only file", all}, {"read-only file and folder", readOnly}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ReachableTemporaryDir dir;
        const QString file = copyInto(dir.path(), dataFile(Shuffled));
        ColorTable table = ColorFile::load(file);
        table(1) = rec("0", "0", "0", "000000", "000000");
        const QByteArray before = readBytes(file);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QFile::setPermissions(dir.path(), c.folder);

        const std::optional<QString> message =
            failureWithoutRoot(file, [&] { ColorFile::overwrite(file, table); });
        QFile::setPermissions(dir.path(), all);
        if (!message)
            GTEST_SKIP() << "no process without root permissions could be had";
        // The failure's plain description: a write of the file, refused.
        EXPECT_TRUE(message->startsWith(QStringLiteral("write ") + file))
            << message->toStdString();
        EXPECT_TRUE(message->contains(QStringLiteral(" errno "))) << message->toStdString();
        EXPECT_EQ(readBytes(file), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}
