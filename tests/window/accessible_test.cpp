// What a screen reader is told of the window, read from its accessible tree as one would.
#include "windowtest.h"

#include "window/colorwords.h"
#include "window/previewwindow.h"
#include "window/windowaccessible.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace pigmara;

namespace
{

// Qt owns the interface, so callers must not delete it. A missing one fails the test and comes
// back as null without stopping the caller, which is why tests assert on the pointer before they
// go on to use it.
QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        ADD_FAILURE() << "no accessible interface for " << object->objectName().toStdString();
    return iface;
}

// The objects of the interfaces that stand in relation to iface.
QList<QObject *> related(QAccessibleInterface *iface, QAccessible::Relation relation)
{
    QList<QObject *> objects;
    for (const auto &pair : iface->relations(relation))
        objects.append(pair.first->object());
    return objects;
}

// The events sent to assistive tools while it lives.
class EventLog
{
public:
    struct Event {
        QAccessible::Event type;
        QObject *object;
        QString name;   // the object's accessible name as the event went
        int caret = -1; // where a caret moved to
    };
    EventLog()
    {
        s_events.clear();
        setAnnouncementListener([](QAccessibleEvent *e) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(e->object());
            const int caret = e->type() == QAccessible::TextCaretMoved
                                  ? static_cast<QAccessibleTextCursorEvent *>(e)->cursorPosition()
                                  : -1;
            s_events.append({e->type(), e->object(),
                             iface ? iface->text(QAccessible::Name) : QString(), caret});
        });
    }
    // What was said as alerts, in order: the names of the notifications that showed.
    QStringList alerts() const
    {
        QStringList said;
        for (const Event &e : s_events) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(e.object);
            if (e.type == QAccessible::Alert && iface &&
                iface->role() == QAccessible::Notification)
                said << e.name;
        }
        return said;
    }
    const QList<Event> &events() const { return s_events; }
    void clear() { s_events.clear(); }
    ~EventLog() { setAnnouncementListener(nullptr); }
    QList<QObject *> objectsOf(QAccessible::Event type) const
    {
        QList<QObject *> objects;
        for (const Event &e : s_events) {
            if (e.type == type)
                objects.append(e.object);
        }
        return objects;
    }

private:
    static inline QList<Event> s_events;
};

} // namespace

// Adds a way from a control's name straight to its accessible interface.
class AccessibleTest : public WindowTest
{
protected:
    QAccessibleInterface *of(const char *name) { return accessible(control(name)); }
};

