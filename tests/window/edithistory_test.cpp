// Undo and redo in the window, and the title that says what is edited and whether edits are
// unwritten.
#include "windowtest.h"

#include "testfiles.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace pigmara;

using namespace TestFiles;

namespace
{

// The entries of a complete section, each item from 1 to Count with the same value. The section
// line is left to the caller, so the same entries serve a colour file and a type.
QByteArray items(const QByteArray &value = "1,0,000000,ffffff,0")
{
    QByteArray bytes;
    for (int n = 1; n <= ColorItems::Count; ++n)
        bytes += ColorItems::key(n).toLatin1() + '=' + value + "\r\n";
    return bytes;
}

// The tests work the window through its widgets and menu actions, as a user would, and compare
// what state() reads back. The window is not shown by this fixture.
class EditHistoryTest : public WindowTest
{
protected:
    // Declared first because the two paths below are initialised from it.
    QTemporaryDir dir;
    QString colFile = dir.filePath(QStringLiteral("a.col"));
    QString iniFile = dir.filePath(QStringLiteral("sakura.ini"));

    void SetUp() override
    {
        writeBytes(colFile, "[SakuraColor]\r\n" + items());
        // Type 0 has the text colour 0000ff where the colour file has 000000, so a test can tell
        // which of the two was loaded. Type 1 has an empty name on purpose. The three leading
        // bytes are the UTF-8 mark, needed for the Japanese name.
        writeBytes(iniFile, "\xEF\xBB\xBF[Types(0)]\r\nszTypeName=テキスト\r\n" +
                                items("1,0,0000ff,ffffff,0") + "[Types(1)]\r\nszTypeName=\r\n" +
                                items());
    }
    QAction *action(const char *name) const
    {
        // Looks the action up by its object name and gives null when there is none, so renaming an
        // action in the window means renaming it here.
        return window->findChild<QAction *>(QString::fromLatin1(name));
    }
    // The title, its unwritten mark and the entries as they stand.
    QStringList state() const
    {
        // The order is fixed: title, mark, undo text, undo state, redo text, redo state. Tests
        // also pick single entries by index, such as state()[2] for the undo text.
        return {
            window->windowTitle(),     window->isWindowModified() ? s("unwritten") : s("written"),
            action("mnuUndo")->text(), action("mnuUndo")->isEnabled() ? s("on") : s("off"),
            action("mnuRedo")->text(), action("mnuRedo")->isEnabled() ? s("on") : s("off")};
    }
    void loadType(int t)
    {
        // The type must be selected before the action is triggered, and openIni must have filled
        // the list before that.
        control<QComboBox>("cboType")->setCurrentIndex(t);
        action("mnuLoadType")->trigger();
    }
};

} // namespace

