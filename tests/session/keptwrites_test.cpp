// The way back from writes into sakura.ini: the copies each write keeps, and putting one back.
#include "editor/editorfileerror.h"
#include "editor/keptwrites.h"
#include "editor/lostfile.h"
#include "model/coloritems.h"
#include "model/failure.h"
#include "platform/posixfile.h"
#include "platform/writefault.h"
#include "realfixtures.h"
#include "session/colorsession.h"
#include "sessionfiles.h"
#include "testfiles.h"
#include "testtext.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

using namespace pigmara;

using namespace TestFiles;

namespace
{

const int CMT = ColorItems::numberOfCode(QStringLiteral("CMT"));
const int Later = ColorItems::Count + 5; // a later item, which settingsFile() lacks

// Each test keeps its copies in a state folder of its own.
class KeptWritesTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    ColorSession session;
    QString ini;

    void SetUp() override
    {
        m_hadState = qEnvironmentVariableIsSet("XDG_STATE_HOME");
        m_oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(path("state")));
        ini = path("sakura.ini");
        writeBytes(ini, settingsFile());
        session.takeSettings(ini, ColorSession::readTypeNames(ini));
    }
    void TearDown() override
    {
        setWriteFault({});
        LostFile::setWaitBeforeReadingAgain({});
        if (m_hadState)
            qputenv("XDG_STATE_HOME", m_oldState);
        else
            qunsetenv("XDG_STATE_HOME");
    }
    QString path(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }

    // Colours from a colour file: items 2 and CMT unlike the types', and the later item.
    void openColours()
    {
        QByteArray bytes =
            colorFile() + ColorItems::key(Later).toLatin1() + "=1,0,00ff00,ffffff,0\r\n";
        writeBytes(path("a.col"), bytes);
        session.take(ColorSession::readColorFile(path("a.col")));
        session.store(2, rec("0", "1", "1", "123456", "abcdef"),
                      ColorSession::Store::AddsAbsentItem);
        session.store(CMT, rec("1", "0", "0", "111111", "222222"),
                      ColorSession::Store::AddsAbsentItem);
    }
    // What another program does: item n of type t gets value.
    void changeOutside(int t, int n, const QByteArray &value)
    {
        QByteArray bytes = readBytes(ini);
        const QByteArray key = ColorItems::key(n).toLatin1() + '=';
        const qsizetype at =
            bytes.indexOf(key, bytes.indexOf("[Types(" + QByteArray::number(t) + ")]"));
        ASSERT_GE(at, 0);
        bytes.replace(at + key.size(), bytes.indexOf("\r\n", at) - at - key.size(), value);
        writeBytes(ini, bytes);
    }

private:
    bool m_hadState = false;
    QByteArray m_oldState;
};

} // namespace

// Every write into sakura.ini keeps the bytes it replaced and those it left, under the file's
// name and the time; a write into a colour file keeps none, nor a write that failed.
TEST_F(KeptWritesTest, EachWriteIntoTheSettingsFileKeepsTheBytesItReplaced)
{
    const struct {
        const char *name;
        std::function<void()> write;
    } writes[] = {
        {"a type", [&] { session.writeType(2); }},
        {"every type", [&] { session.writeAllTypes(); }},
        {"the type of the colours",
         [&] {
             session.take(session.readType(1));
             session.store(4, rec("0", "1", "0", "333333", "444444"),
                           ColorSession::Store::AddsAbsentItem);
             session.writeType(1);
         }},
    };
    openColours();
    session.overwrite(); // a colour file: nothing kept
    EXPECT_TRUE(ColorSession::keptWrites().isEmpty());
    qsizetype count = 0;
    for (const auto &w : writes) {
        SCOPED_TRACE(w.name);
        const QByteArray before = readBytes(ini);
        setWriteFault([](WriteStep step) { return step == WriteStep::Commit ? EIO : 0; });
        EXPECT_THROW(w.write(), EditorFileError);
        setWriteFault({});
        EXPECT_EQ(ColorSession::keptWrites().size(), count) << "a failed write keeps nothing";

        w.write();
        const QList<KeptWrites::KeptWrite> kept = ColorSession::keptWrites();
        ASSERT_EQ(kept.size(), ++count);
        EXPECT_EQ(kept[0].path, ini);
        EXPECT_TRUE(kept[0].id.startsWith(s("sakura.ini."))) << kept[0].id.toStdString();
        EXPECT_LE(kept[0].time, QDateTime::currentDateTimeUtc());
        const KeptWrites::Copies copies = KeptWrites::read(kept[0]);
        EXPECT_EQ(copies.before, before);
        EXPECT_EQ(copies.after, readBytes(ini));
        EXPECT_EQ(readBytes(KeptWrites::folder() + u'/' + kept[0].id + s(".before")), before)
            << "the old bytes as they were, for the user too";
    }
}