// Goes through the tree from the window down to the items, then loads colours to see the second
// list appear, and last compares positions on the screen.
TEST_F(AccessibleTest, TheWindowIsAFrameNamedAsItsTitleWithTheItemsInAList)
{
    QAccessibleInterface *frame = accessible(window.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), window->windowTitle());

    // The lists stand where their labels were, before the commands; no label is a direct child.
    ASSERT_GT(frame->childCount(), 2);
    // Children 0 and 1 are the two lists examined below, so the first command has index 2.
    EXPECT_EQ(frame->child(2)->object(), control("cmdOpen"));
    for (int i = 0; i < frame->childCount(); ++i)
        EXPECT_EQ(qobject_cast<ItemLabel *>(frame->child(i)->object()), nullptr) << i;
    struct Case {
        const char *name;
        int first;
        int count;
    };
    // Item numbers start at 1 and run on from the first list into the second, so the second begins
    // at Count + 1 and holds AllCount minus Count items.
    const Case lists[] = {
        {"色設定の項目", 1, ColorItems::Count},
        {"2.x の項目", ColorItems::Count + 1, ColorItems::AllCount - ColorItems::Count}};
    for (int i = 0; i < 2; ++i) {
        const Case &c = lists[i];
        SCOPED_TRACE(c.name);
        QAccessibleInterface *list = frame->child(i);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->role(), QAccessible::List);
        EXPECT_EQ(list->text(QAccessible::Name), s(c.name));
        EXPECT_EQ(list->parent(), frame);
        EXPECT_EQ(frame->indexOfChild(list), i);
        ASSERT_EQ(list->childCount(), c.count);
        // The first and last child show that index k stands for item first + k, with no shift at
        // either end. The way back, by parent and index, must agree with the way down.
        for (int k : {0, c.count - 1}) {
            QAccessibleInterface *item = list->child(k);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->object(), itemLabel(c.first + k));
            EXPECT_EQ(item->parent(), list);
            EXPECT_EQ(list->indexOfChild(item), k);
        }
    }
    // The later items' list is hidden as its labels are, until colours hold one of them.
    QAccessibleInterface *later = frame->child(1);
    // No colours have been loaded yet, so the list must still count as invisible.
    EXPECT_TRUE(later->state().invisible);
    ColorTable table = plainTable();
    const int sel = ColorItems::numberOfCode(s("SEL"));
    // The record keeps blue, green and red in that order, so c56a31 is spoken as #316AC5.
    table(sel) = rec("1", "0", "0", "c56a31", "ffffff");
    table.setPresent(sel, true);
    load(table);
    // This is the interface fetched before the load, so its state must be worked out anew when
    // asked for, not remembered.
    EXPECT_FALSE(later->state().invisible);
    EXPECT_EQ(accessible(itemLabel(sel))->text(QAccessible::Description).toStdString(),
              "色分け/表示 on、文字色 #316AC5（青）、背景色 #FFFFFF（白）、太字 off、下線 off");

    // Accessible rectangles are in screen coordinates, so the window is shown before they are
    // compared. The list has to cover its items.
    QAccessibleInterface *list = frame->child(0);
    window->show();
    EXPECT_TRUE(list->rect().contains(accessible(itemLabel(35))->rect()));
    EXPECT_TRUE(list->rect().contains(accessible(itemLabel(1))->rect()));
}

TEST_F(AccessibleTest, TheWindowsNameFollowsItsTitleAndItsMarkOfUnwrittenEdits)
{
    load();
    QAccessibleInterface *frame = accessible(window.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->text(QAccessible::Name), s("a.col - Pigmara"));
    // Started after the load, so that it holds only what the edit and the click bring about.
    EventLog log;
    control<QCheckBox>("chkHutoji")->setChecked(true);
    clickItem(2); // stores the edit of item 1
    EXPECT_EQ(frame->text(QAccessible::Name), s("a.col* - Pigmara"));
    // Other objects may report a new name as well, so it is enough that the window is among them.
    EXPECT_TRUE(log.objectsOf(QAccessible::NameChanged).contains(window.get()));
}

TEST_F(AccessibleTest, EveryControlIsNamedFromItsCaptionAndTheRepeatedButtonsByWhatTheyDo)
{
    struct Case {
        const char *control;
        const char *name;
        QAccessible::Role role;
    };
    const Case cases[] = {
        {"cmdOpen", "色設定ファイルを開く", QAccessible::Button},
        {"chkDisp", "色分け/表示", QAccessible::CheckBox},
        {"chkHutoji", "太字", QAccessible::CheckBox},
        {"chkKasen", "下線", QAccessible::CheckBox},
        {"txtFontColor", "文字色", QAccessible::EditableText},
        {"cmdFontColor", "文字色を選択", QAccessible::Button},
        {"cmdFontColorAll", "文字色をすべての項目に統一", QAccessible::Button},
        {"txtBackColor", "背景色", QAccessible::EditableText},
        {"cmdBackColor", "背景色を選択", QAccessible::Button},
        {"cmdBackColorAll", "背景色をすべての項目に統一", QAccessible::Button},
        {"cmdSetColor", "設定内容反映", QAccessible::Button},
        {"cmdUpdate", "色設定ファイルを上書き", QAccessible::Button},
        {"cboType", "タイプ", QAccessible::ComboBox},
        {"cmdOpenIni", "取得", QAccessible::Button},
        {"cmdColorToSakura", "現在の色設定を直接サクラへ", QAccessible::Button},
    };
    const auto check = [&] {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.control);
            QAccessibleInterface *iface = of(c.control);
            ASSERT_NE(iface, nullptr);
            EXPECT_EQ(iface->text(QAccessible::Name), s(c.name));
            EXPECT_EQ(iface->role(), c.role);
        }
    };
    check();
    // The type list keeps its name when it lists the types.
    load();
    window->showTypeList(s("/tmp/x/sakura.ini"), {s("基本"), s("テキスト")});
    clickItem(4); // the flags of テキスト are named for what the editor forces; 行番号's are not
    check();
    EXPECT_EQ(of("cboType")->text(QAccessible::Value), s("基本"));

    // The captions stay as they are shown.
    EXPECT_EQ(control<QAbstractButton>("cmdFontColor")->text(), s("選択"));
    EXPECT_EQ(control<QAbstractButton>("cmdBackColorAll")->text(), s("統一"));

    // Each caption is the label of its control, both ways.
    for (const auto &[caption, box] :
         {std::pair{"Label36", "txtFontColor"}, std::pair{"Label37", "txtBackColor"},
          std::pair{"Label2", "cboType"}}) {
        SCOPED_TRACE(caption);
        EXPECT_TRUE(related(of(box), QAccessible::Label).contains(control(caption)));
        EXPECT_EQ(related(of(caption), QAccessible::Labelled), QList<QObject *>{control(box)});
    }
}

