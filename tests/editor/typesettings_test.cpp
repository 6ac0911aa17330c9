/*
 * Holds TypeSettings to the way the outside editor reads and writes the types of its sakura.ini. A
 * test builds the bytes with settingsFile() or copies a data file into a temporary folder, calls
 * TypeSettings on it, and compares the names, colours, failure or raw bytes that come back. Writes
 * are judged line by line: the item keys must take the table's values while the other lines keep
 * their bytes, line ends included. A refused write must leave the file as it was. No test uses
 * files left by another, so their order does not matter.
 */
#include "editor/editordefaults.h"
#include "editor/editorfileerror.h"
#include "editor/editorprofile.h"
#include "editor/typesettings.h"
#include "model/colortext.h"
#include "realfixtures.h"
#include "testfiles.h"
#include "unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pigmara;

using namespace TestFiles;

namespace
{

// Its types 0 to 4 have names of their own, type 5 has no section, and type 7 has a section
// without a name or item keys. The tests below rely on these gaps.
const QString FiveTypes = QStringLiteral("five-types-sjis.ini");

// The first colour is made from the item's number and the third field alternates between 1 and 0,
// so a value written under another item's key shows up in a comparison.
ColorTable distinctTable()
{
    // Items are numbered from 1, not 0, so the loops over a table run from 1 up to and including
    // ColorItems::Count.
    ColorTable table;
    for (int n = 1; n <= ColorItems::Count; ++n)
        table(n) = {QStringLiteral("1"), QStringLiteral("0"), QString::number(n % 2),
                    ColorText::colorText(quint32(n)), QStringLiteral("fffbf0")};
    return table;
}

// Turns the exception into a value the test can inspect. Only EditorFileError is caught: a
// RangeError or another exception passes through and fails the test, and nullopt means the names
// were read.
std::optional<EditorFileError> namesFailure(const QString &path)
{
    try {
        TypeSettings::typeNames(path);
    } catch (const EditorFileError &e) {
        return e;
    }
    return std::nullopt;
}

// The same for a write: nullopt means writeType() returned normally, and an exception of another
// type is not mistaken for a file failure.
std::optional<EditorFileError> writeFailure(const QString &path, int t, const ColorTable &table)
{
    try {
        TypeSettings::writeType(path, t, table);
    } catch (const EditorFileError &e) {
        return e;
    }
    return std::nullopt;
}

// The lines of bytes between the header of section and the next header.
QList<QByteArray> sectionLines(const QByteArray &bytes, const QByteArray &section)
{
    // Blank lines before the next header belong to the result, so an expected list for a
    // settingsFile() section ends with "\r\n". The header itself is left out.
    QList<QByteArray> result;
    bool in = false;
    for (const QByteArray &line : lines(bytes)) {
        // Each line that starts with '[' decides anew whether the lines after it are collected.
        // The header is trimmed to drop its line end, so here, unlike in the editor, "[Types(6)] "
        // would match too.
        if (line.startsWith('['))
            in = line.trimmed() == "[" + section + "]";
        else if (in)
            result.append(line);
    }
    return result;
}

// True for a line such as "C[TXT]=1,0,…" whose code ColorItems knows. That includes codes numbered
// above ColorItems::Count, such as CAR, which a write leaves alone.
bool isItemKeyLine(const QByteArray &line)
{
    // In "C[TXT]=…" the '=' is at 6, so mid(2, 3) gives "TXT". The test for eq > 0 comes first
    // because at(eq - 1) needs a character before the '='.
    const qsizetype eq = line.indexOf('=');
    return eq > 0 && ColorItems::numberOfCode(QString::fromLatin1(line.mid(2, eq - 3))) != 0 &&
           line.startsWith("C[") && line.at(eq - 1) == ']';
}

// A sakura.ini in the editor's 2.x form: an [Other] section (with countLine when it is not
// empty), then the sections Types(0) … Types(sections - 1), each named "型n".
QByteArray settingsFile(const QByteArray &countLine, int sections)
{
    // The text begins with a UTF-8 byte order mark and uses CRLF throughout, so the names are
    // UTF-8 and an altered line end shows in a byte comparison.
    QByteArray bytes = "\xEF\xBB\xBF; sakura.ini \xE3\x83\x86\r\n\r\n[Other]\r\n";
    // An empty countLine leaves the key out altogether. A key with an empty value is another case
    // and is asked for with "nTypesCount=".
    if (!countLine.isEmpty())
        bytes += countLine + "\r\n";
    bytes += "szVersion=2.4.2.6048\r\n\r\n";
    // Each section has one item key, C[TXT], followed by id and szTypeName and closed by a blank
    // line. A write therefore replaces one item line and adds the others.
    for (int t = 0; t < sections; ++t) {
        const QByteArray n = QByteArray::number(t);
        bytes += "[Types(" + n + ")]\r\nC[TXT]=1,0,000000,f0fbff,0\r\nid=" + n +
                 "\r\nszTypeName=\xE5\x9E\x8B" + n + "\r\n\r\n";
    }
    return bytes;
}

QStringList namesUpTo(int count)
{
    // These are the names settingsFile() gives its sections, so the list is what a file with count
    // sections must yield when no name is missing.
    QStringList names;
    for (int t = 0; t < count; ++t)
        names << QStringLiteral("型%1").arg(t);
    return names;
}

} // namespace