// A name as the system writes it (on Windows with backslashes, as the file dialogs give it) is
// kept under the file's own name and put back to that file.
TEST_F(KeptWritesTest, ANameInTheSystemsOwnFormIsKeptUnderTheFilesName)
{
    const QString native = QDir::toNativeSeparators(ini);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString id = KeptWrites::keep(native, "before", "after", now);
    EXPECT_TRUE(id.startsWith(s("sakura.ini."))) << id.toStdString();
    const QList<KeptWrites::KeptWrite> kept = KeptWrites::list();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].path, native);
    EXPECT_EQ(KeptWrites::read(kept[0]).before, "before");
}

TEST_F(KeptWritesTest, OnlyTheLastTenWritesAreKept)
{
    openColours();
    QList<QByteArray> befores;
    for (int i = 0; i < 12; ++i) {
        session.store(5, rec("1", "0", "0", "000000", i % 2 ? "ffffff" : "fefefe"),
                      ColorSession::Store::AddsAbsentItem);
        befores.prepend(readBytes(ini));
        session.writeType(0);
    }
    const QList<KeptWrites::KeptWrite> kept = ColorSession::keptWrites();
    ASSERT_EQ(kept.size(), KeptWrites::Kept);
    for (int i = 0; i < KeptWrites::Kept; ++i)
        EXPECT_EQ(KeptWrites::read(kept[i]).before, befores[i]) << i;
    EXPECT_EQ(QDir(KeptWrites::folder()).entryList(QDir::Files).size(), 3 * KeptWrites::Kept);
}

// A sakura.ini named in code page 932 (サクラ.ini, from a Windows archive) is kept and put back
// under its own name.
TEST_F(KeptWritesTest, AFileNamedInCodePage932IsKeptUnderItsOwnName)
{
#ifdef _WIN32
    GTEST_SKIP() << "names are UTF-16 on Windows: there are no names of code page 932 bytes";
#endif
    const QString named =
        PosixFile::decodeName(QFile::encodeName(folder.path()) + "/\x83T\x83N\x83\x89.ini");
    // Removed by its bytes: the folder's own removal cannot name it.
    const std::unique_ptr<const QString, void (*)(const QString *)> removed(
        &named, [](const QString *name) { ::unlink(PosixFile::encodeName(*name).constData()); });
    auto bytesOf = [&] {
        const PosixFile::Descriptor fd = PosixFile::open(named, O_RDONLY);
        return PosixFile::readAll(fd.get(), 1 << 20).value_or("not read");
    };
    {
        const PosixFile::Descriptor fd = PosixFile::open(named, O_WRONLY | O_CREAT, 0644);
        ASSERT_TRUE(PosixFile::writeAll(fd.get(), settingsFile()));
    }
    session.takeSettings(named, ColorSession::readTypeNames(named));
    openColours();
    session.writeType(1);
    ASSERT_NE(bytesOf(), settingsFile());
    const QList<KeptWrites::KeptWrite> kept = ColorSession::keptWrites();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].path, named);
    EXPECT_TRUE(kept[0].id.startsWith(s("%83T%83N%83%89.ini."))) << kept[0].id.toStdString();
    EXPECT_TRUE(ColorSession::putBack(kept[0]).written);
    EXPECT_EQ(bytesOf(), settingsFile());
}

// Untouched since, the file gets its old bytes back whole (the items the write added
// included); the put back is a write like any other, and can be taken back too.
TEST_F(KeptWritesTest, APutBackOfAFileUntouchedSinceGivesItsBytesBack)
{
    openColours();
    const QByteArray before = readBytes(ini);
    session.writeAllTypes();
    ASSERT_NE(readBytes(ini), before);
    const QByteArray written = readBytes(ini);
    const PutBack::Result result = ColorSession::putBack(ColorSession::keptWrites()[0]);
    EXPECT_TRUE(result.written);
    EXPECT_TRUE(result.bothChanged.isEmpty());
    EXPECT_TRUE(result.keptInFile.isEmpty());
    EXPECT_EQ(readBytes(ini), before);

    ASSERT_EQ(ColorSession::keptWrites().size(), 2);
    EXPECT_TRUE(ColorSession::putBack(ColorSession::keptWrites()[0]).written);
    EXPECT_EQ(readBytes(ini), written);
}