TEST_F(AccessibleTest, EachItemTellsItsColoursFlagsAndWhetherTheFileHasIt)
{
    ColorTable table = plainTable();
    table(20) = rec("1", "1", "1", "efd966", "222827"); // as the editor keeps #66D9EF on #272822
    // Here 0000ff is blue 00, green 00 and red ff, so it must be spoken as #FF0000, red. Read red
    // first, it would wrongly come out as blue.
    table(21) = rec("0", "0", "0", "0000ff", "ffffff");
    // Item 22 keeps the plain table's black on white and loses only its presence, so its
    // description still tells the colours and then adds the note at the end.
    table.setPresent(22, false);
    load(table);
    struct Case {
        int n;
        const char *description;
    };
    const Case cases[] = {
        {20,
         "色分け/表示 on、文字色 #66D9EF（水色）、背景色 #272822（濃い灰色）、太字 on、下線 on"},
        {21, "色分け/表示 off、文字色 #FF0000（赤）、背景色 #FFFFFF（白）、太字 off、下線 off"},
        {22, "色分け/表示 on、文字色 #000000（黒）、背景色 #FFFFFF（白）、太字 off、下線 off、"
             "この色設定ファイルにない項目"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        QAccessibleInterface *item = accessible(itemLabel(c.n));
        ASSERT_NE(item, nullptr);
        // Compared as UTF-8 strings, so that a mismatch is printed as readable text.
        EXPECT_EQ(item->text(QAccessible::Description).toStdString(), c.description);
        const QString name = item->text(QAccessible::Name);
        // The name may say more than the item's own name, but must not contain the marks ◆ and ◇
        // or an ampersand, which Qt uses to mark shortcut keys. Item 21 is checked for its exact
        // name after the loop.
        EXPECT_TRUE(name.startsWith(ColorItems::name(c.n))) << name.toStdString();
        EXPECT_FALSE(name.contains(u'◆') || name.contains(u'◇') || name.contains(u'&'));
    }
    EXPECT_EQ(accessible(itemLabel(21))->text(QAccessible::Name), ColorItems::name(21));
}

TEST_F(AccessibleTest, TheColourBoxesSayTheirColoursRedFirst)
{
    ColorTable table = plainTable();
    table(20) = rec("1", "0", "0", "efd966", "00ff00");
    load(table);
    // The boxes show the chosen item's colours, so item 20 has to be chosen before they are read.
    clickItem(20);
    EXPECT_EQ(of("txtFontColor")->text(QAccessible::Description),
              s("#66D9EF（水色）、欄には青・緑・赤の順で書かれています"));
    EXPECT_EQ(of("txtBackColor")->text(QAccessible::Description),
              s("#00FF00（緑）、欄には青・緑・赤の順で書かれています"));
    EXPECT_EQ(of("txtFontColor")->text(QAccessible::Value), s("efd966")); // as the box shows it

    // A colour typed red first is said as it is taken.
    auto *back = control<QLineEdit>("txtBackColor");
    back->clear();
    // Typing goes through the line edit's handling of keys, which setText would pass by. The box
    // turns red ff, green 88 and blue 00 round into 0088ff, and the description must still say
    // #FF8800.
    QTest::keyClicks(back, s("#FF8800"));
    EXPECT_EQ(back->text(), s("0088ff"));
    EXPECT_EQ(of("txtBackColor")->text(QAccessible::Description),
              s("#FF8800（橙）、欄には青・緑・赤の順で書かれています"));

    // Both boxes are stops of the Tab order once there are colours.
    for (const char *box : {"txtFontColor", "txtBackColor"}) {
        EXPECT_TRUE(control(box)->isEnabled()) << box;
        EXPECT_TRUE(control(box)->focusPolicy() & Qt::TabFocus) << box;
    }
}

TEST_F(AccessibleTest, ChoosingAnItemAnnouncesItsSelection)
{
    load();
    // Started after the load, so a selection made while loading is not counted and the click must
    // account for the single event.
    EventLog log;
    clickItem(7);
    EXPECT_EQ(log.objectsOf(QAccessible::Selection), QList<QObject *>{itemLabel(7)});
    EXPECT_TRUE(accessible(itemLabel(7))->state().selected);
    EXPECT_FALSE(accessible(itemLabel(1))->state().selected);
}

// The help text reads as a read-only text of its 19 lines: Tab says its name and the caret's
// line, Down moves the caret a line and tells where; its words are those the window says.
TEST_F(AccessibleTest, TheHelpTextIsReadLineByLineInTheWindowsWords)
{
    auto *help = control<QLabel>("Label1");
    EXPECT_TRUE(help->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface *iface = accessible(help);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_TRUE(iface->state().focusable);
    EXPECT_TRUE(iface->state().readOnly);
    EXPECT_TRUE(iface->state().multiLine);
    EXPECT_EQ(iface->text(QAccessible::Name), s("ちょっと説明"));
    QAccessibleTextInterface *text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    const QString all = text->text(0, text->characterCount());
    const QStringList lines = all.split(u'\n');
    EXPECT_EQ(lines.size(), help->text().split(s("\r\n")).size()) << "line for line as shown";
    EXPECT_FALSE(all.contains(u'◇') || all.contains(u'◆'));
    EXPECT_TRUE(all.contains(s("チェック")));
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(2, QAccessible::LineBoundary, &start, &end).trimmed(),
              s("[ちょっと説明]"));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(text->textBeforeOffset(2, QAccessible::LineBoundary, &start, &end), QString());
    const int last = text->characterCount() - 1;
    EXPECT_TRUE(text->textAtOffset(last, QAccessible::LineBoundary, &start, &end)
                    .startsWith(s("　　てsakura.ini")));
    EXPECT_EQ(end, text->characterCount());
    EXPECT_EQ(text->textAfterOffset(last, QAccessible::LineBoundary, &start, &end), QString());

    // The window still starts with the first item focused; Tab reaches the help text after
    // 上書き.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), itemLabel(1));
    control("cmdUpdate")->setEnabled(true);
    control("cmdUpdate")->setFocus();
    QTest::keyClick(control("cmdUpdate"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), help);

    // Down and Up move the caret a line each, Ctrl+End to the last line; each move is told.
    EXPECT_EQ(text->cursorPosition(), 0);
    EventLog log;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int line;
    } moves[] = {{Qt::Key_Down, Qt::NoModifier, 1},
                 {Qt::Key_Down, Qt::NoModifier, 2},
                 {Qt::Key_Up, Qt::NoModifier, 1},
                 {Qt::Key_End, Qt::ControlModifier, int(lines.size()) - 1},
                 {Qt::Key_Home, Qt::ControlModifier, 0}};
    for (const auto &m : moves) {
        SCOPED_TRACE(m.line);
        log.clear();
        QTest::keyClick(help, m.key, m.modifiers);
        ASSERT_EQ(log.events().size(), 1);
        EXPECT_EQ(log.events()[0].type, QAccessible::TextCaretMoved);
        EXPECT_EQ(log.events()[0].caret, text->cursorPosition());
        QString line =
            text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
        if (line.endsWith(u'\n'))
            line.chop(1);
        EXPECT_EQ(line, lines[m.line]);
    }
    // Up at the first line stays, and says nothing.
    log.clear();
    QTest::keyClick(help, Qt::Key_Up);
    EXPECT_TRUE(log.events().isEmpty());
}