// The editor's own names of its types 0 to 16, and from 17 on "設定" and the number.
QString editorsName(int t)
{
    // The names are spelled out here, so a wrong one in the program's own list shows. The array
    // has 17 entries, index 0 to 16, and t must not be negative.
    static const char *const builtIn[] = {
        "基本",           "テキスト",    "C/C++",      "HTML",   "PL/SQL",
        "COBOL",          "Java",        "アセンブラ", "AWK",    "MS-DOSバッチファイル",
        "Pascal",         "TeX",         "Perl",       "Python", "Visual Basic",
        "リッチテキスト", "設定ファイル"};
    return t < 17 ? QString::fromUtf8(builtIn[t]) : QStringLiteral("設定%1").arg(t);
}

// The count line and the number of sections vary separately, because the count alone decides how
// many types are listed. The sections only decide where each name comes from.
TEST(TypeSettings, ListsTheTypesTheEditorReadsFromTheCountOr30)
{
    const struct {
        const char *what;
        QByteArray countLine;
        int sections;
        int listed;
    } cases[] = {
        {"2.x with its count, no phantom types", "nTypesCount=17", 20, 17},
        {"2.x at the largest count", "nTypesCount=60", 60, 60},
        {"a count the file lacks sections for", "nTypesCount=25", 20, 25},
        {"a count of 0 is 1", "nTypesCount=0", 20, 1},
        {"a negative count is 1", "nTypesCount=-3", 20, 1},
        {"a count above 60 is 60", "nTypesCount=61", 60, 60},
        {"a huge count is 60", "nTypesCount=99999999999999999999", 60, 60},
        {"a count that is no number is 1", "nTypesCount=many", 20, 1},
        {"an empty count is 1", "nTypesCount=", 20, 1},
        {"the digits a count starts with", "nTypesCount=17types", 20, 17},
        {"blanks before the count's digits", "nTypesCount= 17 ", 20, 17},
        // The editor reads its keys exactly: these are not its count.
        {"blanks around the key", "nTypesCount = 17", 20, 30},
        {"the key in another case", "ntypescount=17", 20, 30},
        // Without a count the editor has 30 types, whatever sections the file holds.
        {"1.6.3 and 2.0 without a count", "", 30, 30},
        {"17 sections without a count", "", 17, 30},
        {"few sections", "", 5, 30},
        {"no editor reads past 30 without a count", "", 40, 30},
    };
    // Each case is checked twice on one parsed document: the bare count first, then the full list
    // of names, which must have exactly that length.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const IniDocument document = IniDocument::fromBytes(settingsFile(c.countLine, c.sections));
        EXPECT_EQ(TypeSettings::typeCount(document), c.listed);
        // With a count of 25 and 20 sections, the first 20 names come from the file and 20 to 24
        // from editorsName(). With 20 sections and a count of 17, the last three sections are not
        // listed.
        QStringList expected = namesUpTo(std::min(c.listed, c.sections));
        while (expected.size() < c.listed)
            expected << editorsName(int(expected.size())); // a type the file has no section of
        EXPECT_EQ(TypeSettings::typeNames(document), expected);
    }
}

