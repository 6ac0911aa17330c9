// What a screen reader is told of the window, read from its accessible tree as one would.
#include "windowtest.h"

#include "window/colorwords.h"
#include "window/previewwindow.h"
#include "window/windowaccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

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
    // Type and object are copied out because the event itself need not outlive the listener's
    // call.
    struct Event {
        QAccessible::Event type;
        QObject *object;
    };
    // The listener captures nothing and writes to a static list, so only one log can be in use at
    // a time: a second would empty the first one's list, and its end would stop the recording for
    // both.
    EventLog()
    {
        s_events.clear();
        setAnnouncementListener([](QAccessibleEvent *e) {
            s_events.append({e->type(), e->object()});
        });
    }
    ~EventLog() { setAnnouncementListener(nullptr); }
    // Objects come in the order of their events, repeats included, so comparing the result with a
    // list of one object also proves that the event was sent just once.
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
    // The buttons captioned 選択 and 統一 exist once for each of the two colours, so their spoken
    // names must say which colour they act on. The caption alone would not tell them apart.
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
    // Run twice, before anything is loaded and after the type list is filled, since neither step
    // may change a name or a role.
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
    check();
    // The chosen type is the box's value, while its name stays タイプ.
    EXPECT_EQ(of("cboType")->text(QAccessible::Value), s("基本"));

    // The captions stay as they are shown.
    EXPECT_EQ(control<QAbstractButton>("cmdFontColor")->text(), s("選択"));
    EXPECT_EQ(control<QAbstractButton>("cmdBackColorAll")->text(), s("統一"));

    // Each caption is the label of its control, both ways.
    for (const auto &[caption, box] :
         {std::pair{"Label36", "txtFontColor"}, std::pair{"Label37", "txtBackColor"},
          std::pair{"Label2", "cboType"}}) {
        SCOPED_TRACE(caption);
        // The relation describes the object that is returned: asking the box for Label gives its
        // caption, and asking the caption for Labelled gives the box. The second check is for
        // equality, so a caption may label nothing else.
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

TEST_F(AccessibleTest, TheHelpTextIsAStopOfTheTabOrderReadAsItsText)
{
    // The text is checked through the text interface at both its ends, and then its place in the
    // Tab order with real key presses.
    auto *help = control<QLabel>("Label1");
    EXPECT_TRUE(help->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface *iface = accessible(help);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::StaticText);
    EXPECT_TRUE(iface->state().focusable);
    // Read as text, line by line.
    QAccessibleTextInterface *text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    // The accessible text has LF line ends where the label has CRLF, so the offsets and the
    // character count below refer to the converted text.
    const QString all = help->text().replace(s("\r\n"), s("\n"));
    EXPECT_EQ(iface->text(QAccessible::Name), all);
    EXPECT_EQ(text->characterCount(), all.size());
    int start = -1, end = -1;
    // Offset 2 lies inside the first line, whose start must be reported as 0. trimmed drops a line
    // end that may come with the line.
    EXPECT_EQ(text->textAtOffset(2, QAccessible::LineBoundary, &start, &end).trimmed(),
              s("[ちょっと説明]"));
    EXPECT_EQ(start, 0);
    EXPECT_TRUE(text->textAfterOffset(2, QAccessible::LineBoundary, &start, &end)
                    .startsWith(s("１．左の色設定名")));
    // Before the first line there is nothing to read, and the result must be empty, not the first
    // line again. The same holds after the last line, checked below.
    EXPECT_EQ(text->textBeforeOffset(2, QAccessible::LineBoundary, &start, &end), QString());
    // The count is one past the last character, so the last offset inside the text is one less.
    const int last = text->characterCount() - 1;
    EXPECT_TRUE(text->textAtOffset(last, QAccessible::LineBoundary, &start, &end)
                    .startsWith(s("　　てsakura.ini")));
    EXPECT_EQ(end, text->characterCount());
    EXPECT_EQ(text->textAfterOffset(last, QAccessible::LineBoundary, &start, &end), QString());

    // The window still starts with the first item focused; Tab reaches the help text after
    // 上書き.
    window->show();
    window->activateWindow();
    // focusWidget is null while no window of the application is active, so the focus can be
    // checked only after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), itemLabel(1));
    // A disabled widget cannot take the focus, so the button is enabled by hand here, where no
    // file has been loaded.
    control("cmdUpdate")->setEnabled(true);
    control("cmdUpdate")->setFocus();
    QTest::keyClick(control("cmdUpdate"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), help);
}

TEST_F(AccessibleTest, ThePreviewIsAFrameAroundAPicture)
{
    // The window gets what it shows from a callback, so a fixed table is enough and the main
    // window's colours play no part.
    PreviewWindow preview([] { return PreviewWindow::Shown{plainTable(), 0}; });
    QAccessibleInterface *frame = accessible(&preview);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), s("プレビュー - Pigmara"));
    QAccessibleInterface *sample = accessible(preview.findChild<QWidget *>(s("viewPreview")));
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->role(), QAccessible::Graphic);
    EXPECT_EQ(sample->text(QAccessible::Name), s("見本"));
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