// The preview's sample reads as lines of text, each with the items it is drawn in and their
// colours; Escape closes the preview.
TEST_F(AccessibleTest, ThePreviewSaysItsLinesAndTheirColoursAndEscapeClosesIt)
{
    ColorTable table = plainTable();
    table(17) = rec("1", "1", "0", "008000", "ffffff"); // コメント, bold
    table(20) = rec("1", "0", "1", "ff0000", "ffffff"); // URL, underlined
    PreviewWindow preview([&] { return PreviewWindow::Shown{table, 0}; });
    QAccessibleInterface *frame = accessible(&preview);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), s("プレビュー - Pigmara"));
    auto *view = preview.findChild<QWidget *>(s("viewPreview"));
    QAccessibleInterface *sample = accessible(view);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->role(), QAccessible::EditableText);
    EXPECT_EQ(sample->text(QAccessible::Name), s("見本"));
    EXPECT_TRUE(view->focusPolicy() & Qt::TabFocus);
    QAccessibleTextInterface *text = sample->textInterface();
    ASSERT_NE(text, nullptr);
    const QStringList lines = text->text(0, text->characterCount()).split(u'\n');
    ASSERT_EQ(lines.size(), 13);
    const struct {
        int line;
        const char *said;
    } cases[] = {
        {0, "1行目 // 色の見本：行番号（文字色 #000000 黒、背景色 #FFFFFF 白）、"
            "コメント（文字色 #008000 暗い緑、背景色 #FFFFFF 白、太字）、"
            "半角空白（文字色 #000000 黒、背景色 #FFFFFF 白）、"
            "改行記号（文字色 #000000 黒、背景色 #FFFFFF 白）"},
        // A URL in a comment is the comment's; one in the text its own.
        {6, "7行目 // 詳細 https://example.jp/：ブックマーク（文字色 #000000 黒、背景色 #FFFFFF "
            "白）、"
            "TAB記号（文字色 #000000 黒、背景色 #FFFFFF 白）、"
            "コメント（文字色 #008000 暗い緑、背景色 #FFFFFF 白、太字）、"
            "半角空白（文字色 #000000 黒、背景色 #FFFFFF 白）、"
            "改行記号（文字色 #000000 黒、背景色 #FFFFFF 白）"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lines[c.line].toStdString(), c.said);
    EXPECT_TRUE(lines[10].contains(s("URL（文字色 #0000FF 青、背景色 #FFFFFF 白、下線）")))
        << lines[10].toStdString();

    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(preview.isVisible());
}

