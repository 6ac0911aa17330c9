/*
 * Builds made-up drives in temporary folders and checks which settings files are found on them,
 * and in what order. Most tests set up a Wine prefix, whose found() turns the prefix into a set of
 * Windows folders and searches those; the Virtual Store test fills in that set by hand. Each
 * search starts afresh, so a test can look, add a file and look again to see the answer change.
 * What decides is where files lie and what sakura.exe.ini says, so the other files hold only
 * filler. The last test is about the choice of the prefix itself and changes the environment of
 * the whole process for a while.
 */
#include "editor/settingsfinder.h"
#include "editor/windowspath.h"
#include "testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pigmara;

using namespace TestFiles;
using SettingsFinder::findSakuraIni;

namespace
{

// A made-up Wine prefix for the user "me", with the files of the given paths (relative to
// drive_c, each with a little content).
class WinePrefix
{
public:
    // The user's roaming and documents folders are there from the start, as in a prefix in use,
    // even when no file is given. A test for another layout has to remove them.
    explicit WinePrefix(std::initializer_list<std::pair<const char *, QByteArray>> files)
    {
        QDir().mkpath(driveC() + QStringLiteral("/users/me/AppData/Roaming"));
        QDir().mkpath(driveC() + QStringLiteral("/users/me/Documents"));
        for (const auto &[path, bytes] : files)
            add(path, bytes);
    }
    void add(const char *path, const QByteArray &bytes = "x")
    {
        // The parent folders are made first, because writing a file does not make them.
        const QString file = c(path);
        QDir().mkpath(QFileInfo(file).path());
        writeBytes(file, bytes);
    }
    // Gives the full path, in the form in which found() lists it, so the two can be compared as
    // texts. The UTF-8 reading is needed for folder names in Japanese.
    QString c(const char *path) const { return driveC() + u'/' + QString::fromUtf8(path); }
    QString prefix() const { return m_dir.path(); }
    QStringList found() const
    {
        return findSakuraIni(SettingsFinder::wineFolders(prefix(), QStringLiteral("me")));
    }

private:
    QString driveC() const { return m_dir.filePath(QStringLiteral("drive_c")); }
    // Removes the whole prefix from the disk when the object goes.
    QTemporaryDir m_dir;
};

// sakura.exe.ini as the editor's installer writes it, code page 932.
QByteArray exeIni(const QByteArray &settings)
{
    return "[Settings]\r\n" + settings;
}

// These four are relative to drive_c. The first three share one folder, which is what ties the
// settings to an editor.
const char *const Exe = "Program Files/sakura/sakura.exe";
const char *const Beside = "Program Files/sakura/sakura.ini";
const char *const ExeIni = "Program Files/sakura/sakura.exe.ini";
const char *const Roaming = "users/me/AppData/Roaming/sakura/sakura.ini";

// Every file and folder under root with its size and time: what a look must leave alone.
QStringList snapshot(const QString &root)
{
    QStringList all;
    // Hidden entries are asked for too, since the iterator would otherwise pass them over and a
    // hidden file left by a look would go unnoticed.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        all << info.filePath() + u' ' + QString::number(info.size()) + u' ' +
                   QString::number(info.lastModified().toMSecsSinceEpoch());
    }
    // The iterator promises no order, so two looks at the same tree could differ without this.
    all.sort();
    return all;
}

} // namespace

TEST(SettingsFinder, BesideTheEditorInEitherProgramFilesFolder)
{
    for (const char *folder : {"Program Files", "Program Files (x86)"}) {
        SCOPED_TRACE(folder);
        WinePrefix wine({});
        const QByteArray base = QByteArray(folder) + "/sakura/";
        // The joined text is a temporary that lives until the end of the statement, so the pointer
        // stays good for the length of the call.
        wine.add((base + "sakura.exe").constData());
        wine.add((base + "sakura.ini").constData());
        EXPECT_EQ(wine.found(), QStringList{wine.c((base + "sakura.ini").constData())});
    }
    WinePrefix renamed({{"Program Files/SakuraEditor/sakura.exe", "x"},
                        {"Program Files/SakuraEditor/sakura.ini", "x"}});
    EXPECT_EQ(renamed.found(),
              QStringList{renamed.c("Program Files/SakuraEditor/sakura.ini")}); // any folder
}

