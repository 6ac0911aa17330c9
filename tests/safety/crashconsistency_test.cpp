// A writer killed at any moment leaves the file whole: the old content or the new one. A write
// in place cannot be whole at every moment; killed half-way, it is put back by the next read or
// write (from the copy it kept), whatever name reaches the file, so that is what is checked there.

#include "crashcontent.h"
#include "filebytes.h"
#include "testfiles.h"
#include "unprivileged.h"

#include "platform/atomicreplace.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include <grp.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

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
    const QByteArray first = CrashContent::bytes(false);
    const QByteArray second = CrashContent::bytes(true);
    ASSERT_GT(first.size(), 2 << 20); // a few MB: a write takes a while
    ASSERT_NE(first, second);

    // As root, the writer into a read-only folder runs as nobody, who may not enter the folders
    // above this checkout or the usual temporary folder: it runs from a copy, with its files, in a
    // folder that user can reach.
    const bool asNobody = crashPath.way == Way::InPlaceFolderReadOnly && ::geteuid() == 0;
    ReachableTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    if (asNobody && !dir.whyNot().isEmpty())
        GTEST_SKIP() << dir.whyNot().toStdString();
    const QString top = dir.path();
    QString writerProgram = QStringLiteral(PIGMARA_CRASH_WRITER);
    if (asNobody) {
        struct statvfs mount = {};
        if (::statvfs(QFile::encodeName(top).constData(), &mount) == 0 &&
            (mount.f_flag & ST_NOEXEC))
            GTEST_SKIP() << top.toStdString() << " lies where no program may run (noexec)";
        const QString copy = top + QStringLiteral("/writer");
        ASSERT_TRUE(QFile::copy(writerProgram, copy));
        ASSERT_EQ(::chmod(QFile::encodeName(copy).constData(), 0755), 0);
        writerProgram = copy;
    }
    const QString folder = top + QStringLiteral("/files");
    const QString state = top + QStringLiteral("/state");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QDir().mkdir(state));
    const QString path = folder + QStringLiteral("/sakura.ini");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(first), first.size());
    }
    const bool inPlace = crashPath.way != Way::Renamed && crashPath.way != Way::MovedAside;
    QStringList ours = {QStringLiteral("sakura.ini")};
    if (crashPath.way == Way::InPlaceFolderReadOnly) {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(state).constData(), 0777), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(top).constData(), 0755), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    }
    const bool linked =
        crashPath.way == Way::InPlaceLinked || crashPath.way == Way::InPlaceLinkedOtherName;
    if (linked) {
        ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                         QFile::encodeName(folder + QStringLiteral("/link.ini")).constData()),
                  0);
        ours.append(QStringLiteral("link.ini"));
    }
    struct stat before = {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
    const bool hadState = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state)); // for the put-back here

    std::mt19937 random(5);
    int kills = 0;
    int halfWritten = 0; // found between the old and the new bytes before the next write
    int torn = 0;        // neither content once the next write has put things right
    int mostLeftovers = 0;
    qsizetype writes = 0; // whole writes before the kills: the writer was in its steady loop
    for (; kills < 20; ++kills) {
        QProcess writer;
        writer.setProcessEnvironment(environment);
        if (asNobody) {
            writer.setChildProcessModifier([] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(3);
            });
        }
        writer.start(writerProgram, crashPath.way == Way::MovedAside
                                        ? QStringList{path, QStringLiteral("no-exchange")}
                                        : QStringList{path});
        ASSERT_TRUE(writer.waitForStarted()) << writer.errorString().toStdString();
        // Wait for one whole write, so that the kill falls somewhere in the steady loop.
        ASSERT_TRUE(writer.waitForReadyRead(20000)) << "the writer wrote nothing";
        QByteArray said = writer.readAllStandardOutput();
        if (inPlace && kills % 2 == 1) {
            // Every other kill aims at the overwrite itself, which is over in a few ms: once
            // the writer says it starts one ("p"), within the next 3 ms.
            auto nextInPlace = [&] {
                const qsizetype whole = said.indexOf('w');
                return whole >= 0 && said.indexOf('p', whole) >= 0;
            };
            while (!nextInPlace() && writer.waitForReadyRead(20000))
                said += writer.readAllStandardOutput();
            ASSERT_TRUE(nextInPlace()) << "the writer never wrote in place";
            QThread::usleep(random() % 3000);
        } else {
            QThread::usleep(random() % 120000);
        }
        writer.kill(); // SIGKILL
        ASSERT_TRUE(writer.waitForFinished());
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << "the writer stopped by itself";
        said += writer.readAllStandardOutput();
        writes += said.count('w');

        // Unreadable counts as half-written here: the next write puts that right too.
        QByteArray now = FileBytes::read(path).value_or(QByteArray());
        if (now != first && now != second)
            ++halfWritten;
        // What the next read or write does first, by the name the writer used or by the other.
        putBackStoppedWrite(crashPath.way == Way::InPlaceLinkedOtherName
                                ? folder + QStringLiteral("/link.ini")
                                : path);
        now = readBytes(path);
        if (now != first && now != second)
            ++torn;
        // Whatever a kill left behind is one temporary file of ours beside it (and where the
        // file was moved aside, that old file if the kill came just after the new one went in).
        int leftovers = 0;
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
            if (ours.contains(name))
                continue;
            ++leftovers;
            EXPECT_TRUE(name.startsWith(QStringLiteral(".pigmara-"))) << name.toStdString();
        }
        mostLeftovers = std::max(mostLeftovers, leftovers);
    }
    if (hadState)
        qputenv("XDG_STATE_HOME", oldState);
    else
        qunsetenv("XDG_STATE_HOME");
    if (linked) { // still one file with its other link
        EXPECT_EQ(readBytes(folder + QStringLiteral("/link.ini")), readBytes(path));
    }
    EXPECT_EQ(torn, 0);
    EXPECT_LE(mostLeftovers, crashPath.way == Way::MovedAside ? 2 : 1);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    struct stat after = {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
    // Exchanged, the file is whole at every moment; moved aside, it is missing between the two
    // renames until the next read puts it back; written in place, it is still the same file.
    if (crashPath.way == Way::Renamed) {
        EXPECT_EQ(halfWritten, 0);
    } else if (inPlace) {
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    EXPECT_EQ(QDir(state + QStringLiteral("/pigmara")).entryList(QDir::Files), QStringList());
    std::cout << crashPath.name << ": " << kills << " kills, " << writes << " whole writes, "
              << halfWritten << " half-written (put back), " << torn << " torn, at most "
              << mostLeftovers << " leftover temporary file\n";
    RecordProperty("kills", kills);
    RecordProperty("halfWrittenPutBack", halfWritten);
    RecordProperty("torn", torn);
    RecordProperty("mostLeftovers", mostLeftovers);
    RecordProperty("wholeWrites", int(writes));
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
