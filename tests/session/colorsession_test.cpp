// The session's commands, with no widgets: what each does to the colours, their baseline and
// source, and to the files.
#include "editor/changedwrite.h"
#include "editor/editorfileerror.h"
#include "editor/lostfile.h"
#include "model/coloritems.h"
#include "model/failure.h"
#include "platform/writefault.h"
#include "session/colorsession.h"
#include "sessionfiles.h"
#include "testfiles.h"
#include "testtext.h"
#include "unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

using namespace pigmara;

using namespace TestFiles;

namespace
{

class ColorSessionTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    ColorSession session;

    QString path(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }

    // Writes bytes into name and opens it as the session's colour file.
    QString open(const char *name, const QByteArray &bytes = colorFile())
    {
        const QString file = path(name);
        writeBytes(file, bytes);
        session.take(ColorSession::readColorFile(file));
        return file;
    }
};

} // namespace

// A theme of any kind, told by its content: its colours as a change with no baseline, its name
// for the title, its reading notes; a theme that cannot be used changes nothing.
TEST_F(ColorSessionTest, AThemeOfAnyKindComesWithItsNameAndReadingNotes)
{
    QByteArray base16 = "scheme: \"Bench Scheme\"\n";
    for (int n = 0; n < 16; ++n)
        base16 += "base0" + QByteArray::number(n, 16).toUpper() + ": \"" +
                  (n == 0xD ? QByteArray("202050")
                   : n == 5 ? QByteArray("ffffff")
                            : QByteArray("000000")) +
                  "\"\n";
    writeBytes(path("scheme.yaml"), base16);
    const LoadedColors loaded = ColorSession::readVsCodeTheme(path("scheme.yaml"));
    EXPECT_EQ(loaded.source, ColorSource::vsCodeTheme(path("scheme.yaml"), s("Bench Scheme")));
    EXPECT_EQ(loaded.table(ColorItems::numberOfCode(u"TXT")).FontColor, s("ffffff"));
    ASSERT_FALSE(loaded.lowContrast.isEmpty()); // the bookmark: black on dark blue
    EXPECT_EQ(loaded.lowContrast.first().item, s("MRK"));
    session.take(loaded);
    EXPECT_TRUE(session.hasUnwrittenEdits());

    writeBytes(path("bad.tmTheme"), "<?xml version=\"1.0\"?>\n<plist><dict>\n</plist>\n");
    EXPECT_THROW(ColorSession::readVsCodeTheme(path("bad.tmTheme")), EditorFileError);
    EXPECT_EQ(session.source(), loaded.source);
}

TEST_F(ColorSessionTest, NothingBeforeTheFirstLoad)
{
    EXPECT_FALSE(session.hasColors());
    EXPECT_EQ(session.source(), ColorSource::none());
    EXPECT_FALSE(session.hasUnwrittenEdits());
    EXPECT_FALSE(session.overwrite().written);
}

TEST_F(ColorSessionTest, OpeningTakesTheColoursAsTheirBaselineAndADamagedFileChangesNothing)
{
    const QString file = open("a.col");
    EXPECT_TRUE(session.hasColors());
    EXPECT_EQ(session.source(), ColorSource::colorFile(file));
    EXPECT_EQ(session.colors()(7), rec("1", "0", "0", "000000", "ffffff"));
    EXPECT_FALSE(session.hasUnwrittenEdits());

    session.store(7, rec("1", "1", "0", "000000", "ffffff"), ColorSession::Store::AddsAbsentItem);
    writeBytes(path("bad.col"), "[SakuraColor]\r\nC[ZZZ]=1,0,000000,ffffff,0\r\n"); // no item
    EXPECT_THROW(ColorSession::readColorFile(path("bad.col")), EditorFileError);
    EXPECT_EQ(session.source(), ColorSource::colorFile(file));
    EXPECT_EQ(session.colors()(7).Hutoji, s("1"));
    EXPECT_TRUE(session.hasUnwrittenEdits());
}

