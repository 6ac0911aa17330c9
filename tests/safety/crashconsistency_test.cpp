// A writer killed at any moment leaves the file whole: the old content or the new one. A write
// in place cannot be whole at every moment; killed half-way, it is put back by the next read or
// write (from the copy it kept), whatever name reaches the file, so that is what is checked there.

#include "crashcontent.h"
#include "testfiles.h"
#include "unprivileged.h"
#include "writerkills.h"

#include "platform/atomicreplace.h"
#include "platform/inplacefiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <iostream>

#ifndef _WIN32
#include <grp.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

using namespace pigmara;

using TestFiles::readBytes;

namespace
{

// The ways a write goes: renamed over the file (exchanged with it, or where the system has no
// exchange, the file moved aside first), or written in place because the file has another hard
// link or because its folder forbids new files (the writer then runs as a user who may write the
// file but not the folder, as the root of this test would not be stopped).
enum class Way {
    Renamed,
    MovedAside,
    InPlaceLinked,
    InPlaceLinkedOtherName,
    InPlaceFolderReadOnly
};

struct CrashPath {
    const char *name;
    Way way;
};

void PrintTo(const CrashPath &c, std::ostream *os)
{
    *os << c.name;
}

class CrashConsistency : public testing::TestWithParam<CrashPath>
{
};

TEST_P(CrashConsistency, AWriterKilledAtRandomLeavesTheOldOrTheNewFile)
{
    const CrashPath &crashPath = GetParam();
#ifdef _WIN32
    if (crashPath.way == Way::MovedAside)
        GTEST_SKIP() << "Windows has no exchange of two files to do without: its replace is the "
                        "only way there";
    if (crashPath.way == Way::InPlaceFolderReadOnly)
        GTEST_SKIP() << "only an ACL forbids new files in a folder on Windows, and Wine does not "
                        "hold to ACLs";
    const bool asNobody = false;
#else
    // As root, the writer into a read-only folder runs as nobody, who may not enter the folders
    // above this checkout or the usual temporary folder: it runs from a copy, with its files, in
    // a folder that user can reach.
    const bool asNobody = crashPath.way == Way::InPlaceFolderReadOnly && ::geteuid() == 0;
#endif
    WriterKills::Plan plan;
    plan.first = CrashContent::bytes(false);
    plan.second = CrashContent::bytes(true);
    ASSERT_GT(plan.first.size(), 2 << 20); // a few MB: a write takes a while
    ASSERT_NE(plan.first, plan.second);
    ReachableTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    if (asNobody && !dir.whyNot().isEmpty())
        GTEST_SKIP() << dir.whyNot().toStdString();
    const QString top = dir.path();
    WriterKills::Writer writer;
    writer.program = QStringLiteral(PIGMARA_CRASH_WRITER);
#ifndef _WIN32
    if (asNobody) {
        struct statvfs mount = {};
        if (::statvfs(QFile::encodeName(top).constData(), &mount) == 0 &&
            (mount.f_flag & ST_NOEXEC))
            GTEST_SKIP() << top.toStdString() << " lies where no program may run (noexec)";
        const QString copy = top + QStringLiteral("/writer");
        ASSERT_TRUE(QFile::copy(writer.program, copy));
        ASSERT_EQ(::chmod(QFile::encodeName(copy).constData(), 0755), 0);
        writer.program = copy;
        writer.prepare = [](QProcess &process) {
            process.setChildProcessModifier([] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(3);
            });
        };
    }
#endif
    const QString folder = top + QStringLiteral("/files");
    const QString state = top + QStringLiteral("/state");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QDir().mkdir(state));
    plan.path = folder + QStringLiteral("/sakura.ini");
    ASSERT_TRUE(TestFiles::writeBytes(plan.path, plan.first));
    plan.inPlace = crashPath.way != Way::Renamed && crashPath.way != Way::MovedAside;
    plan.ours = {QStringLiteral("sakura.ini")};
#ifndef _WIN32
    if (crashPath.way == Way::InPlaceFolderReadOnly) {
        ASSERT_EQ(::chmod(QFile::encodeName(plan.path).constData(), 0666), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(state).constData(), 0777), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(top).constData(), 0755), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    }