// Five types lose their name in five different ways: no name key, a renamed section, a section in
// another case, a blank after the header and a blank after the key.
TEST(TypeSettings, ATypeTheFileNamesNoneOfHasTheEditorsNameForIt)
{
    QByteArray bytes = settingsFile("nTypesCount=30", 30);
    // The literal is split because a hex escape takes in all hex digits that follow it, so "\x8B3"
    // would be read as one escape. The match hits type 3 alone: in 13 and 23 another digit stands
    // between the name's first character and the 3.
    bytes.replace("szTypeName=\xE5\x9E\x8B"
                  "3\r\n",
                  "");
    // The count still says 30, so type 29 stays in the list although no section bears its number.
    bytes.replace("[Types(29)]", "[Types(x)]");
    bytes.replace("[Types(20)]", "[types(20)]");
    bytes.replace("[Types(21)]", "[Types(21)] ");
    bytes.replace("szTypeName=\xE5\x9E\x8B"
                  "22\r\n",
                  "szTypeName =\xE5\x9E\x8B"
                  "22\r\n");
    const IniDocument document = IniDocument::fromBytes(bytes);
    QStringList expected = namesUpTo(30);
    // "[types(20)]" is a section of another name; "[Types(21)] " is no section line at all, so
    // its keys are those of the section before it, "types(20)"; "szTypeName " is not the key.
    for (int t : {3, 20, 21, 22, 29})
        expected[t] = editorsName(t);
    EXPECT_EQ(TypeSettings::typeNames(document), expected);
    // Without the count the editor takes 30 types, the same number as before, so the expected
    // names hold for both forms of the file.
    bytes.replace("nTypesCount=30\r\n", "");
    EXPECT_EQ(TypeSettings::typeNames(IniDocument::fromBytes(bytes)), expected);
}

// Type 25 exists here only because a file without a count has 30 types. A limit of twenty would
// refuse the write or leave the type out.
TEST(TypeSettings, WritesIntoATypeBeyondTheTwentyOfThe1xLine)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sakura.ini"));
    const QByteArray before = settingsFile("", 30);
    writeBytes(file, before);
    // Checked before the write, so that a wrong reading of the file is not taken for damage done
    // by writeType().
    ASSERT_EQ(TypeSettings::typeNames(file), namesUpTo(30));
    const ColorTable table = distinctTable();
    TypeSettings::writeType(file, 25, table);
    const QByteArray after = readBytes(file);
    // C[TXT] replaced where it stands, the other item keys after the section's last key.
    QList<QByteArray> expected{"C[TXT]=" + ColorText::joinValue(table(1)).toLatin1() + "\r\n",
                               "id=25\r\n",
                               "szTypeName=\xE5\x9E\x8B"
                               "25\r\n"};
    // Items from 2 on have no line in the section yet. They must be added in the order of their
    // numbers, after szTypeName.
    for (int n = 2; n <= ColorItems::Count; ++n)
        expected << ColorItems::key(n).toLatin1() + '=' +
                        ColorText::joinValue(table(n)).toLatin1() + "\r\n";
    // The blank line that parted this section from the next stays last, so the new keys go before
    // it and not after it.
    expected << "\r\n";
    EXPECT_EQ(sectionLines(after, "Types(25)"), expected);
    // Cuts out everything from the header of type 25 up to the header of type 26. What is left
    // must be equal byte for byte before and after.
    const auto outside = [](const QByteArray &bytes) {
        return bytes.left(bytes.indexOf("[Types(25)]")) + bytes.mid(bytes.indexOf("[Types(26)]"));
    };
    EXPECT_EQ(outside(after), outside(before));
    EXPECT_EQ(TypeSettings::typeNames(file), namesUpTo(30));
}

