#include "editor/runningeditor.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

using namespace TestFiles;

namespace
{

constexpr uint Me = 1000;

// A made-up process folder: what /proc shows of one process.
struct Process {
    const char *pid;
    uint uid;
    QByteArray comm;
    QByteArray cmdline; // NUL-separated arguments
    QByteArray exe;     // the target of the exe link, "" for none
};

QString procTree(const QTemporaryDir &dir, const QList<Process> &processes)
{
    const QString root = dir.filePath(QStringLiteral("proc"));
    QDir().mkpath(root + QStringLiteral("/self")); // not a process number: passed over
    for (const Process &p : processes) {
        const QString folder = root + u'/' + QString::fromLatin1(p.pid);
        QDir().mkpath(folder);
        writeBytes(folder + QStringLiteral("/status"), "Name:\tx\nUmask:\t0022\nUid:\t" +
                                                           QByteArray::number(p.uid) + "\t" +
                                                           QByteArray::number(p.uid) + "\t0\t0\n");
        writeBytes(folder + QStringLiteral("/comm"), p.comm + '\n');
        writeBytes(folder + QStringLiteral("/cmdline"), p.cmdline);
        if (!p.exe.isEmpty())
            QFile::link(QString::fromUtf8(p.exe), folder + QStringLiteral("/exe"));
    }
    return root;
}

const Process Shell{"1", Me, "bash", QByteArray("/bin/bash\0-l\0", 13), "/usr/bin/bash"};

} // namespace

TEST(RunningEditor, AProcessOfThisUserNamedSakuraExeIsTheRunningEditor)
{
    const struct {
        const char *what;
        Process process;
        EditorPresence found;
    } cases[] = {
        {"under Wine: its comm",
         {"4242", Me, "sakura.exe", {}, "/usr/bin/wine64-preloader"},
         EditorPresence::Running},
        {"any case", {"4242", Me, "SAKURA.EXE", {}, {}}, EditorPresence::Running},
        {"the Windows path of its command line",
         {"4242",
          Me,
          "wine-preloader",
          QByteArray("C:\\Program Files\\sakura\\sakura.exe\0-NOWIN\0", 43),
          {}},
         EditorPresence::Running},
        {"the target of its exe link",
         {"4242", Me, "x", {}, "/opt/sakura/Sakura.exe"},
         EditorPresence::Running},
        {"another user's editor",
         {"4242", Me + 1, "sakura.exe", {}, {}},
         EditorPresence::NotRunning},
        {"a name that only ends so",
         {"4242", Me, "notsakura.exe", {}, {}},
         EditorPresence::NotRunning},
        {"an argument that is the editor",
         {"4242", Me, "wine", QByteArray("wine\0sakura.exe\0", 16), {}},
         EditorPresence::NotRunning},
        {"another program", {"4242", Me, "sakura.exe.bak", {}, {}}, EditorPresence::NotRunning},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        EXPECT_EQ(findRunningEditorIn(procTree(dir, {Shell, c.process}), Me), c.found);
    }
}

TEST(RunningEditor, ACheckThatCannotBeMadeIsUnknown)
{
    QTemporaryDir dir;
    EXPECT_EQ(findRunningEditorIn(dir.filePath(QStringLiteral("none")), Me),
              EditorPresence::Unknown);
    EXPECT_EQ(findRunningEditorIn(procTree(dir, {}), Me), EditorPresence::Unknown);
    // A process whose files cannot be read is passed over, its folder's owner deciding whose it
    // is.
    const QString root = procTree(dir, {Shell});
    QDir().mkpath(root + QStringLiteral("/77"));
    EXPECT_EQ(findRunningEditorIn(root, Me), EditorPresence::NotRunning);
}

#ifndef Q_OS_WIN
TEST(RunningEditor, ThisSystemsProcessesCanBeLookedAt)
{
    if (!QDir(QStringLiteral("/proc/self")).exists())
        GTEST_SKIP() << "no /proc here";
    // This test program is a process of this user (whether an editor runs here is not ours to
    // know).
    EXPECT_NE(findRunningEditorIn(QStringLiteral("/proc"), uint(::getuid())),
              EditorPresence::Unknown);
    EXPECT_NE(findRunningEditor(), EditorPresence::Unknown);
}
#endif
