// Where each file dialog starts: the user's last choice, the last run's folder, the editor's one
// sakura.ini, the folders the editor's users know inside the Wine prefix, home.
#include "fakeenvironment.h"
#include "testtext.h"
#include "window/filechoices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace pigmara;

namespace
{

using Kind = FileChoices::Kind;

// Keeps the tests away from the user's own setup: settings come from a fake environment, and the
// Wine prefix points into a temporary folder.
class FileChoicesTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    FakeEnvironment environment;
    // Read when the fixture is built, before SetUp replaces the variable. A null array means it
    // was not set, which TearDown tells apart from an empty value.
    QByteArray savedPrefix = qgetenv("WINEPREFIX");

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The folder itself is not created in these tests; the expected Wine paths are only
        // compared as text.
        qputenv("WINEPREFIX", QFile::encodeName(path("wine")));
    }
    void TearDown() override
    {
        // The variable belongs to the whole process, so leaving it changed would affect later
        // tests.
        if (savedPrefix.isNull())
            qunsetenv("WINEPREFIX");
        else
            qputenv("WINEPREFIX", savedPrefix);
    }
    QString path(const char *name) const { return dir.filePath(s(name)); }
    QString native(const QString &p) const { return QDir::toNativeSeparators(p); }
};

} // namespace

TEST_F(FileChoicesTest, EachDialogStartsWhereItsCaseSays)
{
    const QString ini = path("editor/sakura.ini");
    const QString lastRun = path("last");
    // Only the two folders are made. The files named in them, a.col and sakura.ini, do not exist.
    ASSERT_TRUE(QDir().mkpath(lastRun));
    ASSERT_TRUE(QDir().mkpath(path("editor")));
    const QString wineIni = native(path("wine/drive_c/Program Files/sakura/*.ini"));
    const QString wineCol = native(path("wine/drive_c/Program Files/sakura/color/*.col"));
    const QString home = native(QDir::homePath() + s("/*.ini"));

    // What happened earlier in the same dialog during this run.
    enum class Before { Nothing, Cancel, Chose };
    struct Case {
        const char *what;
        Kind kind;
        Before before;
        QStringList found;  // the editor's sakura.ini files
        bool lastRunFolder; // the last run used a file in lastRun
        bool windowsFolders;
        QString start;
    };
    const QString chosen = path("mine.col");
    // Read together, the rows give an order. A file chosen in this run wins, then the last run's
    // folder, then the editor's sakura.ini if there is exactly one. With two found, the start is
    // the bare pattern. After a cancel the last run's folder gives way to the Wine one, but a
    // single sakura.ini still holds. Theme and SavedColorFile ignore both the last run and the
    // editor.
    const Case cases[] = {
        {"first use", Kind::ColorFile, Before::Nothing, {}, false, true, s("*.col")},
        {"first use", Kind::SettingsFile, Before::Nothing, {}, false, true, s("*.ini")},
        {"first use", Kind::SavedColorFile, Before::Nothing, {ini}, true, true, s("*.col")},
        {"first use", Kind::Theme, Before::Nothing, {ini}, true, true, s("*.json")},
        {"no Windows folders", Kind::SettingsFile, Before::Nothing, {}, false, false, home},
        {"no Windows folders", Kind::ColorFile, Before::Nothing, {}, false, false, s("*.col")},
        {"after a cancel", Kind::ColorFile, Before::Cancel, {}, false, true, wineCol},
        {"after a cancel", Kind::SettingsFile, Before::Cancel, {}, false, false, wineIni},
        {"after a cancel", Kind::Theme, Before::Cancel, {}, false, true, s("*.json")},
        {"one editor's file",
         Kind::SettingsFile,
         Before::Nothing,
         {ini},
         false,
         true,
         native(ini)},
        {"one editor's file",
         Kind::ColorFile,
         Before::Nothing,
         {ini},
         false,
         true,
         native(path("editor/*.col"))},
        {"one, after a cancel",
         Kind::SettingsFile,
         Before::Cancel,
         {ini},
         false,
         true,
         native(ini)},
        {"several", Kind::SettingsFile, Before::Nothing, {ini, chosen}, false, true, s("*.ini")},
        {"last run",
         Kind::ColorFile,
         Before::Nothing,
         {ini},
         true,
         true,
         native(lastRun + s("/*.col"))},
        {"last run",
         Kind::SettingsFile,
         Before::Nothing,
         {ini},
         true,
         true,
         native(lastRun + s("/*.ini"))},
        {"last run, then a cancel", Kind::SettingsFile, Before::Cancel, {}, true, true, wineIni},
        {"chosen", Kind::ColorFile, Before::Chose, {ini}, true, true, chosen},
        {"chosen", Kind::Theme, Before::Chose, {}, false, true, chosen},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(int(c.kind)));
        // The row's index gives each case a settings file of its own, such as settings-3.ini, so
        // recent files added for one row do not reach the next.
        FakeEnvironment system(path("settings-%1.ini").arg(&c - cases));
        if (c.lastRunFolder) {
            system.recent.add(RecentFiles::Kind::ColorFile, lastRun + s("/a.col"));
            system.recent.add(RecentFiles::Kind::SettingsFile, lastRun + s("/sakura.ini"));
        }
        // Counts how often the editor's files are searched for. The function must be in place
        // before FileChoices is used.
        int looked = 0;
        system.editorSettings = [&] {
            ++looked;
            return c.found;
        };
        const bool windowsFolders = c.windowsFolders;
        system.windowsFolders = [windowsFolders] { return windowsFolders; };
        FileChoices choices(system);
        // No file means that the dialog was cancelled, which is not the same as never having
        // opened it: the expected starts differ.
        if (c.before == Before::Cancel)
            choices.take(c.kind, std::nullopt);
        else if (c.before == Before::Chose)
            choices.take(c.kind, chosen);
        EXPECT_EQ(choices.dialog(c.kind).start, c.start);
        const bool looksForEditor = c.kind == Kind::ColorFile || c.kind == Kind::SettingsFile;
        // An upper bound, because a case settled by a choice or by the last run may need no
        // search.
        EXPECT_LE(looked, looksForEditor ? 1 : 0)
            << "looked only for the dialogs that start there";
    }
}