// Every command that changes the colours says what it did, once, as an alert: the name of the
// window's notification as it shows. A command that changed nothing says nothing.
TEST_F(AccessibleTest, EveryChangeOfTheColoursIsSaidOnce)
{
    EventLog log;
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto *font = control<QLineEdit>("txtFontColor");
    const struct {
        const char *what;
        std::function<void()> step;
        QStringList said;
    } steps[] = {
        {"load", [&] { load(); }, {s("a.col を読み込みました")}},
        {"unify with the mouse",
         [&] {
             control<QLineEdit>("txtBackColor")->setText(s("00ff00"));
             click("cmdBackColorAll");
         },
         {s("背景色を全項目に統一しました（元に戻す: Ctrl+Z）")}},
        {"undo",
         [&] { QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier); },
         {s("元に戻しました: 統一 (背景色)")}},
        {"redo",
         [&] { QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier); },
         {s("やり直しました: 統一 (背景色)")}},
        {"a store that changes nothing", [&] { click("cmdSetColor"); }, {}},
        {"a store",
         [&] {
             clickItem(17);
             control<QCheckBox>("chkHutoji")->setChecked(true);
             QTest::keyClick(window.get(), Qt::Key_Return, Qt::ControlModifier);
         },
         {s("コメントに反映しました")}},
        {"leaving an edited item",
         [&] {
             control<QCheckBox>("chkKasen")->setChecked(true);
             clickItem(4);
         },
         {s("コメントに反映しました")}},
        {"a colour chosen",
         [&] {
             toolkit.colorAnswers = {QColor(0x33, 0x66, 0x99)};
             click("cmdFontColor");
         },
         {s("文字色を #336699（青） にしました")}},
        {"a colour typed red first",
         [&] {
             font->clear();
             QTest::keyClicks(font, s("#FF8800"));
         },
         {s("文字色を #FF8800（橙） にしました")}},
        {"the types listed",
         [&] {
             window->showTypeList(s("/tmp/x/sakura.ini"), {s("基本"), s("テキスト")});
         },
         {s("sakura.ini からタイプを 2 個取得しました")}},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        log.clear();
        step.step();
        EXPECT_EQ(log.alerts(), step.said);
    }
    // The colour dialog is titled for the item and the field.
    EXPECT_EQ(toolkit.colorTitles, QStringList{s("行番号の文字色")});
    EXPECT_EQ(font->text(), s("0088ff"));
}