TEST_F(EditHistoryTest, TheTitleAndTheEntriesFollowEveryChangeUndoAndRedo)
{
    EXPECT_EQ(state(), (QStringList{s("Pigmara"), s("written"), s("元に戻す(&Z)"), s("off"),
                                    s("やり直す(&Y)"), s("off")}));
    EXPECT_EQ(action("mnuUndo")->shortcuts(), QList<QKeySequence>{QKeySequence(s("Ctrl+Z"))});
    // The order matters in this comparison: Qt treats the first shortcut of an action as its
    // primary one.
    EXPECT_EQ(action("mnuRedo")->shortcuts(),
              (QList<QKeySequence>{QKeySequence(s("Ctrl+Shift+Z")), QKeySequence(s("Ctrl+Y"))}));

    // Opening the colour file leaves undo off, whereas loading a type further down is a step that
    // can be undone.
    open(colFile);
    EXPECT_EQ(state(), (QStringList{s("a.col[*] - Pigmara"), s("written"), s("元に戻す(&Z)"),
                                    s("off"), s("やり直す(&Y)"), s("off")}));

    control<QCheckBox>("chkHutoji")->setChecked(true);
    click("cmdSetColor");
    EXPECT_EQ(state(), (QStringList{s("a.col[*] - Pigmara"), s("unwritten"),
                                    s("元に戻す(&Z): 設定内容反映 (テキスト)"), s("on"),
                                    s("やり直す(&Y)"), s("off")}));
    // A second step on top of the first. The undo entry now names this one only.
    control<QLineEdit>("txtBackColor")->setText(s("00ff00"));
    click("cmdBackColorAll");
    EXPECT_EQ(state()[2], s("元に戻す(&Z): 統一 (背景色)"));

    openIni(iniFile);
    toolkit.messageAnswers = {MsgResult::Discard}; // the unwritten edits go
    loadType(0);
    // The load starts out as written although edits were discarded for it, and it becomes the
    // newest undo step.
    EXPECT_EQ(state(), (QStringList{s("テキスト (sakura.ini)[*] - Pigmara"), s("written"),
                                    s("元に戻す(&Z): タイプの色の読み込み"), s("on"),
                                    s("やり直す(&Y)"), s("off")}));
    EXPECT_EQ(window->colorTable()(1).FontColor, s("0000ff"));
    // The colours now come from a type, so no colour file is current until the load is undone.
    EXPECT_EQ(window->colFile(), QString());

    action("mnuUndo")->trigger(); // back to the colour file's colours, unwritten as they were
    EXPECT_EQ(state(), (QStringList{s("a.col[*] - Pigmara"), s("unwritten"),
                                    s("元に戻す(&Z): 統一 (背景色)"), s("on"),
                                    s("やり直す(&Y): タイプの色の読み込み"), s("on")}));
    EXPECT_EQ(window->colFile(), colFile);
    action("mnuUndo")->trigger();
    action("mnuUndo")->trigger();
    // Three steps were made and three undone, the load, the background and the text item, so the
    // table is as it was opened and counts as written. Redo offers the oldest step first.
    EXPECT_EQ(state(),
              (QStringList{s("a.col[*] - Pigmara"), s("written"), s("元に戻す(&Z)"), s("off"),
                           s("やり直す(&Y): 設定内容反映 (テキスト)"), s("on")}));
    EXPECT_FALSE(control<QCheckBox>("chkHutoji")->isChecked()) << "the panel shows it too";
    EXPECT_EQ(window->colorTable()(1).Hutoji, s("0"));

    action("mnuRedo")->trigger();
    EXPECT_TRUE(control<QCheckBox>("chkHutoji")->isChecked());
    EXPECT_EQ(window->colorTable()(1).Hutoji, s("1"));
    EXPECT_TRUE(window->isWindowModified());

    // An empty type name is the type's number.
    action("mnuRedo")->trigger();
    // Both edits have been redone and are unwritten again, so this load has to be answered as
    // well.
    toolkit.messageAnswers = {MsgResult::Discard};
    loadType(1);
    EXPECT_EQ(window->windowTitle(), s("タイプ 1 (sakura.ini)[*] - Pigmara"));
}

TEST_F(EditHistoryTest, UndoingPastAWriteLeavesTheEditUnwrittenAndClosingAsks)
{
    open(colFile);
    // cmdSetColor is not clicked: the change sits in the panel alone until the write stores it,
    // which is why an undo step exists afterwards.
    control<QCheckBox>("chkHutoji")->setChecked(true);
    toolkit.messageAnswers = {MsgResult::Yes};
    click("cmdUpdate"); // the panel is stored, then written
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(state()[2], s("元に戻す(&Z): 設定内容反映 (テキスト)")) << "a write is not undone";

    // The file now has the box's change and the table no longer does, so the undone state is the
    // one that is unwritten.
    action("mnuUndo")->trigger();
    EXPECT_TRUE(window->isWindowModified());
    toolkit.messages.clear();
    toolkit.messageAnswers = {MsgResult::Cancel};
    // Sent directly so that the answer can be read from the event: not accepted means the window
    // stays open.
    QCloseEvent close;
    QCoreApplication::sendEvent(window.get(), &close);
    EXPECT_FALSE(close.isAccepted());
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_TRUE(toolkit.messages[0].text.contains(s("まだ書き込んでいない変更があります")));

    toolkit.messageAnswers = {MsgResult::Yes};
    click("cmdUpdate");
    // Writing after the undo puts the entry back to the value the file began with.
    EXPECT_TRUE(readBytes(colFile).contains("C[TXT]=1,0,000000,ffffff,0\r\n"));
}

// Undoing a type's load brings back colours that hold later items: their list shows again.
TEST_F(EditHistoryTest, UndoingALoadShowsTheLaterItemsTheColoursHold)
{
    // Five past the usual items, a number that neither type in sakura.ini has an entry for.
    const int later = ColorItems::Count + 5;
    writeBytes(colFile, "[SakuraColor]\r\n" + items() + ColorItems::key(later).toLatin1() +
                            "=1,0,000000,ffffff,0\r\n");
    open(colFile);
    // isHidden() is used because isVisible() would be false for any label while the window itself
    // is not shown.
    ASSERT_FALSE(itemLabel(later)->isHidden());
    openIni(iniFile);
    // No answer is set up, since opening the file left nothing unwritten to ask about.
    loadType(1);
    EXPECT_TRUE(itemLabel(later)->isHidden());
    action("mnuUndo")->trigger();
    // The table and the panel are checked separately: the item must be back in the colours and its
    // label must follow.
    EXPECT_TRUE(window->colorTable().isPresent(later));
    EXPECT_FALSE(itemLabel(later)->isHidden());
}