TEST_F(ColorSessionTest, StoreMakesAnAbsentItemPresentAsAsked)
{
    using Store = ColorSession::Store;
    struct Case {
        Store how;
        bool edited;
        bool present;
    };
    const Case cases[] = {{Store::KeepsUneditedAbsent, false, false},
                          {Store::KeepsUneditedAbsent, true, true},
                          {Store::AddsAbsentItem, false, true}};
    for (const Case &c : cases) {
        open("part.col", colorFile(1, 34)); // item 35 is absent, in the editor's default
        ASSERT_FALSE(session.colors().isPresent(35));
        ColorRec record = session.colors()(35);
        if (c.edited)
            record.Kasen = record.Kasen == s("1") ? s("0") : s("1");
        session.store(35, record, c.how);
        EXPECT_EQ(session.colors().isPresent(35), c.present);
        EXPECT_EQ(session.hasUnwrittenEdits(), c.present);
    }
}

TEST_F(ColorSessionTest, StoreOutsideTheItemsChangesNothingAndANonColourIsStoredAndReported)
{
    open("a.col");
    const ColorTable before = session.colors();
    for (const int n : {0, 58, -1})
        EXPECT_THROW(
            session.store(n, rec("0", "0", "0", "", ""), ColorSession::Store::AddsAbsentItem),
            RangeError);
    EXPECT_EQ(session.colors()(1), before(1));
    EXPECT_FALSE(session.hasUnwrittenEdits());

    // As the label's drawing finds it: every field is stored, then the colour is refused.
    EXPECT_THROW(session.store(3, rec("1", "1", "0", "zzzzzz", "ffffff"),
                               ColorSession::Store::AddsAbsentItem),
                 TypeError);
    EXPECT_EQ(session.colors()(3), rec("1", "1", "0", "zzzzzz", "ffffff"));
}

TEST_F(ColorSessionTest, UnifyGivesEveryListedItemTheColourAndStopsAtOneThatIsNoColour)
{
    // 31 to 35 absent, of the later items only 40 present
    open("part.col",
         colorFile(1, 30) + ColorItems::key(40).toLatin1() + "=1,0,000000,ffffff,0\r\n");
    session.unify(ColorSession::Field::BackColor, s("00ff00"));
    for (int n = 1; n <= ColorItems::AllCount; ++n) {
        const bool listed = n <= ColorItems::Count || n == 40;
        EXPECT_EQ(session.colors().isPresent(n), listed) << n;
        // Not UND (3) or NOT (40), whose background the editor does not use.
        EXPECT_EQ(session.colors()(n).BackColor == s("00ff00"),
                  listed && !ColorItems::ignored(n).back)
            << n;
    }

    EXPECT_THROW(
        session.store(10, rec("1", "0", "0", "000000", "qq"), ColorSession::Store::AddsAbsentItem),
        TypeError);
    EXPECT_THROW(session.unify(ColorSession::Field::FontColor, s("0000ff")), TypeError);
    for (int n = 1; n <= 30; ++n)
        EXPECT_EQ(session.colors()(n).FontColor, s(n <= 10 ? "0000ff" : "000000")) << n;
}

