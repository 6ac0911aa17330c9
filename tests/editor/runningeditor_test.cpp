#include "editor/runningeditor.h"
#include "testfiles.h"
#include "testtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

using namespace pigmara;

using namespace TestFiles;

namespace
{

// The user the lookups are made for. It need not be the user who runs the tests, because the
// status files carry the number.
constexpr uint Me = 1000;

// A made-up process folder: what /proc shows of one process.
struct Process {
    const char *pid;
    uint uid;
    QByteArray comm;
    QByteArray cmdline; // NUL-separated arguments
    QByteArray exe;     // the target of the exe link, "" for none
    QByteArray state = "S (sleeping)";
    QByteArray environment = "HOME=/nowhere"; // NUL-separated; "-" for none that can be read
};

QString procTree(const QTemporaryDir &dir, const QList<Process> &processes)
{
    const QString root = dir.filePath(QStringLiteral("proc"));
    QDir().mkpath(root + QStringLiteral("/self")); // not a process number: passed over
    for (const Process &p : processes) {
        const QString folder = root + u'/' + QString::fromLatin1(p.pid);
        QDir().mkpath(folder);
        writeBytes(folder + QStringLiteral("/status"),
                   "Name:\tx\nUmask:\t0022\nState:\t" + p.state + "\nUid:\t" +
                       QByteArray::number(p.uid) + "\t" + QByteArray::number(p.uid) + "\t0\t0\n");
        if (p.environment != "-")
            writeBytes(folder + QStringLiteral("/environ"), p.environment);
        writeBytes(folder + QStringLiteral("/comm"), p.comm + '\n');
        writeBytes(folder + QStringLiteral("/cmdline"), p.cmdline);
        if (!p.exe.isEmpty())
            QFile::link(QString::fromUtf8(p.exe), folder + QStringLiteral("/exe"));
    }
    return root;
}

// An ordinary process put beside the one under test, so that a tree has something readable in it
// and NotRunning can be told from Unknown. The length is given because a QByteArray made from a
// plain literal ends at the first NUL: 9 + 1 + 2 + 1 = 13 bytes.
const Process Shell{"1", Me, "bash", QByteArray("/bin/bash\0-l\0", 13), "/usr/bin/bash"};

} // namespace

TEST(RunningEditor, AProcessOfThisUserNamedSakuraExeIsTheRunningEditor)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a made-up /proc of a Linux host";
#endif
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

// Under Wine each prefix runs an editor of its own, and only the one of the prefix the settings
// file is in writes it back; an editor that has ended but is not yet reaped writes nothing.
TEST(RunningEditor, OnlyALiveEditorOfTheSettingsFilesPrefixCounts)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a made-up /proc of a Linux host";
#endif
    QTemporaryDir dir;
    auto makePrefix = [&](const char *name) {
        const QString prefix = dir.filePath(QString::fromLatin1(name));
        QDir().mkpath(prefix + QStringLiteral("/drive_c/Program Files/sakura"));
        writeBytes(prefix + QStringLiteral("/system.reg"), "WINE REGISTRY Version 2\n");
        writeBytes(prefix + QStringLiteral("/drive_c/Program Files/sakura/sakura.ini"), "x");
        return prefix;
    };
    const QString a = makePrefix("a");
    const QString b = makePrefix("home/.wine");
    const QString iniA = a + QStringLiteral("/drive_c/Program Files/sakura/sakura.ini");
    const QString iniB = b + QStringLiteral("/drive_c/Program Files/sakura/sakura.ini");
    // A sakura.ini kept in a dotfiles folder and linked into prefix a.
    const QString dotfiles = dir.filePath(QStringLiteral("dotfiles/sakura.ini"));
    QDir().mkpath(QFileInfo(dotfiles).path());
    writeBytes(dotfiles, "x");
    const QString linked = a + QStringLiteral("/drive_c/linked.ini");
    ASSERT_TRUE(QFile::link(dotfiles, linked));

    const QByteArray ofA =
        QByteArray("HOME=/home/me") + '\0' + "WINEPREFIX=" + QFile::encodeName(a);
    const QByteArray ofB =
        QByteArray("USER=me") + '\0' + "HOME=" + QFile::encodeName(dir.filePath(s("home")));
    auto editor = [](const QByteArray &environment, const QByteArray &state = "S (sleeping)") {
        return Process{"4242", Me,    "sakura.exe", QByteArray("C:\\sakura.exe\0-NOWIN\0", 20),
                       {},     state, environment};
    };
    const struct {
        const char *what;
        Process process;
        QString ini;
        EditorPresence found;
    } cases[] = {
        {"the editor of its prefix", editor(ofA), iniA, EditorPresence::Running},
        {"the editor of another prefix", editor(ofB), iniA, EditorPresence::NotRunning},
        {"the default prefix of the editor's home", editor(ofB), iniB, EditorPresence::Running},
        {"a zombie", editor(ofA, "Z (zombie)"), iniA, EditorPresence::NotRunning},
        {"a dead one", editor(ofA, "X (dead)"), iniA, EditorPresence::NotRunning},
        {"an environment that cannot be read", editor("-"), iniA, EditorPresence::Running},
        {"an environment that tells no prefix", editor("USER=me"), iniA, EditorPresence::Running},
        {"a file in no prefix", editor(ofB), dotfiles, EditorPresence::Running},
        {"a file linked into the prefix", editor(ofA), linked, EditorPresence::Running},
        {"a file linked into another prefix", editor(ofB), linked, EditorPresence::NotRunning},
        {"no file named", editor(ofB), QString(), EditorPresence::Running},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir proc;
        EXPECT_EQ(findRunningEditorIn(procTree(proc, {Shell, c.process}), Me, c.ini), c.found);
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
    EXPECT_NE(findRunningEditor(QString()), EditorPresence::Unknown);
}
#else
// The editor's process holds its mutex while it runs: held here as it would, the editor runs;
// once it is gone, it does not (the test prefix runs no editor).
TEST(RunningEditor, TheEditorsMutexTellsWhetherItRuns)
{
    EXPECT_EQ(findRunningEditor(QString()), EditorPresence::NotRunning);
    const HANDLE mutex = ::CreateMutexW(nullptr, TRUE, L"MutexSakuraEditor");
    ASSERT_NE(mutex, nullptr);
    EXPECT_EQ(findRunningEditor(QString()), EditorPresence::Running);
    ::ReleaseMutex(mutex);
    ::CloseHandle(mutex);
    EXPECT_EQ(findRunningEditor(QString()), EditorPresence::NotRunning);
}
#endif
