// VS Code のテーマを読み込む with a scripted user: the theme's colours as colours no file holds
// yet, the title, and a bad theme that changes nothing.
#include "windowtest.h"

#include "model/colortext.h"
#include "testfiles.h"

#include <QAction>
#include <QCheckBox>
#include <QTemporaryDir>

using namespace TestFiles;

namespace
{

const QString Theme = QStringLiteral(PIGMARA_TEST_DATA "/vscode/small-dark.json");

class VsCodeThemeTest : public WindowTest
{
protected:
    // The path is queued first because the action shows its dialog inside trigger(). An empty path
    // stands for a cancelled dialog. When a question stops the command before the dialog, the path
    // stays queued and the test has to clear it.
    void fromVsCode(const QString &path)
    {
        toolkit.fileAnswers.append(path);
        window->findChild<QAction *>(QStringLiteral("mnuFromVsCode"))->trigger();
    }
    // Flattens the title, file, current item and colours of items 1 to Count into strings, so one
    // comparison covers them all. The title keeps its literal [*] whether or not there are
    // unwritten edits, so that flag is not compared.
    QStringList state() const
    {
        QStringList all{window->windowTitle(), window->colFile(),
                        QString::number(window->curItem())};
        for (int n = 1; n <= ColorItems::Count; ++n)
            all << ColorText::joinValue(window->colorTable()(n));
        return all;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(VsCodeThemeTest, OpensTheThemeAsUnwrittenColoursThatOverwriteAsksANameFor)
{
    fromVsCode(Theme);
    EXPECT_TRUE(toolkit.messages.isEmpty()) << takeMessageTexts().join(u'\n').toStdString();
    ASSERT_EQ(toolkit.filesAsked.size(), 1);
    EXPECT_EQ(toolkit.filesAsked[0].title, s("VS Code のテーマを読み込む"));
    EXPECT_EQ(window->windowTitle(), s("VS Code のテーマ「Small Dark」[*] - Pigmara"));
    EXPECT_EQ(window->colFile(), QString());
    EXPECT_EQ(window->curItem(), 1);
    // Font colour e0e0e0 on background 202020, the same text the saved file holds after C[TXT]=
    // below.
    EXPECT_EQ(ColorText::joinValue(window->colorTable()(1)), s("1,0,e0e0e0,202020,0"));
    EXPECT_TRUE(control("cmdUpdate")->isEnabled());

    // Unwritten: 上書き asks for a name first; the cancel leaves them unwritten.
    click("cmdUpdate");
    EXPECT_EQ(toolkit.savesAsked.size(), 1);
    EXPECT_TRUE(toolkit.messages.isEmpty());
    toolkit.messageAnswers = {MsgResult::Cancel};
    // The question about unwritten changes comes before the file dialog, so the path queued by
    // open() goes unused; left there, it could answer the save dialog below in place of saved.
    open(dataFile(QStringLiteral("keys-any-order-sjis.col")));
    toolkit.fileAnswers.clear(); // no dialog after キャンセル
    EXPECT_TRUE(takeMessageTexts().value(0).contains(s("まだ書き込んでいない変更があります")));
    EXPECT_EQ(window->windowTitle(), s("VS Code のテーマ「Small Dark」[*] - Pigmara"));

    // Saved under a name, they are that file's colours, and the next open asks nothing.
    const QString saved = dir.filePath(s("dark.col"));
    toolkit.fileAnswers.append(saved);
    click("cmdUpdate");
    EXPECT_EQ(takeMessageTexts(), QStringList{savedReport(saved)});
    EXPECT_TRUE(readBytes(saved).contains("C[TXT]=1,0,e0e0e0,202020,0\r\n"));
    open(dataFile(QStringLiteral("keys-any-order-sjis.col")));
    EXPECT_TRUE(toolkit.messages.isEmpty()) << takeMessageTexts().join(u'\n').toStdString();
    EXPECT_EQ(window->windowTitle(), s("keys-any-order-sjis.col[*] - Pigmara"));
}

TEST_F(VsCodeThemeTest, ABadThemeOrUnwrittenEditsKeptChangeNothing)
{
    open(dataFile(QStringLiteral("keys-any-order-sjis.col")));
    // Flipped rather than set, so it is an edit whatever the file holds; being unwritten, it makes
    // each theme load below ask first.
    control<QCheckBox>("chkHutoji")->setChecked(!control<QCheckBox>("chkHutoji")->isChecked());
    const QStringList before = state();
    const QString asked = s("VS Code のテーマを読み込みますか？"); // before the dialog

    const QString bad = dir.filePath(s("bad.json"));
    // A theme that includes itself cannot be resolved. Discard only lets the command go on to the
    // dialog: the edits stay until a theme has loaded, so state() still matches.
    writeBytes(bad, "{\"include\": \"bad.json\"}");
    toolkit.messageAnswers = {MsgResult::Discard};
    fromVsCode(bad);
    ASSERT_EQ(toolkit.messages.size(), 2);
    EXPECT_TRUE(toolkit.messages[0].text.contains(asked));
    EXPECT_EQ(toolkit.messages[1].icon, MsgIcon::Critical);
    EXPECT_TRUE(toolkit.messages[1].text.contains(bad)) << toolkit.messages[1].text.toStdString();
    EXPECT_EQ(state(), before);
    toolkit.messages.clear();

    toolkit.messageAnswers = {MsgResult::Cancel};
    fromVsCode(Theme);
    // One dialog from open() and one for the bad theme; the cancelled question adds none.
    EXPECT_EQ(toolkit.filesAsked.size(), 2) << "no dialog after キャンセル";
    // Otherwise Theme would still be queued ahead of the empty path below.
    toolkit.fileAnswers.clear();
    EXPECT_TRUE(takeMessageTexts().value(0).contains(asked));
    EXPECT_EQ(state(), before);

    toolkit.messageAnswers = {MsgResult::Discard};
    fromVsCode(QString()); // the dialog cancelled
    EXPECT_EQ(takeMessageTexts().size(), 1);
    EXPECT_EQ(state(), before);
}
