/*
 * Checks, with no dialog shown, where a file dialog starts and how filter text is split. Each
 * FileDialogPlace brings its own fallback folders, Windows flag and folder-exists predicate, so
 * the results don't depend on the real disk.
 */
#include "toolkit/dialogstart.h"

#include "testtext.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace pigmara;

namespace
{

FileDialogPlace linux(std::initializer_list<const char *> folders)
{
    QSet<QString> existing;
    for (const char *f : folders)
        existing.insert(s(f));
    // The set is captured by value because the predicate is called after this function has
    // returned.
    return FileDialogPlace{s("/home/u"), s("/work/here"), false,
                           [existing](const QString &p) { return existing.contains(p); }};
}

} // namespace

TEST(FileDialogStart, LocalNamesAndBarePatterns)
{
    struct Case {
        const char *fileName;
        std::initializer_list<const char *> folders;
        FileDialogStart expected;
    };
    // Home is the last resort and is answered even when the predicate denies it:
    // /data/gone/dark.col with no folders gives /home/u, still with dark.col preselected.
    const Case cases[] = {
        {"*.col", {"/work/here", "/home/u"}, {s("/work/here"), {}, s("*.col")}},
        {"*.col", {"/home/u"}, {s("/home/u"), {}, s("*.col")}},
        {"", {"/work/here"}, {s("/work/here"), {}, {}}},
        // after a choice: the chosen file's folder, the file preselected
        {"/data/schemes/dark.col", {"/data/schemes"}, {s("/data/schemes"), s("dark.col"), {}}},
        {"/data/gone/dark.col", {}, {s("/home/u"), s("dark.col"), {}}},
        {"/data/schemes/*.col", {"/data/schemes"}, {s("/data/schemes"), {}, s("*.col")}},
        {"/top.col", {"/"}, {s("/"), s("top.col"), {}}},
        {"sub/a.col", {"/work/here/sub"}, {s("/work/here/sub"), s("a.col"), {}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fileName);
        EXPECT_EQ(fileDialogStart(s(c.fileName), linux(c.folders)), c.expected);
    }
}

TEST(FileDialogStart, DriveLettersAreLocalOnWindows)
{
    // The predicate knows the folder only with forward slashes, so backslashes must be converted
    // before it is asked.
    FileDialogPlace windows{s("C:/Users/me"), s("C:/work"), true,
                            [](const QString &p) { return p == s("C:/Program Files/sakura"); }};
    EXPECT_EQ(fileDialogStart(s("C:\\Program Files\\sakura\\*.ini"), windows),
              (FileDialogStart{s("C:/Program Files/sakura"), {}, s("*.ini")}));
    // A missing folder does not fall back to its existing parent: color is absent, so home is
    // expected, with the pattern kept.
    EXPECT_EQ(fileDialogStart(s("C:\\Program Files\\sakura\\color\\*.col"), windows),
              (FileDialogStart{s("C:/Users/me"), {}, s("*.col")}));
}

TEST(FileDialogFilter, PairsBecomeQtNameFilters)
{
    EXPECT_EQ(qtNameFilters(s("色設定ファイル(*.col)|*.col")),
              QStringList{s("色設定ファイル(*.col)")});
    EXPECT_EQ(qtNameFilters(s("INIファイル|*.ini")), QStringList{s("INIファイル (*.ini)")});
    EXPECT_EQ(qtNameFilters(s("Text|*.txt;*.log|All|*.*")),
              (QStringList{s("Text (*.txt *.log)"), s("All (*.*)")}));
    // Patterns already in the name are not appended again, though spaces separate them there and a
    // semicolon after the bar.
    EXPECT_EQ(qtNameFilters(s("base16 (*.yaml *.yml)|*.yaml;*.yml")),
              QStringList{s("base16 (*.yaml *.yml)")});
    EXPECT_EQ(qtNameFilters(QString()), QStringList{});
    EXPECT_EQ(filterPatterns(s("INIファイル|*.ini|All|*.*")), (QStringList{s("*.ini"), s("*.*")}));
}
