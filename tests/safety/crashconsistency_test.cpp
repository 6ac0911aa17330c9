// A writer killed at any moment leaves the file whole: the old content or the new one.

#include "crashcontent.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <random>

namespace
{

QByteArray load(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

TEST(CrashConsistency, AWriterKilledAtRandomLeavesTheOldOrTheNewFile)
{
    const QByteArray first = CrashContent::bytes(false);
    const QByteArray second = CrashContent::bytes(true);
    ASSERT_GT(first.size(), 2 << 20); // a few MB: a write takes a while
    ASSERT_NE(first, second);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sakura.ini"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(first), first.size());
    }

    std::mt19937 random(5);
    int sawFirst = 0;
    int sawSecond = 0;
    qsizetype writes = 0; // whole writes before the kills: the writer was in its steady loop
    for (int kill = 0; kill < 20; ++kill) {
        QProcess writer;
        writer.start(QStringLiteral(PIGMARA_CRASH_WRITER), {path});
        ASSERT_TRUE(writer.waitForStarted()) << writer.errorString().toStdString();
        // Wait for one whole write, so that the kill falls somewhere in the steady loop.
        ASSERT_TRUE(writer.waitForReadyRead(20000)) << "the writer wrote nothing";
        QThread::usleep(random() % 40000);
        writer.kill(); // SIGKILL
        ASSERT_TRUE(writer.waitForFinished());
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << "the writer stopped by itself";

        writes += writer.readAllStandardOutput().count('\n');

        const QByteArray now = load(path);
        ASSERT_TRUE(now == first || now == second)
            << "after kill " << kill << " the file is neither content (" << now.size()
            << " bytes)";
        (now == first ? sawFirst : sawSecond)++;
    }
    // Whatever a kill left behind is a temporary file beside it (with the system's unnamed
    // temporary files, nothing at all), never another file's name.
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_TRUE(name == QStringLiteral("sakura.ini") ||
                    name.startsWith(QStringLiteral("sakura.ini.")))
            << name.toStdString();
    RecordProperty("killsLeavingFirst", sawFirst);
    RecordProperty("killsLeavingSecond", sawSecond);
    RecordProperty("wholeWrites", int(writes));
}