// 統一 asks first unless clicked with the mouse: from Space on the button, Return, the menu.
TEST_F(AccessibleTest, UnifyFromTheKeyboardAsksFirstAndNoChangesNothing)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    load();
    auto *unify = control<QPushButton>("cmdBackColorAll");
    const struct {
        const char *how;
        std::function<void()> press;
    } presses[] = {
        {"Space", [&] { QTest::keyClick(unify, Qt::Key_Space); }},
        {"Return", [&] { QTest::keyClick(unify, Qt::Key_Return); }},
        {"the menu", [&] { window->findChild<QAction *>(s("mnuBackColorAll"))->trigger(); }},
    };
    for (const auto &p : presses) {
        SCOPED_TRACE(p.how);
        control<QLineEdit>("txtBackColor")->setText(s("00ff00"));
        unify->setFocus();
        EventLog log;
        toolkit.messages.clear();
        toolkit.messageAnswers = {MsgResult::No};
        p.press();
        ASSERT_EQ(toolkit.messages.size(), 1);
        EXPECT_EQ(toolkit.messages[0].text,
                  s("全項目の背景色を #00FF00（緑） に統一します。よろしいですか？"));
        EXPECT_EQ(toolkit.messages[0].buttons, MsgButtons::YesNoDefaultNo);
        EXPECT_EQ(window->colorTable()(20).BackColor, s("ffffff"));
        EXPECT_TRUE(log.alerts().isEmpty());
        toolkit.messageAnswers = {MsgResult::Yes};
        p.press();
        EXPECT_EQ(window->colorTable()(20).BackColor, s("00ff00"));
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    }
    // The mouse asks nothing; a press let go outside the button makes the next menu command
    // no mouse click.
    control<QLineEdit>("txtBackColor")->setText(s("00ff00"));
    toolkit.messages.clear();
    click("cmdBackColorAll");
    EXPECT_TRUE(toolkit.messages.isEmpty());
    EXPECT_EQ(window->colorTable()(20).BackColor, s("00ff00"));
    QTest::mousePress(unify, Qt::LeftButton);
    QTest::mouseRelease(unify, Qt::LeftButton, {}, QPoint(-20, -20));
    QCoreApplication::processEvents();
    control<QLineEdit>("txtBackColor")->setText(s("0000ff"));
    window->findChild<QAction *>(s("mnuBackColorAll"))->trigger();
    EXPECT_EQ(toolkit.messages.size(), 1);
}

