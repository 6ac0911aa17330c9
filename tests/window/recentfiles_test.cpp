// What the window remembers between runs: the last files of each kind, newest first, at most
// eight, their folders and the preview; a missing or unreadable settings file is as an empty one.
#include "testtext.h"
#include "window/previewwindow.h"
#include "window/recentfiles.h"
#include "windowtest.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pigmara;

using Kind = RecentFiles::Kind;

TEST(RecentFiles, NewestFirstWithoutRepeatsAtMostEightOfEachKindKeptBetweenRuns)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(s("settings.ini"));
    {
        RecentFiles recent(file);
        EXPECT_TRUE(recent.files(Kind::ColorFile).isEmpty());
        EXPECT_EQ(recent.lastFolder(Kind::ColorFile), QString());
        for (int i = 1; i <= 10; ++i)
            recent.add(Kind::ColorFile, s("/c/%1.col").arg(i));
        recent.add(Kind::ColorFile, s("/c/5.col")); // again: to the top, once
        recent.add(Kind::SettingsFile, s("/wine/sakura.ini"));
        recent.add(Kind::ColorFile, QString());
        recent.setPreview(true, QByteArray("geometry"));
    }
    RecentFiles again(file); // the next run
    EXPECT_EQ(again.files(Kind::ColorFile),
              (QStringList{s("/c/5.col"), s("/c/10.col"), s("/c/9.col"), s("/c/8.col"),
                           s("/c/7.col"), s("/c/6.col"), s("/c/4.col"), s("/c/3.col")}));
    EXPECT_EQ(again.files(Kind::SettingsFile), QStringList{s("/wine/sakura.ini")});
    EXPECT_EQ(again.lastFolder(Kind::ColorFile), s("/c"));
    EXPECT_EQ(again.lastFolder(Kind::SettingsFile), s("/wine"));
    EXPECT_TRUE(again.previewOpen());
    EXPECT_EQ(again.previewGeometry(), QByteArray("geometry"));
}

TEST(RecentFiles, AMissingDamagedOrUnwritableSettingsFileIsNoError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char *what;
        QString file;
        QByteArray bytes; // written first unless empty
    } cases[] = {
        {"missing", dir.filePath(s("none/settings.ini")), {}},
        {"damaged", dir.filePath(s("bad.ini")), QByteArray("\xff\xfe[recent\x00=\x01\n", 12)},
        {"a folder", dir.path(), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.bytes.isEmpty()) {
            QFile f(c.file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        RecentFiles recent(c.file);
        EXPECT_TRUE(recent.files(Kind::ColorFile).isEmpty());
        EXPECT_FALSE(recent.previewOpen());
        recent.add(Kind::ColorFile, s("/c/a.col")); // kept for this run at least
        EXPECT_EQ(recent.files(Kind::ColorFile), QStringList{s("/c/a.col")});
    }
}

// The window's side: a file opened is in the next run's context menu, which opens it again; the
// dialogs start in the last run's folders; the preview comes back as it was left.
TEST_F(WindowTest, TheNextRunListsTheFilesStartsInTheirFoldersAndReopensThePreview)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString colFile = dir.filePath(s("a.col"));
    const QString iniFile = dir.filePath(s("sakura.ini"));
    {
        QFile col(colFile);
        ASSERT_TRUE(col.open(QIODevice::WriteOnly));
        col.write("[SakuraColor]\r\nC[TXT]=1,0,000000,ffffff,0\r\n");
        QFile ini(iniFile);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Types(0)]\r\nC[TXT]=1,0,000000,ffffff,0\r\n");
    }
    const QString settings = settingsFolder.filePath(s("pigmara.ini"));
    open(colFile);
    openIni(iniFile);
    window->findChild<QAction *>(s("mnuPreview"))->trigger();
    toolkit.messages.clear();
    ASSERT_TRUE(window->close());

    ScriptedToolkit next;
    FakeEnvironment nextRun(settings);
    frmMain again(next, nextRun);
    auto *recent = again.findChild<QMenu *>(s("mnuRecent"));
    ASSERT_TRUE(recent);
    Q_EMIT recent->aboutToShow();
    QStringList entries;
    for (QAction *action : recent->actions())
        if (!action->isSeparator())
            entries << action->text();
    EXPECT_EQ(entries,
              (QStringList{QDir::toNativeSeparators(colFile), QDir::toNativeSeparators(iniFile)}));

    recent->actions().first()->trigger(); // opens the colour file, no dialog
    EXPECT_EQ(again.colFile(), colFile);
    EXPECT_TRUE(next.filesAsked.isEmpty());
    const PreviewWindow *preview = again.findChild<PreviewWindow *>();
    EXPECT_TRUE(preview && preview->isVisible()) << "the preview again";

    FakeEnvironment thirdRun(settings);
    frmMain third(next, thirdRun);
    third.findChild<QPushButton *>(s("cmdOpen"))->click();
    ASSERT_EQ(next.filesAsked.size(), 1);
    EXPECT_EQ(next.filesAsked[0].start, QDir::toNativeSeparators(dir.path() + s("/*.col")));
    EXPECT_EQ(next.filesAsked[0].recent, QStringList{colFile}) << "offered in the dialog too";
}
