// A writer killed at any moment leaves the file whole, in both builds: the old content or the new
// one when it replaces the file (on Windows, killed inside ReplaceFileW, which is not one step,
// no file for a moment and the old one beside it); written in place (the file has another hard
// link), half-written at worst. Either is put back by the next read or write.

#include "crashbytes.h"
#include "filebytes.h"
#include "testfiles.h"

#include "platform/atomicreplace.h"
#include "platform/inplacewrite.h"
#include "platform/profileerror.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <random>

using namespace pigmara;

namespace
{

class ReplaceKill : public testing::TestWithParam<bool>
{
};

TEST_P(ReplaceKill, AWriterKilledAtRandomLeavesTheOldOrTheNewFile)
{
    const bool inPlace = GetParam();
    const QByteArray first = CrashBytes::content(false);
    const QByteArray second = CrashBytes::content(true);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("files"));
    const QString state = dir.filePath(QStringLiteral("state"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QDir().mkdir(state));
    const QString path = folder + QStringLiteral("/sakura.ini");
    ASSERT_TRUE(TestFiles::writeBytes(path, first));
    QStringList ours = {QStringLiteral("sakura.ini")};
    if (inPlace) {
        std::error_code error;
        std::filesystem::create_hard_link(
            path.toStdWString(), (folder + QStringLiteral("/link.ini")).toStdWString(), error);
        ASSERT_FALSE(error) << error.message();
        ours.append(QStringLiteral("link.ini"));
    }
    // The copies of a write in place: in the test's own folder on Linux; on Windows in the
    // user's local application data, which the child shares.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    const QString copies = InPlaceWrite::unfinishedWritesFolder();

    std::mt19937 random(7);
    int halfWritten = 0;
    int missing = 0;
    int torn = 0;
    int mostLeftovers = 0;
    qsizetype writes = 0;
    constexpr int Kills = 16;
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess writer;
        writer.setProcessEnvironment(environment);
        writer.start(QStringLiteral(PIGMARA_REPLACE_WRITER), {path});
        ASSERT_TRUE(writer.waitForStarted()) << writer.errorString().toStdString();
        ASSERT_TRUE(writer.waitForReadyRead(30000)) << "the writer wrote nothing";
        QByteArray said = writer.readAllStandardOutput();
        if (inPlace && kill % 2 == 1) {
            // Every other kill aims at the overwrite itself: just after the writer says it
            // starts one.
            auto nextInPlace = [&] {
                const qsizetype whole = said.indexOf('w');
                return whole >= 0 && said.indexOf('p', whole) >= 0;
            };
            while (!nextInPlace() && writer.waitForReadyRead(30000))
                said += writer.readAllStandardOutput();
            ASSERT_TRUE(nextInPlace()) << "the writer never wrote in place";
            QThread::usleep(random() % 3000);
        } else {
            QThread::usleep(random() % 100000);
        }
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished());
        said += writer.readAllStandardOutput();
        writes += said.count('w');

        const std::optional<QByteArray> found = FileBytes::read(path);
        if (!found)
            ++missing;
        else if (*found != first && *found != second)
            ++halfWritten;
        try {
            putBackStoppedWrite(path); // what the next read does first
        } catch (const ProfileError &e) {
            ADD_FAILURE() << "not put back: " << e.what();
        }
        const QByteArray now = TestFiles::readBytes(path);
        if (now != first && now != second)
            ++torn;
        int leftovers = 0;
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
            if (ours.contains(name))
                continue;
            ++leftovers;
            EXPECT_TRUE(name.startsWith(QStringLiteral(".pigmara-"))) << name.toStdString();
        }
        mostLeftovers = std::max(mostLeftovers, leftovers);
    }
    qputenv("XDG_STATE_HOME", oldState);
    if (inPlace) {
        EXPECT_EQ(TestFiles::readBytes(folder + QStringLiteral("/link.ini")),
                  TestFiles::readBytes(path));
    } else {
        EXPECT_EQ(halfWritten, 0);
#ifndef _WIN32
        EXPECT_EQ(missing, 0); // exchanged with the old file in one step
#endif
    }
    EXPECT_EQ(torn, 0);
    EXPECT_LE(mostLeftovers, 2);
    EXPECT_EQ(QDir(copies).entryList(QDir::Files), QStringList());
    std::cout << (inPlace ? "in place" : "replaced") << ": " << Kills << " kills, " << writes
              << " whole writes, " << halfWritten << " half-written and " << missing
              << " missing (put back), " << torn << " torn, at most " << mostLeftovers
              << " leftover files\n";
}

INSTANTIATE_TEST_SUITE_P(WritePaths, ReplaceKill, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? std::string("InPlace") : std::string("Replaced");
                         });

} // namespace
