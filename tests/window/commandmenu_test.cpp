// The window's context menu: where it opens, what it holds, and that each of its commands runs
// once by menu, by shortcut and by its button.
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

using namespace pigmara;

namespace
{

struct MenuCommand {
    const char *name;
    const char *text;
    const char *keys;    // the shortcut as the menu shows it
    const char *control; // enabled while this control is; nullptr: always
    bool isClick = true; // the control's click (a button's command), or a command of its own
};

// The menu from top to bottom; nullptr names are separators.
const MenuCommand Menu[] = {
    {"mnuOpen", "色設定ファイルを開く(&O)...", "Ctrl+O", "cmdOpen"},
    {"mnuLoadTheme", "テーマを読み込む(&V)...", "Ctrl+Shift+O", "cmdOpen", false},
    {"mnuUpdate", "色設定ファイルを上書き(&U)", "Ctrl+S", "cmdUpdate"},
    {"mnuSaveAs", "名前を付けて保存(&A)...", "Ctrl+Shift+S", "cmdUpdate", false},
    {nullptr, nullptr, nullptr, nullptr},
    {"mnuUndo", "元に戻す(&Z)", "Ctrl+Z", nullptr, false},
    {"mnuRedo", "やり直す(&Y)", "Ctrl+Shift+Z", nullptr, false},
    {"mnuSetColor", "設定内容反映(&R)", "Ctrl+Return", "cmdSetColor"},
    {"mnuFontColor", "文字色を選択(&F)...", "Ctrl+T", "cmdFontColor"},
    {"mnuBackColor", "背景色を選択(&B)...", "Ctrl+B", "cmdBackColor"},
    {"mnuFontColorAll", "文字色をすべての項目に統一(&G)", "Ctrl+Shift+T", "cmdFontColorAll"},
    {"mnuBackColorAll", "背景色をすべての項目に統一(&H)", "Ctrl+Shift+B", "cmdBackColorAll"},
    {nullptr, nullptr, nullptr, nullptr},
    {"mnuOpenIni", "sakura.ini を取得(&I)...", "Ctrl+I", "cmdOpenIni"},
    {"mnuLoadType", "このタイプの色を読み込む(&L)", "Ctrl+L", "cboType", false},
    {"mnuColorToSakura", "現在の色設定を直接サクラへ(&S)", "Ctrl+D", "cmdColorToSakura"},
    {"mnuColorToAllTypes", "すべてのタイプへ直接設定(&T)", "Ctrl+Shift+D", "cmdColorToSakura",
     false},
    {"mnuPutBack", "書き込みを元に戻す(&K)...", "Ctrl+Shift+K", nullptr, false},
    {nullptr, nullptr, nullptr, nullptr},
    {"mnuPreview", "プレビュー(&P)", "Ctrl+P", "cmdSetColor", false},
    {"mnuShowLaterItems", "2.x の項目を表示(&E)", "Ctrl+E", nullptr, false},
    {"mnuRecent", "最近使ったファイル(&M)", "", nullptr, false},
    {nullptr, nullptr, nullptr, nullptr},
    {"mnuClose", "終了(&X)", "Ctrl+Q", nullptr},
};

class CommandMenuTest : public WindowTest
{
protected:
    void SetUp() override
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override
    {
        if (QMenu *m = menu())
            m->hide();
    }

    QMenu *menu() const { return window->findChild<QMenu *>(QStringLiteral("mnuCommands")); }
    bool menuIsOpen() const { return menu() && menu()->isVisible(); }
    QAction *action(const char *name) const
    {
        auto *a = window->findChild<QAction *>(QString::fromLatin1(name));
        if (!a)
            ADD_FAILURE() << "no command " << name;
        return a;
    }
    void closeMenu()
    {
        if (QMenu *m = menu())
            m->hide();
    }
    void rightClick(QWidget *widget)
    {
        const QPoint at(widget->width() / 2, widget->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
    }
};

} // namespace

TEST_F(CommandMenuTest, HoldsEveryCommandInOrderWithItsShortcut)
{
    rightClick(window.get());
    ASSERT_TRUE(menuIsOpen());
    const QList<QAction *> shown = menu()->actions();
    ASSERT_EQ(shown.size(), qsizetype(std::size(Menu)));
    QStringList keys;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const MenuCommand &c = Menu[i];
        SCOPED_TRACE(c.name ? c.name : "separator");
        EXPECT_EQ(shown[i]->isSeparator(), c.name == nullptr);
        if (!c.name)
            continue;
        EXPECT_EQ(shown[i]->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(shown[i]->text(), s(c.text));
        EXPECT_EQ(shown[i]->shortcut().toString(), QString::fromLatin1(c.keys));
        keys << shown[i]->shortcut().toString();
    }
    const qsizetype commands = std::count_if(std::begin(Menu), std::end(Menu),
                                             [](const MenuCommand &c) { return c.name; });
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), commands) << "a shortcut given twice";
}