// Changed since, the file gets back only what the write changed and it still holds: another
// program's change stays, an item changed by both is asked about first, and a line the write
// added stays (a write takes no line away).
TEST_F(KeptWritesTest, APutBackKeepsWhatChangedSinceAndAsksAboutWhatChangedOnBothSides)
{
    openColours();
    session.writeType(2);
    const KeptWrites::KeptWrite kept = ColorSession::keptWrites()[0];
    changeOutside(2, 4, "0,0,abcdef,ffffff,0");   // not the write's
    changeOutside(2, 2, "1,1,fedcba,ffffff,0");   // the write's, changed again
    changeOutside(0, CMT, "0,0,010101,ffffff,0"); // another type
    const QByteArray changed = readBytes(ini);

    const PutBack::Result held = ColorSession::putBack(kept);
    EXPECT_FALSE(held.written);
    EXPECT_EQ(held.bothChanged,
              (QList<PutBack::TypeItem>{{2,
                                         {2, rec("1", "0", "0", "000000", "ffffff"),
                                          rec("1", "1", "0", "fedcba", "ffffff"), true}}}));
    EXPECT_EQ(readBytes(ini), changed);
    EXPECT_EQ(ColorSession::keptWrites().size(), 1) << "nothing written, nothing kept";

    const PutBack::Result done = ColorSession::putBack(kept, ColorSession::BothChanged::WriteOurs);
    EXPECT_TRUE(done.written);
    ASSERT_EQ(done.keptInFile.size(), 1);
    EXPECT_EQ(done.keptInFile[0].type, 2);
    EXPECT_EQ(done.keptInFile[0].sides.item, Later);
    const ColorTable type2 = session.readType(2).table;
    EXPECT_EQ(type2(2), rec("1", "0", "0", "000000", "ffffff"));
    EXPECT_EQ(type2(CMT), rec("1", "0", "0", "000000", "ffffff"));
    EXPECT_EQ(type2(4), rec("0", "0", "0", "abcdef", "ffffff"));
    EXPECT_TRUE(type2.isPresent(Later));
    EXPECT_EQ(session.readType(0).table(CMT), rec("0", "0", "0", "010101", "ffffff"));
}

// A line that names an item only in another case is not the editor's: a direct write, a write
// into every type and a put back each change the line the editor reads, and keep that one.
TEST_F(KeptWritesTest, TheWritesAndThePutBackChangeOnlyTheLinesTheEditorReads)
{
    const QByteArray near = "c[CMT]=0,0,999999,999999,0\r\n";
    QByteArray bytes = settingsFile();
    for (int t = 0; t < 3; ++t) {
        const qsizetype section = bytes.indexOf("[Types(" + QByteArray::number(t) + ")]");
        bytes.insert(bytes.indexOf(ColorItems::key(CMT).toLatin1() + '=', section), near);
    }
    writeBytes(ini, bytes);
    openColours();
    const struct {
        const char *name;
        std::function<void()> write;
    } writes[] = {
        {"a type", [&] { session.writeType(2); }},
        {"every type", [&] { session.writeAllTypes(); }},
        {"a put back",
         [&] {
             changeOutside(1, 4, "0,0,abcdef,ffffff,0"); // so that it is put back item by item
             ColorSession::putBack(ColorSession::keptWrites()[0]);
         }},
    };
    for (const auto &w : writes) {
        SCOPED_TRACE(w.name);
        w.write();
        EXPECT_EQ(readBytes(ini).count(near), 3);
    }
    const ColorTable type2 = session.readType(2).table;
    EXPECT_EQ(type2(CMT), rec("1", "0", "0", "111111", "222222")) << "as before the put back";
    EXPECT_EQ(session.readType(0).table(CMT), rec("1", "0", "0", "000000", "ffffff"));
}

