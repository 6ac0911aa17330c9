/*
 * Checks how Windows paths become paths of the local system, both when a relative path is resolved
 * against a folder and when a dialog's start name is moved into a Wine prefix. The cases are plain
 * tables of text, and the folders that exist are given as a set, so the disk is not touched.
 */
#include "editor/windowspath.h"

#include "testtext.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace pigmara;

// A Windows path is taken as Windows takes it: ".." stops at the drive's root.
TEST(WindowsPath, DotDotStopsAtTheDrivesRoot)
{
    // In the second case four of the six ".." climb from Roaming to drive_c and the other two do
    // nothing. Both kinds of slash separate folders, "." and doubled separators vanish, and a
    // trailing slash is dropped.
    const struct {
        const char *folder;
        const char *relative;
        const char *expected;
    } cases[] = {
        {"/p/drive_c/users/me/AppData/Roaming", "sakura",
         "/p/drive_c/users/me/AppData/Roaming/sakura"},
        {"/p/drive_c/users/me/AppData/Roaming", "..\\..\\..\\..\\..\\..\\sakura2",
         "/p/drive_c/sakura2"},
        {"/p/drive_c/users/me", ".\\a\\.\\..\\b\\\\c", "/p/drive_c/users/me/b/c"},
        {"/p/drive_c/users/me", "..\\..\\..", "/p/drive_c"},
        {"/p/drive_c", "../x/", "/p/drive_c/x"},
        // a folder outside the drive stops at itself
        {"/elsewhere/a", "..\\..\\b", "/elsewhere/a/b"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.relative);
        EXPECT_EQ(WindowsPath::resolve(s("/p/drive_c"), s(c.folder), s(c.relative)),
                  s(c.expected));
    }
    // A folder on another drive stops at that drive's root: two ".." lead from D:/Users/me to D:/
    // and the third has no effect.
    EXPECT_EQ(WindowsPath::resolve(s("C:/"), s("D:/Users/me"), s("..\\..\\..\\x")), s("D:/x"));
}

TEST(WindowsPath, DialogStartsInsideTheWinePrefix)
{
#ifdef Q_OS_WIN
    // Leaves the test at once on Windows, so the cases below run on other systems only.
    GTEST_SKIP() << "a Wine prefix is a folder of a Linux host";
#endif
    struct Case {
        const char *fileName;
        std::initializer_list<const char *> folders; // those that exist
        const char *expected;
    };
    const char *color = "/home/u/.wine/drive_c/Program Files/sakura/color";
    const char *color86 = "/home/u/.wine/drive_c/Program Files (x86)/sakura/color";
    // The (x86) folder is taken only when the plain one does not exist and it does. C: maps to
    // drive_c, while D: goes through dosdevices with a small letter.
    const Case cases[] = {
        {"C:\\Program Files\\sakura\\color\\*.col",
         {color, color86},
         "/home/u/.wine/drive_c/Program Files/sakura/color/*.col"},
        {"C:\\Program Files\\sakura\\color\\*.col",
         {color86},
         "/home/u/.wine/drive_c/Program Files (x86)/sakura/color/*.col"},
        {"c:\\PROGRAM FILES\\sakura\\*.ini",
         {"/home/u/.wine/drive_c/Program Files (x86)/sakura"},
         "/home/u/.wine/drive_c/Program Files (x86)/sakura/*.ini"},
        // no such folder in the prefix: the first, where the dialog finds nothing and goes home
        {"C:\\Program Files\\sakura\\color\\*.col",
         {},
         "/home/u/.wine/drive_c/Program Files/sakura/color/*.col"},
        {"C:\\Users\\me\\my.col", {}, "/home/u/.wine/drive_c/Users/me/my.col"},
        {"D:\\colors\\*.col", {}, "/home/u/.wine/dosdevices/d:/colors/*.col"},
        {"C:\\*.col", {}, "/home/u/.wine/drive_c/*.col"},
        {"C:\\..\\..\\*.col", {}, "/home/u/.wine/drive_c/*.col"},
        // not Windows paths: as they are
        {"*.col", {}, "*.col"},
        {"/data/schemes/dark.col", {}, "/data/schemes/dark.col"},
        {"C:relative.col", {}, "C:relative.col"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fileName);
        QSet<QString> existing;
        for (const char *f : c.folders)
            existing.insert(s(f));
        // The existence check is passed in as a function, so each case decides for itself which
        // folders are there.
        EXPECT_EQ(WindowsPath::localDialogName(
                      s(c.fileName), s("/home/u/.wine"),
                      [&](const QString &folder) { return existing.contains(folder); }),
                  s(c.expected));
    }
}