TEST_F(CommandMenuTest, OpensOnARightClickAnywhereAndFromTheKeyboard)
{
    // Labels, buttons, the frame, the type list and disabled controls all pass the click on.
    for (const char *name : {"lblTXT", "lblMRK", "Label1", "Label2", "lblName", "Frame1",
                             "cmdOpen", "cmdSetColor", "chkHutoji", "txtFontColor", "cboType"}) {
        SCOPED_TRACE(name);
        rightClick(control(name));
        EXPECT_TRUE(menuIsOpen());
        closeMenu();
    }
    load();
    window->showTypeList(s("/tmp/x/sakura.ini"), QStringList(20, s("型")));
    for (const char *name : {"lblTXT", "chkHutoji", "cboType", "cmdUpdate"}) {
        SCOPED_TRACE(std::string(name) + " enabled");
        rightClick(control(name));
        EXPECT_TRUE(menuIsOpen());
        closeMenu();
    }

    // A real right click, through the window as the platform delivers it, on a disabled check box.
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "right mouse button" : "right mouse button, disabled");
        QWidget *box = control("chkHutoji");
        box->setEnabled(enabled);
        const QPoint at = box->mapTo(window.get(), box->rect().center());
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
        EXPECT_TRUE(menuIsOpen());
        closeMenu();
    }
    control("chkHutoji")->setEnabled(true);
    control("chkKasen")->setEnabled(true);

    for (const char *name : {"lblRUL", "cmdOpen", "cboType", "chkKasen"}) {
        QWidget *focus = control(name);
        focus->setFocus();
        for (const auto &[key, modifiers] : {std::pair{Qt::Key_Menu, Qt::NoModifier},
                                             std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
            SCOPED_TRACE(std::string(name) + (key == Qt::Key_Menu ? " Menu" : " Shift+F10"));
            QTest::keyClick(focus, key, modifiers);
            ASSERT_TRUE(menuIsOpen());
            // Opened from the keyboard it sits below the control with the focus, where the
            // screen has room for it (the platform moves it up near the bottom).
            const QPoint below = focus->mapToGlobal(QPoint(0, focus->height()));
            if (below.y() + menu()->height() <= menu()->screen()->geometry().bottom()) {
                EXPECT_EQ(menu()->pos(), below);
            }
            closeMenu();
        }
    }
    QTest::keyClick(control("cmdOpen"), Qt::Key_F10);
    EXPECT_FALSE(menuIsOpen()) << "F10 alone is not the menu";
}

TEST_F(CommandMenuTest, EachCommandIsEnabledExactlyWhileItsButtonIs)
{
    const auto check = [&](const char *when) {
        for (const MenuCommand &c : Menu) {
            // Undo and redo follow the history of the colours (edithistory_test).
            if (!c.name || c.name == std::string("mnuUndo") || c.name == std::string("mnuRedo"))
                continue;
            SCOPED_TRACE(std::string(c.name) + " " + when);
            const bool enabled = c.control ? control(c.control)->isEnabled() : true;
            EXPECT_EQ(action(c.name)->isEnabled(), enabled);
        }
    };
    check("at start");
    EXPECT_FALSE(action("mnuUpdate")->isEnabled());
    load();
    check("after a load");
    EXPECT_TRUE(action("mnuUpdate")->isEnabled());
    EXPECT_FALSE(action("mnuColorToSakura")->isEnabled());
    window->showTypeList(s("/tmp/x/sakura.ini"), QStringList(20, s("型")));
    check("after the types were listed");
    EXPECT_TRUE(action("mnuColorToSakura")->isEnabled());
}

// Each menu item, each shortcut and each button runs its command once, and only while the
// command and its button are enabled.
TEST_F(CommandMenuTest, EachCommandAndShortcutIsOneClickOfItsButton)
{
    const auto runAll = [&](bool enabled) {
        for (const MenuCommand &c : Menu) {
            if (!c.control || !c.isClick)
                continue;
            auto *button = control<QPushButton>(c.control);
            QAction *command = action(c.name);
            // Nothing shows a dialog here: the runs are counted, the handlers not run.
            command->disconnect(window.get());
            QSignalSpy runs(command, &QAction::triggered);
            const bool buttonEnabled = button->isEnabled();
            if (enabled != buttonEnabled)
                continue;
            SCOPED_TRACE(std::string(c.name) + (enabled ? " enabled" : " disabled"));
            EXPECT_EQ(command->isEnabled(), enabled);
            command->trigger();
            EXPECT_EQ(runs.size(), enabled ? 1 : 0) << "menu";
            QTest::keySequence(window.get(), command->shortcut());
            EXPECT_EQ(runs.size(), enabled ? 2 : 0) << "shortcut";
            button->click();
            EXPECT_EQ(runs.size(), enabled ? 3 : 0) << "button";
        }
    };
    runAll(false); // before a load: the panel's, the overwrite's and the direct write's
    load();
    window->showTypeList(s("/tmp/x/sakura.ini"), QStringList(20, s("型")));
    runAll(true);
}

TEST_F(CommandMenuTest, TheShortcutsRunTheCommandsAsTheirButtonsDo)
{
    // Ctrl+O opens the dialog of "色設定ファイルを開く"; Ctrl+S asks the overwrite's question.
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(toolkit.filesAsked.size(), 1);
    EXPECT_EQ(toolkit.filesAsked[0].title, s("色設定ファイルを開く"));
    load();
    toolkit.messageAnswers = {MsgResult::No};
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].text, overwriteQuestion(s("/tmp/x/a.col")));
    // Ctrl+Shift+T gives every item the panel's text colour, once asked: No the default.
    toolkit.messages.clear();
    control<QLineEdit>("txtFontColor")->setText(s("123456"));
    QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].text,
              s("全項目の文字色を #563412（暗い橙） に統一します。よろしいですか？"));
    EXPECT_EQ(toolkit.messages[0].buttons, MsgButtons::YesNoDefaultNo);
    EXPECT_NE(window->colorTable()(20).FontColor, s("123456"));
    toolkit.messageAnswers = {MsgResult::Yes};
    QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->colorTable()(20).FontColor, s("123456"));
}

TEST_F(CommandMenuTest, CloseEndsTheWindow)
{
    action("mnuClose")->trigger();
    EXPECT_FALSE(window->isVisible());
}