// The panel is named for its item, and 未反映 while its settings differ from the item's; a flag
// the editor forces is named with the reason and reads the forced value.
TEST_F(AccessibleTest, ThePanelNamesItsItemAndWhatTheEditorForces)
{
    ColorTable table = plainTable();
    table(1) = rec("0", "1", "1", "000000", "ffffff"); // テキスト as its file has it
    load(table);
    EXPECT_EQ(of("Frame1")->text(QAccessible::Name), s("設定内容: テキスト"));
    const struct {
        const char *box;
        const char *name;
        bool shown;
    } forced[] = {
        {"chkDisp", "色分け/表示（サクラエディタはテキストを常に表示します）", true},
        {"chkHutoji", "太字（サクラエディタはテキストを太字にしません）", false},
        {"chkKasen", "下線（サクラエディタはテキストに下線を引きません）", false},
    };
    for (const auto &f : forced) {
        SCOPED_TRACE(f.box);
        QAccessibleInterface *box = of(f.box);
        EXPECT_EQ(box->text(QAccessible::Name), s(f.name));
        EXPECT_EQ(box->state().checked, f.shown);
        EXPECT_TRUE(box->state().focusable);
        EXPECT_FALSE(box->actionInterface() && box->actionInterface()->actionNames().contains(
                                                   QAccessibleActionInterface::toggleAction()));
    }
    clickItem(17);
    EXPECT_EQ(of("Frame1")->text(QAccessible::Name), s("設定内容: コメント"));
    EXPECT_EQ(of("chkHutoji")->text(QAccessible::Name), s("太字"));
    control<QCheckBox>("chkHutoji")->setChecked(true);
    EXPECT_EQ(of("Frame1")->text(QAccessible::Name), s("設定内容: コメント（未反映）"));
    click("cmdSetColor");
    EXPECT_EQ(of("Frame1")->text(QAccessible::Name), s("設定内容: コメント"));
    // テキスト's own flags are still as its file has them.
    EXPECT_EQ(window->colorTable()(1), table(1));
}

// Return presses the push button that has the focus; the context menu says itself as it opens
// from the keyboard, its first command current.
TEST_F(AccessibleTest, ReturnPressesTheFocusedButtonAndTheMenuSaysItself)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto *open = control<QPushButton>("cmdOpen");
    open->setFocus();
    QTest::keyClick(open, Qt::Key_Return);
    EXPECT_EQ(toolkit.filesAsked.size(), 1);

    EventLog log;
    QTest::keyClick(window.get(), Qt::Key_F10, Qt::ShiftModifier);
    auto *menu = window->findChild<QMenu *>(s("mnuCommands"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(log.alerts(), QStringList{s("コマンドのメニュー")});
    EXPECT_EQ(accessible(menu)->text(QAccessible::Name), s("コマンドのメニュー"));
    ASSERT_NE(menu->activeAction(), nullptr);
    EXPECT_EQ(menu->activeAction()->objectName(), s("mnuOpen"));
    menu->close();
}

// Spoken colours depend on the QColor alone, so this test needs no window and does not use the
// fixture.
TEST(ColorWordsTest, ColoursAreSaidRedFirstWithAPlainName)
{
    struct Case {
        QColor color;
        const char *spoken;
    };
    // The rows cover black, white, greys, plain hues and shades. In #272822 the channels differ by
    // at most 6 (28 against 22 in hex), so it counts as a grey. #FF0028 has a hue of about 351
    // degrees, close to 360, where red begins again. #004000 is pure green at a quarter of full
    // strength and is therefore called dark.
    const Case cases[] = {
        {QColor(0, 0, 0), "#000000（黒）"},
        {QColor(255, 255, 255), "#FFFFFF（白）"},
        {QColor(128, 128, 128), "#808080（灰色）"},
        {QColor(0x27, 0x28, 0x22), "#272822（濃い灰色）"}, // a faint tint is still a grey
        {QColor(255, 0, 0), "#FF0000（赤）"},
        {QColor(255, 0, 40), "#FF0028（赤）"}, // the wheel's end is red again
        {QColor(0, 0, 255), "#0000FF（青）"},
        {QColor(0x66, 0xd9, 0xef), "#66D9EF（水色）"},
        {QColor(0, 0x40, 0), "#004000（暗い緑）"},
        {QColor(0xff, 0xd0, 0xe8), "#FFD0E8（淡い赤紫）"},
        {QColor(0xff, 0xa5, 0x00), "#FFA500（橙）"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ColorWords::spoken(c.color).toStdString(), c.spoken);
}