#endif
    const QString link = folder + QStringLiteral("/link.ini");
    const bool linked =
        crashPath.way == Way::InPlaceLinked || crashPath.way == Way::InPlaceLinkedOtherName;
    if (linked) {
        ASSERT_TRUE(TestFiles::hardLink(plan.path, link));
        plan.ours.append(QStringLiteral("link.ini"));
    }
    const std::optional<InPlaceFiles::Identity> before = InPlaceFiles::identityOf(plan.path);
    ASSERT_TRUE(before);
    writer.arguments = crashPath.way == Way::MovedAside
                           ? QStringList{plan.path, QStringLiteral("no-exchange")}
                           : QStringList{plan.path};
    writer.environment = QProcessEnvironment::systemEnvironment();
    writer.environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
    const bool hadState = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state)); // for the put-back here
    // What the next read or write does first, by the name the writer used or by the other.
    plan.putBack = [&] {
        putBackStoppedWrite(crashPath.way == Way::InPlaceLinkedOtherName ? link : plan.path);
    };
    plan.kills = 20;
    plan.seed = 5;
    plan.longestWaitMs = 120;

    const WriterKills::Tally tally = WriterKills::run(writer, plan);
    if (hadState)
        qputenv("XDG_STATE_HOME", oldState);
    else
        qunsetenv("XDG_STATE_HOME");
#ifndef _WIN32
    ::chmod(QFile::encodeName(folder).constData(), 0755);
#endif
    ASSERT_FALSE(HasFatalFailure());
    if (linked) { // still one file with its other link
        EXPECT_EQ(readBytes(link), readBytes(plan.path));
    }
    EXPECT_EQ(tally.torn, 0);
    // Whatever a kill left behind is one temporary file of ours beside it (and where the file
    // was moved aside, that old file if the kill came just after the new one went in).
    EXPECT_LE(tally.mostLeftovers, crashPath.way == Way::MovedAside ? 2 : 1);
    // Exchanged, the file is whole at every moment; moved aside, it is missing between the two
    // renames until the next read puts it back; written in place, it is still the same file.
    // Unreadable counts as half-written here: the next write puts that right too.
    const int halfWritten = tally.halfWritten + tally.missing;
    if (crashPath.way == Way::Renamed) {
        EXPECT_EQ(tally.halfWritten, 0);
#ifndef _WIN32 // ReplaceFileW is no single step: for a moment there is no file
        EXPECT_EQ(tally.missing, 0);
#endif
    } else if (plan.inPlace) {
        const std::optional<InPlaceFiles::Identity> after = InPlaceFiles::identityOf(plan.path);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->text(), before->text());
    }
    EXPECT_EQ(QDir(state + QStringLiteral("/pigmara")).entryList(QDir::Files), QStringList());
    std::cout << crashPath.name << ": " << tally.kills << " kills, " << tally.wholeWrites
              << " whole writes, " << halfWritten << " half-written (put back), " << tally.torn
              << " torn, at most " << tally.mostLeftovers << " leftover temporary file\n";
    RecordProperty("kills", tally.kills);
    RecordProperty("halfWrittenPutBack", halfWritten);
    RecordProperty("torn", tally.torn);
    RecordProperty("mostLeftovers", tally.mostLeftovers);
    RecordProperty("wholeWrites", int(tally.wholeWrites));
}
INSTANTIATE_TEST_SUITE_P(WritePaths, CrashConsistency,
                         testing::Values(CrashPath{"renamed", Way::Renamed},
                                         CrashPath{"renamed, moved aside first", Way::MovedAside},
                                         CrashPath{"in place, hard link", Way::InPlaceLinked},
                                         CrashPath{"in place, hard link, put back by the "
                                                   "other name",
                                                   Way::InPlaceLinkedOtherName},
                                         CrashPath{"in place, read-only folder",
                                                   Way::InPlaceFolderReadOnly}),
                         [](const testing::TestParamInfo<CrashPath> &info) {
                             switch (info.param.way) {
                             case Way::Renamed:
                                 return std::string("Renamed");
                             case Way::MovedAside:
                                 return std::string("MovedAside");
                             case Way::InPlaceLinked:
                                 return std::string("InPlaceHardLink");
                             case Way::InPlaceLinkedOtherName:
                                 return std::string("InPlaceHardLinkOtherName");
                             case Way::InPlaceFolderReadOnly:
                                 break;
                             }
                             return std::string("InPlaceReadOnlyFolder");
                         });

} // namespace