// No copy, no write: the way back is promised before every write into sakura.ini.
TEST_F(KeptWritesTest, AWriteWhoseCopyCannotBeKeptWritesNothing)
{
    openColours();
    writeBytes(path("plain"), "not a folder");
    const QByteArray before = readBytes(ini);
    const struct {
        const char *name;
        std::function<void()> environment;
        QString place;
    } cases[] = {
        {"state folder under a plain file",
         [&] { qputenv("XDG_STATE_HOME", QFile::encodeName(path("plain"))); },
         path("plain") + s("/pigmara/kept-writes")},
#ifndef _WIN32 // Windows always has the user's local application data
        {"neither HOME nor XDG_STATE_HOME",
         [] {
             qunsetenv("XDG_STATE_HOME");
             qunsetenv("HOME");
         },
         QString()},
#endif
    };
    const QByteArray home = qgetenv("HOME");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.environment();
        try {
            session.writeAllTypes();
            ADD_FAILURE() << "written";
        } catch (const Failure &e) {
            EXPECT_EQ(e.code(), FailureReason::Code::WriteCopyNotKept) << e.what();
            EXPECT_EQ(e.command(), Failure::Command::WriteSettings);
            EXPECT_EQ(e.path(), ini);
            EXPECT_EQ(e.reason().place, c.place);
        }
        qputenv("HOME", home);
        EXPECT_EQ(readBytes(ini), before);
    }
}

// A sakura.ini another program has just emptied is not written onto by any write into it.
TEST_F(KeptWritesTest, AnEmptiedSettingsFileIsNotWrittenOnto)
{
    openColours();
    session.writeType(2);
    const KeptWrites::KeptWrite kept = ColorSession::keptWrites()[0];
    int waits = 0;
    LostFile::setWaitBeforeReadingAgain([&] { ++waits; });
    const struct {
        const char *name;
        std::function<void()> write;
    } writes[] = {
        {"a type", [&] { session.writeType(1); }},
        {"every type", [&] { session.writeAllTypes(); }},
        {"a put back", [&] { ColorSession::putBack(kept); }},
    };
    for (const auto &w : writes) {
        SCOPED_TRACE(w.name);
        writeBytes(ini, "\r\n");
        waits = 0;
        try {
            w.write();
            ADD_FAILURE() << "written";
        } catch (const Failure &e) {
            EXPECT_EQ(e.code(), FailureReason::Code::LostWhatWasRead) << e.what();
            EXPECT_EQ(e.path(), ini);
        }
        EXPECT_GT(waits, 0);
        EXPECT_EQ(readBytes(ini), "\r\n");
    }
    EXPECT_EQ(ColorSession::keptWrites().size(), 1);
}

// The editor's own sakura.ini (UTF-8 with its byte-order mark, 17 types): every type written
// with a published scheme, then the editor changes a setting of its own on leaving. Put back,
// the file is the editor's again, that change included, to the byte.
TEST_F(KeptWritesTest, APutBackOfTheEditorsOwnFileKeepsWhatTheEditorWroteSince)
{
    SKIP_WITHOUT_REAL_FIXTURES();
    const QByteArray original =
        readBytes(s(PIGMARA_REAL_FIXTURES "/sakura2x-v2.4.2-sakura-ini-17types-utf8bom-crlf.ini"));
    writeBytes(ini, original);
    session.takeSettings(ini, ColorSession::readTypeNames(ini));
    session.take(ColorSession::readColorFile(copyInto(
        folder.path(), s(PIGMARA_REAL_FIXTURES "/sakura2x-monokai-2017-utf8bom-lf.col"))));
    session.writeAllTypes();
    ASSERT_NE(readBytes(ini), original);

    const QByteArray setting = "MRUFOLDER[00].bFavorite=0\r\n";
    ASSERT_TRUE(original.contains(setting));
    QByteArray theirs = readBytes(ini);
    writeBytes(ini, theirs.replace(setting, "MRUFOLDER[00].bFavorite=1\r\n"));
    const PutBack::Result result = ColorSession::putBack(ColorSession::keptWrites()[0]);
    EXPECT_TRUE(result.written);
    EXPECT_TRUE(result.bothChanged.isEmpty());
    QByteArray expected = original;
    EXPECT_EQ(readBytes(ini), expected.replace(setting, "MRUFOLDER[00].bFavorite=1\r\n"));
}