TEST_F(ColorSessionTest, AnEditIsWhatTheEditorWouldReadDifferently)
{
    open("a.col");
    using Store = ColorSession::Store;
    struct Case {
        ColorRec record;
        bool edit;
    };
    const Case cases[] = {
        {rec("1", "0", "0", "000000", "ffffff"), false},
        {rec("01", " 0", "0", "000000", "FFFFFF"), false}, // the same numbers and colours
        {rec("1", "0", "0", "", "ffffff"), false},         // "" is black
        {rec("1", "0", "1", "000000", "ffffff"), true},
        {rec("1", "0", "0", "000001", "ffffff"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.record.Disp.toStdString() + "," + c.record.FontColor.toStdString());
        // Not yet stored: the panel's record counts as an edit of the item it shows.
        EXPECT_EQ(session.hasUnwrittenEdits(4, c.record), c.edit);
        session.store(4, c.record, Store::KeepsUneditedAbsent);
        EXPECT_EQ(session.hasUnwrittenEdits(), c.edit);
        session.store(4, rec("1", "0", "0", "000000", "ffffff"), Store::KeepsUneditedAbsent);
    }
}

TEST_F(ColorSessionTest, OverwriteWritesTheEditedItemAndMakesItTheBaseline)
{
    const QString file = open("a.col");
    session.store(2, rec("0", "1", "1", "123456", "abcdef"), ColorSession::Store::AddsAbsentItem);
    ASSERT_TRUE(session.overwrite().written);
    const QList<QByteArray> written = lines(readBytes(file));
    const QList<QByteArray> before = lines(colorFile());
    ASSERT_EQ(written.size(), before.size());
    for (qsizetype i = 0; i < written.size(); ++i)
        EXPECT_EQ(written[i],
                  i == 2 ? ColorItems::key(2).toLatin1() + "=0,1,123456,abcdef,1\r\n" : before[i]);
    EXPECT_FALSE(session.hasUnwrittenEdits());
    EXPECT_EQ(session.baseline()(2), session.colors()(2));
}

TEST_F(ColorSessionTest, AFailedWriteLeavesSourceBaselineAndEditsAsTheyWere)
{
    const QString file = open("a.col");
    session.store(2, rec("0", "0", "0", "123456", "abcdef"), ColorSession::Store::AddsAbsentItem);
    // A folder that is a regular file: the write fails even for root.
    writeBytes(path("plain"), "x");
    EXPECT_THROW(session.saveAs(path("plain") + s("/b.col")), EditorFileError);
    EXPECT_EQ(session.source(), ColorSource::colorFile(file));
    EXPECT_TRUE(session.hasUnwrittenEdits());

    session.saveAs(path("b.col"));
    EXPECT_EQ(session.source(), ColorSource::colorFile(path("b.col")));
    EXPECT_FALSE(session.hasUnwrittenEdits());
    EXPECT_EQ(readBytes(file), colorFile()); // the first file as it was
}

// Each write says which command it ended, as data the window words: the write back into the
// file the colours came from as well as a write of the whole colours.
TEST_F(ColorSessionTest, AFailedWriteNamesItsCommandTheFileAndTheSystemsReason)
{
    const QString file = open("a.col");
    const QString ini = path("sakura.ini");
    writeBytes(ini, settingsFile());
    session.takeSettings(ini, ColorSession::readTypeNames(ini));
    session.store(2, rec("0", "0", "0", "123456", "abcdef"), ColorSession::Store::AddsAbsentItem);
    using Command = Failure::Command;
    const struct {
        const char *what;
        std::function<void()> write;
        Command command;
        QString path;
    } cases[] = {
        {"overwrite", [&] { session.overwrite(); }, Command::OverwriteColorFile, file},
        {"save as the same file", [&] { session.saveAs(file); }, Command::SaveColorFile, file},
        {"save as another", [&] { session.saveAs(path("b.col")); }, Command::SaveColorFile,
         path("b.col")},
        {"a type", [&] { session.writeType(1); }, Command::WriteSettings, ini},
        {"every type", [&] { session.writeAllTypes(); }, Command::WriteSettings, ini},
        {"the type of the colours",
         [&] {
             setWriteFault({});
             session.take(session.readType(1));
             session.store(3, rec("0", "1", "0", "111111", "222222"),
                           ColorSession::Store::AddsAbsentItem);
             setWriteFault([](WriteStep step) { return step == WriteStep::Commit ? EIO : 0; });
             session.writeType(1);
         },
         Command::WriteSettings, ini},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        setWriteFault([](WriteStep step) { return step == WriteStep::Commit ? EIO : 0; });
        try {
            c.write();
            ADD_FAILURE() << "written";
        } catch (const Failure &e) {
            EXPECT_EQ(e.command(), c.command) << e.what();
            EXPECT_EQ(e.step(), Failure::Step::Write) << e.what();
            EXPECT_EQ(e.path(), c.path) << e.what();
            EXPECT_EQ(e.reason().errorNumber, EIO) << e.what();
        }
        EXPECT_TRUE(session.hasUnwrittenEdits());
    }
    setWriteFault({});
}

TEST_F(ColorSessionTest, ATypesColoursComeFromAndGoBackIntoTheSettingsFile)
{
    const QString ini = path("sakura.ini");
    writeBytes(ini, settingsFile());
    const QStringList names = ColorSession::readTypeNames(ini);
    EXPECT_EQ(names, (QStringList{s("T0"), s("T1"), s("T2")}));
    session.takeSettings(ini, names);

    session.take(session.readType(1));
    EXPECT_EQ(session.source(), ColorSource::settingsType(ini, 1));
    EXPECT_FALSE(session.overwrite().written); // no colour file: the caller saves as
    session.store(5, rec("0", "1", "0", "111111", "222222"), ColorSession::Store::AddsAbsentItem);
    session.writeType(2);
    EXPECT_FALSE(session.hasUnwrittenEdits());
    EXPECT_EQ(session.readType(2).table(5), rec("0", "1", "0", "111111", "222222"));
    EXPECT_EQ(session.readType(0).table(5), rec("1", "0", "0", "000000", "ffffff"));

    session.writeAllTypes();
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(session.readType(t).table(5), rec("0", "1", "0", "111111", "222222")) << t;
}

namespace
{

// The three writes back into the place the colours came from, each after the same set-up.
enum class Back { Overwrite, SaveAsOntoItself, SaveAsOntoItsOtherLink, IntoItsType };

struct BackCase {
    Back back;
    const char *name;
};
const BackCase BackCases[] = {{Back::Overwrite, "overwrite"},
                              {Back::SaveAsOntoItself, "save as onto the file itself"},
                              {Back::SaveAsOntoItsOtherLink, "save as onto another hard link"},
                              {Back::IntoItsType, "direct write into its own type"}};

class WriteBackTest : public ColorSessionTest
{
protected:
    QString file;  // the colour file, or sakura.ini
    QString other; // another hard link of the colour file
    QString section;

    void load(Back back)
    {
        if (back == Back::IntoItsType) {
            file = path("sakura.ini");
            writeBytes(file, settingsFile());
            session.takeSettings(file, ColorSession::readTypeNames(file));
            session.take(session.readType(1));
            section = s("Types(1)");
        } else {
            file = open("a.col");
            section = s("SakuraColor");
        }
        if (back == Back::SaveAsOntoItsOtherLink) {
            other = path("b.col");
            ::unlink(QFile::encodeName(other).constData());
            ASSERT_TRUE(TestFiles::hardLink(file, other));
        }
    }
    WriteResult write(Back back, ColorSession::BothChanged how = ColorSession::BothChanged::Ask)
    {
        switch (back) {
        case Back::Overwrite:
            return session.overwrite(how);
        case Back::SaveAsOntoItself:
            return session.saveAs(file, how);
        case Back::SaveAsOntoItsOtherLink:
            return session.saveAs(other, how);
        case Back::IntoItsType:
            return session.writeType(1, how);
        }
        return {};
    }
    // What another program does: item n of the section gets value.
    void changeOutside(int n, const QByteArray &value)
    {
        QByteArray bytes = readBytes(file);
        const QByteArray key = ColorItems::key(n).toLatin1() + '=';
        const qsizetype at = bytes.indexOf(key, bytes.indexOf("[" + section.toLatin1() + "]"));
        ASSERT_GE(at, 0);
        const qsizetype end = bytes.indexOf("\r\n", at);
        bytes.replace(at + key.size(), end - at - key.size(), value);
        writeBytes(file, bytes);
    }
    ColorTable reread() const
    {
        return section == s("SakuraColor") ? ColorSession::readColorFile(file).table
                                           : session.readType(1).table;
    }
};

const int CMT = ColorItems::numberOfCode(QStringLiteral("CMT"));

} // namespace

// Another program changed C[CMT] while the colours were open here; item 2 was edited here. The
// write back keeps both, and the colours show what the file now holds.
TEST_F(WriteBackTest, KeepsWhatAnotherProgramChangedInTheItemsNotChangedHere)
{
    for (const BackCase &c : BackCases) {
        SCOPED_TRACE(c.name);
        load(c.back);
        changeOutside(CMT, "1,1,0000ff,ffffff,0 ;theirs");
        session.store(2, rec("0", "1", "1", "123456", "abcdef"),
                      ColorSession::Store::AddsAbsentItem);
        const WriteResult result = write(c.back);
        EXPECT_TRUE(result.written);
        EXPECT_TRUE(result.bothChanged.isEmpty());
        EXPECT_TRUE(readBytes(file).contains(ColorItems::key(CMT).toLatin1() +
                                             "=1,1,0000ff,ffffff,0 ;theirs\r\n"));
        const ColorTable now = reread();
        EXPECT_EQ(now(2), rec("0", "1", "1", "123456", "abcdef"));
        EXPECT_EQ(session.colors()(CMT), now(CMT)) << "the colours take their change";
        EXPECT_FALSE(session.hasUnwrittenEdits());

        // Their change is now what the file was last written with: ours goes over it freely.
        session.store(CMT, rec("1", "0", "0", "111111", "222222"),
                      ColorSession::Store::AddsAbsentItem);
        EXPECT_TRUE(write(c.back).written);
        EXPECT_EQ(reread()(CMT), rec("1", "0", "0", "111111", "222222"));
    }
}

// An item changed here and there: nothing is written until told to write ours; the same
// settings on both sides, or text the editor reads alike, is no disagreement.
TEST_F(WriteBackTest, AnItemChangedOnBothSidesHoldsTheWriteUntilToldToWriteOurs)
{
    for (const BackCase &c : BackCases) {
        SCOPED_TRACE(c.name);
        load(c.back);
        changeOutside(CMT, "1,1,0000ff,ffffff,0");
        changeOutside(4, "01,0,AABBCC,ffffff,0");
        session.store(CMT, rec("0", "0", "0", "00ff00", "ffffff"),
                      ColorSession::Store::AddsAbsentItem);
        session.store(4, rec("1", "0", "0", "aabbcc", "ffffff"),
                      ColorSession::Store::AddsAbsentItem);
        session.store(9, rec("1", "1", "0", "000000", "ffffff"),
                      ColorSession::Store::AddsAbsentItem);
        const QByteArray before = readBytes(file);
        const ColorTable colors = session.colors();

        const WriteResult held = write(c.back);
        EXPECT_FALSE(held.written);
        EXPECT_EQ(held.bothChanged, QList<int>{CMT});
        // Both settings, for the question: ours, and the file's now.
        EXPECT_EQ(held.bothSides, (QList<ChangedWrite::BothSides>{
                                      {CMT, rec("0", "0", "0", "00ff00", "ffffff"),
                                       rec("1", "1", "0", "0000ff", "ffffff"), true}}));
        EXPECT_EQ(readBytes(file), before);
        for (int n = 1; n <= ColorItems::AllCount; ++n)
            EXPECT_EQ(session.colors()(n), colors(n)) << n;
        EXPECT_TRUE(session.hasUnwrittenEdits());

        const WriteResult ours = write(c.back, ColorSession::BothChanged::WriteOurs);
        EXPECT_TRUE(ours.written);
        const ColorTable now = reread();
        EXPECT_EQ(now(CMT), rec("0", "0", "0", "00ff00", "ffffff"));
        EXPECT_EQ(now(9), rec("1", "1", "0", "000000", "ffffff"));
        EXPECT_FALSE(session.hasUnwrittenEdits());
    }
}

// The file took away an item edited here: the question shows it gone there.
TEST_F(WriteBackTest, AnItemEditedHereThatTheFileLostIsAskedAboutAsGoneThere)
{
    load(Back::Overwrite);
    QByteArray bytes = readBytes(file);
    const QByteArray line = ColorItems::key(CMT).toLatin1() + "=1,0,000000,ffffff,0\r\n";
    ASSERT_TRUE(bytes.contains(line));
    writeBytes(file, bytes.replace(line, ""));
    session.store(CMT, rec("0", "0", "0", "00ff00", "ffffff"),
                  ColorSession::Store::AddsAbsentItem);
    const WriteResult held = session.overwrite();
    EXPECT_FALSE(held.written);
    ASSERT_EQ(held.bothSides.size(), 1);
    EXPECT_EQ(held.bothSides[0].item, CMT);
    EXPECT_FALSE(held.bothSides[0].presentThere);
}

namespace
{

// What another writer leaves for a moment (an editor that truncates its file and writes it
// again in pieces) or for good.
enum class Cut { Emptied, SectionGone, MostItemsGone, FewItemsGone };

} // namespace

// Merged onto, such a file would lose its header, its other sections and every item not
// changed here: it is read again, and while it stays so nothing is written. A file that lost
// only a few items is an ordinary change of it.
TEST_F(WriteBackTest, AFileThatHasLostWhatWasReadIsNotWrittenOnto)
{
    const struct {
        Cut cut;
        const char *name;
        bool written;
    } cuts[] = {{Cut::Emptied, "emptied", false},
                {Cut::SectionGone, "section gone", false},
                {Cut::MostItemsGone, "25 of the 35 items gone", false},
                {Cut::FewItemsGone, "5 of the 35 items gone", true}};
    int waits = 0;
    LostFile::setWaitBeforeReadingAgain([&] { ++waits; });
    auto cutDown = [&](Cut cut) {
        QByteArray bytes = readBytes(file);
        const QByteArray header = "[" + section.toLatin1() + "]";
        if (cut == Cut::Emptied)
            return QByteArray();
        if (cut == Cut::SectionGone)
            return bytes.replace(header, "[Gone]");
        for (int n = cut == Cut::MostItemsGone ? 11 : 31; n <= ColorItems::Count; ++n) {
            const qsizetype at =
                bytes.indexOf(ColorItems::key(n).toLatin1() + '=', bytes.indexOf(header));
            bytes.remove(at, bytes.indexOf("\r\n", at) + 2 - at);
        }
        return bytes;
    };
    for (const BackCase &c : BackCases) {
        for (const auto &cut : cuts) {
            SCOPED_TRACE(std::string(c.name) + ", " + cut.name);
            load(c.back);
            session.store(2, rec("0", "1", "1", "123456", "abcdef"),
                          ColorSession::Store::AddsAbsentItem);
            const QByteArray bytes = cutDown(cut.cut);
            writeBytes(file, bytes);
            waits = 0;
            if (cut.written) {
                EXPECT_TRUE(write(c.back).written);
                EXPECT_EQ(waits, 0);
                continue;
            }
            try {
                write(c.back);
                ADD_FAILURE() << "written";
            } catch (const Failure &e) {
                EXPECT_EQ(e.code(), FailureReason::Code::LostWhatWasRead) << e.what();
                EXPECT_EQ(e.step(), Failure::Step::Write);
                EXPECT_EQ(e.path(), c.back == Back::SaveAsOntoItsOtherLink ? other : file);
                EXPECT_EQ(e.reason().limit, ColorItems::Count);
            }
            EXPECT_GT(waits, 0) << "read again before refusing";
            EXPECT_EQ(readBytes(file), bytes);
            EXPECT_TRUE(session.hasUnwrittenEdits());
        }
    }

    // Written once the other writer is done, onto what it wrote.
    load(Back::Overwrite);
    session.store(2, rec("0", "1", "1", "123456", "abcdef"), ColorSession::Store::AddsAbsentItem);
    const QByteArray theirs = "; theirs\r\n" + colorFile();
    writeBytes(file, "");
    LostFile::setWaitBeforeReadingAgain([&] { writeBytes(file, theirs); });
    EXPECT_TRUE(session.overwrite().written);
    LostFile::setWaitBeforeReadingAgain({});
    EXPECT_TRUE(readBytes(file).startsWith("; theirs\r\n[SakuraColor]\r\n"));
    EXPECT_EQ(reread()(2), rec("0", "1", "1", "123456", "abcdef"));
    EXPECT_EQ(reread()(35), rec("1", "0", "0", "000000", "ffffff"));
}

// Written elsewhere, the colours are written whole: a save as into another file, a direct
// write into another type.
TEST_F(WriteBackTest, AWriteElsewhereGivesTheWholeColours)
{
    load(Back::IntoItsType);
    changeOutside(CMT, "1,1,0000ff,ffffff,0");
    session.writeType(2);
    EXPECT_EQ(session.readType(2).table(CMT), rec("1", "0", "0", "000000", "ffffff"));
    EXPECT_EQ(reread()(CMT), rec("1", "1", "0", "0000ff", "ffffff")) << "its own type as it was";
}

// Undo and redo over a store, 統一 and a type's load: each takes back exactly its change, the
// unwritten state follows, and a write is not undone (undoing past it leaves edits unwritten).
TEST_F(ColorSessionTest, UndoAndRedoTakeBackEachChangeAndTheUnwrittenStateFollows)
{
    using Kind = ColorChange::Kind;
    const QString ini = path("sakura.ini");
    writeBytes(ini, settingsFile());
    session.takeSettings(ini, ColorSession::readTypeNames(ini));
    const QString file = open("part.col", colorFile(1, 34)); // item 35 absent
    EXPECT_EQ(session.nextUndo(), std::nullopt);
    const ColorTable opened = session.colors();

    session.store(3, rec("0", "1", "0", "111111", "ffffff"), ColorSession::Store::AddsAbsentItem);
    session.store(3, session.colors()(3), ColorSession::Store::AddsAbsentItem); // no change
    session.unify(ColorSession::Field::BackColor, s("00ff00"));
    const ColorTable unified = session.colors();
    session.take(session.readType(2));
    EXPECT_EQ(session.source(), ColorSource::settingsType(ini, 2));
    EXPECT_FALSE(session.hasUnwrittenEdits());
    EXPECT_EQ(session.nextUndo(), (ColorChange{Kind::LoadType, 0}));

    session.undo(); // the load: the colour file's colours, source and unwritten edits again
    EXPECT_EQ(session.source(), ColorSource::colorFile(file));
    EXPECT_TRUE(session.colors().isPresent(35));
    EXPECT_EQ(session.colors()(35).BackColor, s("00ff00"));
    EXPECT_TRUE(session.hasUnwrittenEdits());
    EXPECT_EQ(session.nextUndo(), (ColorChange{Kind::UnifyBackColor, 0}));
    EXPECT_EQ(session.nextRedo(), (ColorChange{Kind::LoadType, 0}));

    session.undo(); // 統一: item 35 absent again
    EXPECT_FALSE(session.colors().isPresent(35));
    EXPECT_EQ(session.colors()(3), rec("0", "1", "0", "111111", "ffffff"));
    EXPECT_EQ(session.nextUndo(), (ColorChange{Kind::Store, 3}));
    session.undo();
    for (int n = 1; n <= ColorItems::AllCount; ++n) {
        EXPECT_EQ(session.colors()(n), opened(n)) << n;
        EXPECT_EQ(session.colors().isPresent(n), opened.isPresent(n)) << n;
    }
    EXPECT_FALSE(session.hasUnwrittenEdits());
    EXPECT_EQ(session.nextUndo(), std::nullopt);
    session.undo(); // nothing left: nothing changes
    EXPECT_FALSE(session.hasUnwrittenEdits());

    session.redo();
    session.redo();
    for (int n = 1; n <= ColorItems::Count; ++n)
        EXPECT_EQ(session.colors()(n), unified(n)) << n;
    ASSERT_TRUE(session.overwrite().written);
    EXPECT_FALSE(session.hasUnwrittenEdits());
    session.undo(); // past the write: unwritten again, and the next write puts it back
    EXPECT_TRUE(session.hasUnwrittenEdits());
    EXPECT_EQ(session.nextRedo(), (ColorChange{Kind::UnifyBackColor, 0}));
    ASSERT_TRUE(session.overwrite().written);
    EXPECT_EQ(ColorSession::readColorFile(file).table(1).BackColor, s("ffffff"));

    session.store(5, rec("1", "1", "1", "000000", "ffffff"), ColorSession::Store::AddsAbsentItem);
    EXPECT_EQ(session.nextRedo(), std::nullopt) << "a new change drops what could be redone";
    open("other.col");
    EXPECT_EQ(session.nextUndo(), std::nullopt) << "other colours start a new history";
}

// Undo past the write that added an item the file lacked: a write sets values and takes no line
// away, so the file keeps the item; here it stays unwritten, with the file's settings as what
// was last written, until it is stored again or the file loses it too.
TEST_F(ColorSessionTest, AnItemAbsentAgainAfterItsWriteStaysUnwritten)
{
    const int KW1 = ColorItems::numberOfCode(QStringLiteral("KW1"));
    const QByteArray line = ColorItems::key(KW1).toLatin1() + "=1,0,000000,ffffff,0\r\n";
    const QByteArray without = colorFile().replace(line, "");
    const QString file = open("a.col", without);
    ASSERT_FALSE(session.colors().isPresent(KW1));
    const ColorRec stored = rec("1", "1", "0", "0000ff", "ffffff");
    session.store(KW1, stored, ColorSession::Store::AddsAbsentItem);
    ASSERT_TRUE(session.overwrite().written);
    session.undo();
    ASSERT_FALSE(session.colors().isPresent(KW1));

    const WriteResult result = session.overwrite();
    EXPECT_TRUE(result.written);
    ASSERT_EQ(result.keptInFile.size(), 1);
    EXPECT_EQ(result.keptInFile[0].item, KW1);
    EXPECT_EQ(result.keptInFile[0].there, stored);
    EXPECT_TRUE(session.hasUnwrittenEdits());
    EXPECT_FALSE(session.colors().isPresent(KW1));
    EXPECT_TRUE(
        readBytes(file).contains(ColorItems::key(KW1).toLatin1() + "=1,1,0000ff,ffffff,0"));

    session.redo(); // the file's settings again: nothing unwritten
    EXPECT_FALSE(session.hasUnwrittenEdits());
    session.undo();
    writeBytes(file, without); // and once the file lacks it too, the two agree
    EXPECT_TRUE(session.overwrite().keptInFile.isEmpty());
    EXPECT_FALSE(session.hasUnwrittenEdits());
    EXPECT_EQ(readBytes(file), without);
}

// Whether this user may write the colour file, for the title and for 上書き to offer 名前を付けて
// 保存: told by its mode bits to a user they bind (as root, the check runs as nobody).
TEST(ColorSessionReadOnly, AColourFileThisUserMayNotWriteIsReadOnly)
{
    ReachableTemporaryDir folder;
    if (!folder.whyNot().isEmpty())
        GTEST_SKIP() << folder.whyNot().toStdString();
    const QString file = folder.filePath(s("a.col"));
    writeBytes(file, colorFile());
    const struct {
        mode_t mode;
        const char *seen;
    } cases[] = {{0666, ""}, {0444, "read-only"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.seen);
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.mode), 0);
        ColorSession session;
        session.take(ColorSession::readColorFile(file));
        const std::optional<QString> seen = failureWithoutRoot(file, [&] {
            if (ColorSession::isReadOnly(file) != session.sourceIsReadOnly())
                throw std::runtime_error("the two disagree");
            if (session.sourceIsReadOnly())
                throw std::runtime_error("read-only");
        });
        if (!seen)
            GTEST_SKIP() << "cannot run as a user the mode binds here";
        EXPECT_EQ(*seen, s(c.seen));
    }
    EXPECT_FALSE(ColorSession::isReadOnly(folder.filePath(s("none.col"))));
}