// The file gives five names and the editor's own fill the list from 5 to 29. Type 4 is named
// "設定ファイル" by the file although the editor's own name for 4 is another, so the file's name wins.
TEST(TypeSettings, ListsThirtyNamesInTheFilesEncodingTheEditorsOwnWhereThereIsNone)
{
    const QStringList names = TypeSettings::typeNames(dataFile(FiveTypes));
    QStringList expected{QStringLiteral("基本"), QStringLiteral("テキスト"),
                         QStringLiteral("C/C++"), QStringLiteral("HTML"),
                         QStringLiteral("設定ファイル")};
    while (expected.size() < TypeSettings::MostUncounted)
        expected << editorsName(int(expected.size()));
    EXPECT_EQ(names, expected);
}

// The failure must name the path as it was passed in, so that the message can show the user which
// file was meant.
TEST(TypeSettings, AFileThatCannotBeReadIsAFailureWithItsPath)
{
    QTemporaryDir dir;
    writeBytes(dir.filePath(QStringLiteral("plain")), "not a folder");
    // Three ways to fail: a file that does not exist, a path that goes through a plain file as if
    // it were a folder, and a folder in place of a file.
    const QString paths[] = {dir.filePath(QStringLiteral("sakura.ini")),
                             dir.filePath(QStringLiteral("plain/sakura.ini")), dir.path()};
    for (const QString &path : paths) {
        SCOPED_TRACE(path.toStdString());
        const std::optional<EditorFileError> failure = namesFailure(path);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->command(), Failure::Command::ListTypes) << failure->what();
        EXPECT_EQ(failure->step(), Failure::Step::Read) << failure->what();
        EXPECT_EQ(failure->path(), path) << failure->what();
    }
}

// The section already holds some item keys and a C[CAR] line, so this write both replaces lines
// and adds them. The section is compared in two parts, because the added keys shift the positions
// of lines.
TEST(TypeSettings, WritesTheItemKeysIntoOneTypeAndLeavesEveryOtherLineAlone)
{
    QTemporaryDir dir;
    const QString file = copyInto(dir.path(), dataFile(FiveTypes));
    const QByteArray before = readBytes(file);
    const ColorTable table = distinctTable();
    TypeSettings::writeType(file, 3, table);
    const QByteArray after = readBytes(file);

    // Types(3): its other keys stay as they were, each item key is there once with its value.
    QList<QByteArray> others;
    // Each key has a list of lines and not a single one, so a key that was written a second time,
    // with the old line left in place, gives two entries and fails.
    QMap<QByteArray, QList<QByteArray>> items;
    for (const QByteArray &line : sectionLines(after, "Types(3)")) {
        if (isItemKeyLine(line))
            items[line.left(line.indexOf('='))].append(line);
        else
            others.append(line);
    }
    // The order of these lines counts as well: the lists are compared element by element, so a
    // moved line fails like a changed one.
    QList<QByteArray> otherBefore;
    for (const QByteArray &line : sectionLines(before, "Types(3)")) {
        if (!isItemKeyLine(line))
            otherBefore.append(line);
    }
    EXPECT_EQ(others, otherBefore);
    // An ASSERT, because the loop below looks up items[key], which would add an empty entry for a
    // missing key and hide the wrong size.
    ASSERT_EQ(items.size(), ColorItems::Count + 1); // and the type's own C[CAR], kept
    for (int n = 1; n <= ColorItems::Count; ++n) {
        const QByteArray key = ColorItems::key(n).toLatin1();
        EXPECT_EQ(items[key],
                  QList<QByteArray>{key + "=" + table.valueText(n).toLatin1() + "\r\n"});
    }
    // Everything outside Types(3) keeps its bytes.
    const auto outside = [](const QByteArray &bytes) {
        // This relies on the data file having Types(4) after Types(3). The part between the two
        // headers is dropped and the rest joined.
        const qsizetype start = bytes.indexOf("[Types(3)]");
        const qsizetype end = bytes.indexOf("[Types(4)]");
        return bytes.left(start) + bytes.mid(end);
    };
    EXPECT_EQ(outside(after), outside(before));
    // The names are read back from the changed file and from the untouched original, which also
    // shows that the text is still in an encoding the reader recognises.
    EXPECT_EQ(TypeSettings::typeNames(file), TypeSettings::typeNames(dataFile(FiveTypes)));
}