// Settings count only beside an editor, and an editor only once it has settings. A prefix folder
// that does not exist gives an empty list too, not an error.
TEST(SettingsFinder, NoEditorOrNoSettingsYetFindsNothing)
{
    WinePrefix empty({});
    EXPECT_TRUE(empty.found().isEmpty());
    WinePrefix noExe({{Beside, "x"}});
    EXPECT_TRUE(noExe.found().isEmpty());
    WinePrefix fresh({{Exe, "x"}});
    EXPECT_TRUE(fresh.found().isEmpty());
    QTemporaryDir none;
    EXPECT_TRUE(findSakuraIni(SettingsFinder::wineFolders(none.filePath(QStringLiteral("gone")),
                                                          QStringLiteral("me")))
                    .isEmpty());
}

TEST(SettingsFinder, MultiUserMovesItToTheUsersFolder)
{
    // The root is chosen by number: 0 or none is roaming, 1 the profile, 2 documents, 3 the
    // desktop, and 7, which is unknown, falls back to roaming. A missing or empty sub-folder means
    // sakura. In the last row the path starts at users/me, goes into x, back out of x and then out
    // of me, and so ends in users/shared/ed.
    const struct {
        const char *what;
        QByteArray settings;
        const char *perUser; // where the editor keeps it, under drive_c
    } cases[] = {
        {"the default: roaming application data", "MultiUser=1\r\n", Roaming},
        {"as the installer writes it",
         "MultiUser=1\r\nUserRootFolder=0\r\nUserSubFolder=sakura\r\n", Roaming},
        {"the profile folder", "MultiUser=1\r\nUserRootFolder=1\r\n",
         "users/me/sakura/sakura.ini"},
        {"documents and a sub-folder of its own",
         "MultiUser=1\r\nUserRootFolder=2\r\nUserSubFolder=\x90\xdd\x92\xe8\\ed\r\n",
         "users/me/Documents/設定/ed/sakura.ini"},
        {"the desktop", "MultiUser = 1\r\nUserRootFolder=3\r\n",
         "users/me/Desktop/sakura/sakura.ini"},
        {"an unknown root: roaming", "MultiUser=1\r\nUserRootFolder=7\r\nUserSubFolder=\r\n",
         Roaming},
        // Windows stops ".." at the drive's root: never outside the prefix.
        {"a sub-folder that climbs past the drive's root",
         "MultiUser=1\r\nUserSubFolder=..\\..\\..\\..\\..\\..\\..\\sakura2\r\n",
         "sakura2/sakura.ini"},
        {"a sub-folder that climbs within the drive",
         "MultiUser=1\r\nUserRootFolder=1\r\nUserSubFolder=.\\x\\..\\..\\shared\\ed\r\n",
         "users/shared/ed/sakura.ini"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        WinePrefix wine({{Exe, "x"}, {ExeIni, exeIni(c.settings)}, {Beside, "old"}});
        // Until it has written its own, the editor reads the one beside it.
        EXPECT_EQ(wine.found(), QStringList{wine.c(Beside)});
        wine.add(c.perUser);
        // The file beside the editor is still there, but it is no longer listed once the user's
        // own exists.
        EXPECT_EQ(wine.found(), QStringList{wine.c(c.perUser)});
    }
    // With MultiUser off, a file in the roaming folder is passed over even though it is there.
    WinePrefix off(
        {{Exe, "x"}, {ExeIni, exeIni("MultiUser=0\r\n")}, {Beside, "x"}, {Roaming, "x"}});
    EXPECT_EQ(off.found(), QStringList{off.c(Beside)});
}

TEST(SettingsFinder, OlderWineCallsTheRoamingFolderApplicationData)
{
    WinePrefix wine({{Exe, "x"}, {ExeIni, exeIni("MultiUser=1\r\n")}});
    // The constructor made AppData, which an older prefix does not have; it has to go, so that
    // only the old folder name is left to find.
    QDir(wine.c("users/me/AppData")).removeRecursively();
    wine.add("users/me/Application Data/sakura/sakura.ini");
    EXPECT_EQ(wine.found(), QStringList{wine.c("users/me/Application Data/sakura/sakura.ini")});
}

TEST(SettingsFinder, TheInstallersPerUserFolderAndSeveralEditors)
{
    // Here the editor itself is installed in the roaming folder, so its settings lie beside it and
    // no sakura.exe.ini is needed.
    WinePrefix wine({{"users/me/AppData/Roaming/sakura/sakura.exe", "x"}, {Roaming, "x"}});
    EXPECT_EQ(wine.found(), QStringList{wine.c(Roaming)});
    wine.add(Exe);
    wine.add(Beside);
    // Program Files comes first though its files were added last: the order follows the places
    // searched, not the age of the files. The extra parentheses keep the macro from splitting its
    // arguments at the comma in the braces.
    EXPECT_EQ(wine.found(), (QStringList{wine.c(Beside), wine.c(Roaming)}));
}

// Windows keeps what an unelevated old editor writes under Program Files in the Virtual Store.
TEST(SettingsFinder, TheVirtualStoreCopyIsTheOneTheEditorReads)
{
    QTemporaryDir dir;
    // Stands for the root of drive C, so no real Windows folder is looked at and the test runs on
    // other systems too.
    const QString c = dir.filePath(QStringLiteral("C"));
    SettingsFinder::WindowsFolders folders;
    folders.programFiles = {c + QStringLiteral("/Program Files")};
    folders.appData = c + QStringLiteral("/Users/me/AppData/Roaming");
    folders.virtualStore = c + QStringLiteral("/Users/me/AppData/Local/VirtualStore");
    folders.systemDrive = c;
    QDir().mkpath(c + QStringLiteral("/Program Files/sakura"));
    writeBytes(c + QStringLiteral("/Program Files/sakura/sakura.exe"), "x");
    writeBytes(c + QStringLiteral("/Program Files/sakura/sakura.ini"), "x");
    EXPECT_EQ(findSakuraIni(folders),
              QStringList{c + QStringLiteral("/Program Files/sakura/sakura.ini")});
    // The store repeats the path below the drive's root, so the part after the drive is joined to
    // the store's folder.
    const QString stored =
        folders.virtualStore + QStringLiteral("/Program Files/sakura/sakura.ini");
    QDir().mkpath(QFileInfo(stored).path());
    writeBytes(stored, "x");
    // The copy takes the place of the file under Program Files, so one path is listed and not
    // both.
    EXPECT_EQ(findSakuraIni(folders), QStringList{stored});
}

TEST(SettingsFinder, LookingChangesNothing)
{
    // The sub-folder named here does not exist, and no settings lie beside the editor either. The
    // search thus goes to a place with nothing in it, where making the folder would be the
    // likeliest change.
    WinePrefix wine({{Exe, "x"}, {ExeIni, exeIni("MultiUser=1\r\nUserSubFolder=none\r\n")}});
    const QStringList before = snapshot(wine.prefix());
    EXPECT_TRUE(wine.found().isEmpty());
    EXPECT_EQ(snapshot(wine.prefix()), before);
}

TEST(SettingsFinder, ThePrefixIsWinePrefixWhenSetElseDotWine)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a Wine prefix is a folder of a Linux host";
#endif
    // qgetenv gives a null array for a variable that is not set and an empty one for a variable
    // set to nothing, so the end of the test can restore either state. A failed EXPECT does not
    // end the test, so the restoring is still reached.
    const QByteArray saved = qgetenv("WINEPREFIX");
    qputenv("WINEPREFIX", "/srv/wine");
    EXPECT_EQ(WindowsPath::winePrefix(), QStringLiteral("/srv/wine"));
    // Has to be unset for the rest of the test, because a set WINEPREFIX is used before the home
    // folder is considered.
    qunsetenv("WINEPREFIX");
    EXPECT_EQ(WindowsPath::winePrefix(), QDir::homePath() + QStringLiteral("/.wine"));
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", "/");
    // A home of "/" already ends in a slash, and plain joining would give //.wine.
    EXPECT_EQ(WindowsPath::winePrefix(), QStringLiteral("/.wine"));
    if (home.isNull())
        qunsetenv("HOME");
    else
        qputenv("HOME", home);
    // Nothing to do if it was not set before, since it was unset above.
    if (!saved.isNull())
        qputenv("WINEPREFIX", saved);
}