TEST_F(FileChoicesTest, SaveAsOffersTheFilesOwnNameElseBesideTheLastColourFile)
{
    FileChoices choices(environment);
    EXPECT_EQ(choices.dialog(Kind::SavedColorFile).start, s("*.col")) << "nothing known yet";
    // An empty name on a fresh object changes nothing, as there is no colour file to fall back on.
    choices.offerSaveAs(QString());
    EXPECT_EQ(choices.dialog(Kind::SavedColorFile).start, s("*.col"));

    // Two different folders, so the results show which one was used: b while a name is offered,
    // and a once the offer is withdrawn.
    choices.colorFileUsed(path("a/x.col"));
    choices.offerSaveAs(path("b/current.col"));
    EXPECT_EQ(choices.dialog(Kind::SavedColorFile).start, path("b/current.col"));
    choices.offerSaveAs(QString()); // the colours of a type or a theme
    EXPECT_EQ(choices.dialog(Kind::SavedColorFile).start, native(path("a") + s("/*.col")));
    // Only the file that was used is listed. b/current.col was merely offered as a name and must
    // not appear.
    EXPECT_EQ(choices.dialog(Kind::SavedColorFile).recent, QStringList{path("a/x.col")});
    // The list is also kept in the environment, under the colour file's kind, although the dialog
    // asked for was the one for saving.
    EXPECT_EQ(environment.recent.files(RecentFiles::Kind::ColorFile),
              QStringList{path("a/x.col")});

    // A file opened another way: its dialog starts there next, as after a choice in it.
    choices.choose(Kind::Theme, path("t.json"));
    EXPECT_EQ(choices.dialog(Kind::Theme).start, path("t.json"));
    // Unlike the choice above, this is checked through the recent list, which belongs to the
    // settings dialog and holds no colour file.
    choices.settingsFileUsed(path("s/sakura.ini"));
    EXPECT_EQ(choices.dialog(Kind::SettingsFile).recent, QStringList{path("s/sakura.ini")});
}