// A settings file belongs to the editor, so a missing one is reported and not created.
TEST(TypeSettings, NeverMakesANewSettingsFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sakura.ini"));
    const std::optional<EditorFileError> failure = writeFailure(file, 0, distinctTable());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->command(), Failure::Command::WriteSettings) << failure->what();
    EXPECT_EQ(failure->code(), FailureReason::Code::FileNotFound) << failure->what();
    EXPECT_EQ(failure->path(), file) << failure->what();
    EXPECT_FALSE(QFileInfo::exists(file));
    // The folder must be empty too: a temporary file left over from the attempt would fail here
    // even though sakura.ini itself is absent.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// Types count from 0, so with a MaxCount of 60 the last valid number is 59. The two values tried
// are the nearest ones outside that range.
TEST(TypeSettings, TypeNumbersOutsideZeroToFiftyNineAreRefused)
{
    QTemporaryDir dir;
    const QString file = copyInto(dir.path(), dataFile(FiveTypes));
    const QByteArray before = readBytes(file);
    for (int t : {-1, 60}) {
        try {
            TypeSettings::writeType(file, t, distinctTable());
            // ADD_FAILURE records the failure and goes on, so the second number is still tried
            // when the first was wrongly accepted.
            ADD_FAILURE() << "wrote type " << t;
        } catch (const RangeError &e) {
            EXPECT_EQ(e.code(), FailureReason::Code::TypeOutOfRange);
            // The reason carries the refused number and the limit as numbers, from which a message
            // can be worded in either language.
            EXPECT_EQ(e.reason().number, t);
            EXPECT_EQ(e.reason().limit, TypeSettings::MaxCount);
        }
    }
    EXPECT_EQ(readBytes(file), before);
}

// The write runs without root permissions, since root may write to read-only files and the refusal
// could then not be seen.
TEST(TypeSettings, AReadOnlyFileOrFolderIsReportedAndTheFileKeepsItsBytes)
{
    // Others need read and execute on the folder, because the child process runs as a different
    // user and must still reach the file inside.
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                   QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                   QFile::ExeOther;
    const QFile::Permissions readOnly = all & ~QFile::Permissions(QFile::WriteOwner);
    // The first round is the less obvious one: in a writable folder a file can be replaced by
    // renaming another over it, even when the file itself is read-only. The write must be refused
    // all the same.
    for (QFile::Permissions folder : {all, readOnly}) {
        SCOPED_TRACE(folder == all ? "read-only file" : "read-only file and folder");
        ReachableTemporaryDir dir;
        const QString file = copyInto(dir.path(), dataFile(FiveTypes));
        const QByteArray before = readBytes(file);
        // The permissions are taken away after copyInto() and readBytes(), which need to write and
        // read the file first.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QFile::setPermissions(dir.path(), folder);

        const ColorTable table = distinctTable();
        const std::optional<QString> message =
            failureWithoutRoot(file, [&] { TypeSettings::writeType(file, 3, table); });
        // The folder is made writable again before the skip or an assertion can leave the test, as
        // a read-only folder would keep the temporary files from being deleted.
        QFile::setPermissions(dir.path(), all);
        // nullopt means the work was never tried. A write that succeeded gives an empty text,
        // which is not skipped but fails the check of the message's start.
        if (!message)
            GTEST_SKIP() << "no process without root permissions could be had";
        // The failure's plain description: a write of the file, refused.
        EXPECT_TRUE(message->startsWith(QStringLiteral("write ") + file))
            << message->toStdString();
        EXPECT_TRUE(message->contains(
            QStringLiteral(" in command %1").arg(int(Failure::Command::WriteSettings))))
            << message->toStdString();
        EXPECT_EQ(readBytes(file), before);
        // One entry means that only the copied file is there. Hidden files are counted as well, so
        // a leftover temporary file with a leading dot is noticed.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

// All types at once, on the editor's own 17-type file: exactly our 35 lines change in each type,
// in place, and every other line keeps its bytes.
TEST(TypeSettings, AllTypesChangeExactlyTheirItemLinesInOneWrite)
{
    SKIP_WITHOUT_REAL_FIXTURES();
    QTemporaryDir dir;
    const QString file =
        copyInto(dir.path(),
                 realFile(QStringLiteral("sakura2x-v2.4.2-sakura-ini-17types-utf8bom-crlf.ini")));
    const QByteArray before = readBytes(file);
    // The background is set to a colour that the file does not contain, so each item line must
    // differ from its old text. A line that happened to hold the new value already would not be
    // counted as changed.
    ColorTable table = distinctTable();
    for (int n = 1; n <= ColorItems::Count; ++n)
        table(n).BackColor = QStringLiteral("a1b2c3"); // a colour the file has nowhere
    ASSERT_FALSE(before.contains("a1b2c3"));
    TypeSettings::writeAllTypes(file, 17, table);

    const QList<QByteArray> old = lines(before);
    const QList<QByteArray> now = lines(readBytes(file));
    // Equal line counts let the loop compare line i with line i. A single added or lost line would
    // shift everything after it.
    ASSERT_EQ(now.size(), old.size());
    QMap<QByteArray, int> changedIn; // section header → lines changed under it
    QByteArray section;
    for (qsizetype i = 0; i < old.size(); ++i) {
        // A header sets the section for the lines after it. It is trimmed so that the map's keys
        // carry no line end.
        if (old[i].startsWith('['))
            section = old[i].trimmed();
        if (now[i] == old[i])
            continue;
        ++changedIn[section];
        EXPECT_TRUE(isItemKeyLine(old[i])) << old[i].toStdString();
        const QByteArray key = old[i].left(old[i].indexOf('='));
        // For the key "C[TXT]", 6 characters long, mid(2, 3) gives "TXT". The new line must hold
        // the table's value for that very item.
        const int n = ColorItems::numberOfCode(QString::fromLatin1(key.mid(2, key.size() - 3)));
        EXPECT_EQ(now[i], key + "=" + ColorText::joinValue(table(n)).toLatin1() + "\r\n");
    }
    // Exactly 17 keys in the map, together with the lookups below, show that no line outside the
    // 17 type sections changed.
    ASSERT_EQ(changedIn.size(), 17);
    for (int t = 0; t < 17; ++t)
        EXPECT_EQ(changedIn.value("[Types(" + QByteArray::number(t) + ")]"), ColorItems::Count)
            << t;
}

// A file from before 2.1.1 has 30 types in the editor, whatever sections it holds: a write into
// every type listed reaches all 30, adding the sections the file lacks, and a section the
// editor does not read as a type's ("[types(5)]", "[Types(6)] ") keeps its lines as they are.
TEST(TypeSettings, AllTypesOfAFileWithoutACountReachAllThirty)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sakura.ini"));
    // Sections 0 to 16 exist, and the next two lines take 5 and 6 out of the editor's sight. The
    // write must therefore add 15 sections: 5, 6 and 17 to 29.
    QByteArray bytes = settingsFile("", 17);
    bytes.replace("[Types(5)]", "[types(5)]");
    bytes.replace("[Types(6)]", "[Types(6)] ");
    writeBytes(file, bytes);
    // The count is taken from the list of names, so this also checks that listing and writing
    // agree on how many types there are.
    const int count = int(TypeSettings::typeNames(file).size());
    ASSERT_EQ(count, 30);
    const ColorTable table = distinctTable();
    TypeSettings::writeAllTypes(file, count, table);
    const QByteArray after = readBytes(file);
    // The values are read back through EditorProfile by section and key, which covers the added
    // sections and the old ones alike.
    const EditorProfile profile(IniDocument::fromBytes(after));
    for (int t = 0; t < count; ++t) {
        for (int n = 1; n <= ColorItems::Count; ++n)
            EXPECT_EQ(profile.value(TypeSettings::section(t), ColorItems::key(n)),
                      table.valueText(n))
                << t << " " << n;
    }
    // The near sections' lines are where they were, unchanged.
    EXPECT_TRUE(after.contains("[types(5)]\r\nC[TXT]=1,0,000000,f0fbff,0\r\nid=5\r\n"));
    EXPECT_TRUE(after.contains("[Types(6)] \r\nC[TXT]=1,0,000000,f0fbff,0\r\nid=6\r\n"));
    // The sections the file lacks are added at its end, in type order.
    EXPECT_LT(after.indexOf("\r\n[Types(17)]\r\nC[TXT]="),
              after.indexOf("\r\n[Types(29)]\r\nC[TXT]="));
    // Together with the check above this fixes the order: the old section 16, then 17, then 29.
    EXPECT_GT(after.indexOf("\r\n[Types(17)]\r\n"), after.indexOf("[Types(16)]"));
    // Types 5 and 6 now have sections of their own, named by the editor as before.
    QStringList names = namesUpTo(17);
    // Their sections in the original file are still not read as types 5 and 6, so the names "型5"
    // and "型6" must not turn up here.
    names[5] = QStringLiteral("COBOL");
    names[6] = QStringLiteral("Java");
    for (int t = 17; t < 30; ++t)
        names << QStringLiteral("設定%1").arg(t);
    EXPECT_EQ(TypeSettings::typeNames(file), names);
}

// A count runs from 1 to 60, unlike a type number, which runs from 0 to 59. Thus 60 is valid as a
// count, and 0 and 61 are the nearest refused values.
TEST(TypeSettings, AllTypesRefuseABadCountOrAMissingFileAndWriteNothing)
{
    QTemporaryDir dir;
    const QString file = copyInto(dir.path(), dataFile(FiveTypes));
    const QByteArray before = readBytes(file);
    for (int count : {0, 61}) {
        try {
            TypeSettings::writeAllTypes(file, count, distinctTable());
            ADD_FAILURE() << "wrote " << count << " types";
        } catch (const RangeError &e) {
            EXPECT_EQ(e.code(), FailureReason::Code::TypeCountOutOfRange);
            EXPECT_EQ(e.reason().number, count);
        }
    }
    EXPECT_EQ(readBytes(file), before);

    const QString missing = dir.filePath(QStringLiteral("none.ini"));
    try {
        // 20 is a valid count, so the missing file is the one reason left for a refusal.
        TypeSettings::writeAllTypes(missing, 20, distinctTable());
        FAIL() << "a settings file was made";
    } catch (const EditorFileError &e) {
        EXPECT_EQ(e.path(), missing) << e.what();
        EXPECT_EQ(e.code(), FailureReason::Code::FileNotFound) << e.what();
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// A type's colours are read as a colour file's: the items it has are present, the rest absent;
// what the editor reads other than written is said, and only a type without items is refused.
TEST(TypeSettings, ReadsATypesColoursAsAColourFilesAre)
{
    QTemporaryDir dir;
    const QString file = copyInto(dir.path(), dataFile(FiveTypes));
    const ColorTable html = TypeSettings::readColors(file, 3);
    // absentCount() looks at items 1 to ColorItems::Count. TXT and CMT are present there, which
    // leaves 33 of 35; CAR has a higher number and does not count.
    EXPECT_EQ(html.absentCount(), ColorItems::Count - 2); // of the first list
    EXPECT_TRUE(html.isPresent(ColorItems::numberOfCode(QStringLiteral("CAR"))));
    const struct {
        const char *code;
        const char *value;
    } present[] = {{"TXT", "1,0,000000,fffbf0,0"}, {"CMT", "1,0,008000,f0fbff,0"}};
    for (const auto &p : present) {
        const int n = ColorItems::numberOfCode(QString::fromLatin1(p.code));
        EXPECT_TRUE(html.isPresent(n)) << p.code;
        EXPECT_EQ(ColorText::joinValue(html(n)), QString::fromLatin1(p.value)) << p.code;
    }

    const QByteArray before = readBytes(file);
    try {
        TypeSettings::readColors(file, 7); // Types(7) holds only szTypeExts
        ADD_FAILURE() << "read a type without items";
    } catch (const EditorFileError &e) {
        EXPECT_EQ(e.command(), Failure::Command::LoadTypeColors);
        EXPECT_EQ(e.code(), FailureReason::Code::ItemsDamaged);
        EXPECT_EQ(e.path(), file);
        EXPECT_EQ(e.reason().number, 7);
        EXPECT_EQ(e.reason().name, QStringLiteral("アセンブラ")); // the editor's own name of 7
        // When no item can be found, all of the first list are reported as damaged, not just the
        // first one missed.
        EXPECT_EQ(e.reason().items.size(), ColorItems::Count);
    }
    // A type the file holds no section of (5), or only one of another case, is no damage: the
    // editor gives it its defaults.
    for (const auto &[bytes, t] : {std::pair{before, 5}, std::pair{QByteArray("[types(3)]\r\n"
                                                                              "C[TXT]=1,0,000000,"
                                                                              "ffffff,0\r\n"),
                                                                   3}}) {
        SCOPED_TRACE(t);
        // The file is overwritten for each round: first with the original bytes, in which type 5
        // has no section, then with a file whose one section is "[types(3)]".
        writeBytes(file, bytes);
        try {
            TypeSettings::readColors(file, t);
            ADD_FAILURE() << "read a type without its section";
        } catch (const EditorFileError &e) {
            EXPECT_EQ(e.command(), Failure::Command::LoadTypeColors);
            EXPECT_EQ(e.code(), FailureReason::Code::TypeSectionMissing);
            EXPECT_EQ(e.path(), file);
            EXPECT_EQ(e.reason().number, t);
            EXPECT_EQ(e.reason().name, EditorDefaults::typeName(t));
            EXPECT_EQ(e.reason().limit, EditorDefaults::BuiltInTypeCount);
            EXPECT_TRUE(e.reason().items.isEmpty());
        }
        // Reading must not add the missing section or change the file in some other way.
        EXPECT_EQ(readBytes(file), bytes);
    }
    // Puts the original back, because the loop's last round left the small one-section file in
    // place.
    writeBytes(file, before);

    QByteArray damaged = before;
    // Two hex digits of the font colour are spoiled. The value is still read, as far as it goes,
    // and is therefore noted rather than refused.
    damaged.replace("C[CMT]=1,0,008000,f0fbff,0", "C[CMT]=1,0,0080zz,f0fbff,0");
    writeBytes(file, damaged);
    const ColorSection::Read read = TypeSettings::openColors(file, 3);
    ASSERT_EQ(read.readOtherwise.size(), 1);
    EXPECT_EQ(read.readOtherwise[0].item, 17);
    EXPECT_EQ(read.readOtherwise[0].value, QStringLiteral("1,0,0080zz,f0fbff,0"));
    EXPECT_EQ(read.readOtherwise[0].reading.unreadable, QStringLiteral("zz,f0fbff,0"));
    // Reading stops at the first "z": the digits "0080" count as the number 80 in hex, giving
    // 000080, and the fields after it become zero. The flags before it, 1 and 0, are kept.
    EXPECT_EQ(ColorText::joinValue(read.table(17)), QStringLiteral("1,0,000080,000000,0"));
    EXPECT_EQ(readBytes(file), damaged);

    // The number is checked like that of a write: 60 is one past the last type and gives a
    // RangeError, not a file failure.
    EXPECT_THROW(TypeSettings::readColors(file, 60), RangeError);
    const QString missing = dir.filePath(QStringLiteral("none.ini"));
    try {
        TypeSettings::readColors(missing, 0);
        FAIL() << "read a missing file";
    } catch (const EditorFileError &e) {
        EXPECT_EQ(e.command(), Failure::Command::LoadTypeColors) << e.what();
        EXPECT_EQ(e.path(), missing) << e.what();
        EXPECT_EQ(e.code(), FailureReason::Code::FileNotFound) << e.what();
    }
}
