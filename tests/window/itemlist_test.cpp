// The item list from the keyboard, the frame on the selected item and what assistive tools see.
#include "windowtest.h"

#include "model/colortext.h"
#include "window/itemlabelgroup.h"

#include <QAccessible>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QTest>

#include <memory>

using namespace pigmara;

namespace
{

QAccessibleInterface *accessible(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface)
        ADD_FAILURE() << "no accessible interface for " << widget->objectName().toStdString();
    return iface;
}

} // namespace

class ItemListTest : public WindowTest
{
protected:
    // The window on screen and active, so that focus and key presses work as for a user.
    void showActive()
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    int tabStops() const
    {
        int stops = 0;
        for (int n = 1; n <= ColorItems::Count; ++n)
            stops += (itemLabel(n)->focusPolicy() & Qt::TabFocus) ? 1 : 0;
        return stops;
    }
    QCheckBox *bold() const { return control<QCheckBox>("chkHutoji"); }
};

TEST_F(ItemListTest, TabReachesTheListOnceAtTheItemLastFocused)
{
    load();
    showActive();
    EXPECT_EQ(tabStops(), 1);

    itemLabel(1)->setFocus();
    QTest::keyClick(itemLabel(1), Qt::Key_Tab); // out of the list at once
    EXPECT_TRUE(control("cmdOpen")->hasFocus());
    QTest::keyClick(control("cmdOpen"), Qt::Key_Backtab);
    EXPECT_TRUE(itemLabel(1)->hasFocus());

    // Walked to item 9 with the keys: Tab leaves the list there and comes back to it.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_TRUE(itemLabel(9)->hasFocus());
    QTest::keyClick(itemLabel(9), Qt::Key_Tab);
    EXPECT_TRUE(control("cmdOpen")->hasFocus());
    QTest::keyClick(control("cmdOpen"), Qt::Key_Backtab);
    EXPECT_TRUE(itemLabel(9)->hasFocus());
    EXPECT_EQ(tabStops(), 1);
    EXPECT_EQ(window->curItem(), 1); // moving is not clicking

    // A mouse click moves the stop too.
    clickItem(20);
    EXPECT_TRUE(itemLabel(20)->hasFocus());
    QTest::keyClick(itemLabel(20), Qt::Key_Tab);
    QTest::keyClick(control("cmdOpen"), Qt::Key_Backtab);
    EXPECT_TRUE(itemLabel(20)->hasFocus());
    EXPECT_EQ(tabStops(), 1);
}

TEST_F(ItemListTest, TabFromOutsideTheListReachesTheSelectedItem)
{
    load();
    showActive();
    clickItem(20);
    control("cmdOpen")->setFocus();
    load(); // selects item 1 while the focus is elsewhere
    QTest::keyClick(control("cmdOpen"), Qt::Key_Backtab);
    EXPECT_TRUE(itemLabel(1)->hasFocus());
    EXPECT_EQ(tabStops(), 1);
}

TEST_F(ItemListTest, KeysMoveTheFocusInsideTheListWithoutClicking)
{
    struct Case {
        int from;
        Qt::Key key;
        int to;
    };
    const Case cases[] = {
        {5, Qt::Key_Down, 6},      {5, Qt::Key_Right, 6},      {5, Qt::Key_Up, 4},
        {5, Qt::Key_Left, 4},      {1, Qt::Key_Up, 1},         {1, Qt::Key_Left, 1},
        {35, Qt::Key_Down, 35},    {35, Qt::Key_Right, 35},    {17, Qt::Key_Home, 1},
        {1, Qt::Key_Home, 1},      {17, Qt::Key_End, 35},      {35, Qt::Key_End, 35},
        {5, Qt::Key_PageDown, 15}, {26, Qt::Key_PageDown, 35}, {35, Qt::Key_PageDown, 35},
        {15, Qt::Key_PageUp, 5},   {10, Qt::Key_PageUp, 1},    {1, Qt::Key_PageUp, 1},
    };
    load();
    showActive();
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " key " << c.key);
        itemLabel(c.from)->setFocus();
        QTest::keyClick(itemLabel(c.from), c.key);
        EXPECT_TRUE(itemLabel(c.to)->hasFocus());
        EXPECT_EQ(tabStops(), 1);
    }
    EXPECT_EQ(window->curItem(), 1);
    EXPECT_EQ(control<QLabel>("lblName")->text(), ColorItems::name(1));
    EXPECT_TRUE(toolkit.messages.isEmpty());
}

TEST_F(ItemListTest, SpaceAndEnterClickAsTheMouseDoes)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {{Qt::Key_Space, Qt::NoModifier},
                          {Qt::Key_Return, Qt::NoModifier},
                          {Qt::Key_Enter, Qt::KeypadModifier}};
    load();
    showActive();
    int n = 4; // from LNO on, items whose bold the editor uses
    clickItem(n);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        QTest::mouseClick(bold(), Qt::LeftButton); // an edit of the item in the panel
        QTest::keyClick(itemLabel(n), Qt::Key_Down);
        QTest::keyClick(itemLabel(n + 1), c.key, c.modifiers);
        // The item left was stored and redrawn, the new one is selected and shown.
        EXPECT_EQ(window->colorTable()(n).Hutoji, s("1"));
        EXPECT_TRUE(itemLabel(n)->font().bold());
        EXPECT_EQ(window->curItem(), n + 1);
        EXPECT_EQ(control<QLabel>("lblName")->text(), ColorItems::name(n + 1));
        EXPECT_FALSE(bold()->isChecked());
        EXPECT_TRUE(itemLabel(n + 1)->isSelected());
        EXPECT_FALSE(itemLabel(n)->isSelected());
        ++n;
    }
    EXPECT_TRUE(toolkit.messages.isEmpty());
}

TEST_F(ItemListTest, ALabelPaintsItsCaptionAsAPlainLabelDoes)
{
    // The window's first frame stays as it was when its labels were plain labels.
    ColorTable table = plainTable();
    table(2) = rec("1", "1", "0", "ff0000", "ffffff");
    table(3) = rec("0", "0", "1", "00ff00", "000000");
    table(4) = rec("1", "1", "1", "ffffff", "800080");
    const auto same = [&](int n) {
        SCOPED_TRACE(n);
        ItemLabel *label = itemLabel(n);
        ASSERT_FALSE(label->isSelected());
        QLabel plain(window.get());
        plain.setTextFormat(Qt::PlainText);
        plain.setAutoFillBackground(true);
        plain.setGeometry(label->geometry());
        plain.setFont(label->font());
        plain.setPalette(label->palette());
        plain.setText(label->text());
        EXPECT_EQ(label->grab().toImage(), plain.grab().toImage());
    };
    for (int n = 1; n <= 4; ++n)
        same(n); // before a load
    load(table);
    for (int n = 2; n <= 4; ++n)
        same(n);
}

TEST_F(ItemListTest, AFocusedLabelPaintsItsCaptionAsAFocusableLabelDoes)
{
    // A label that takes the focus places its caption by the exact height of the line, which at
    // some sizes stands a pixel above where a plain label puts it; the window opens with item 1
    // focused, and its first frame stays as it was.
    showActive();
    ItemLabel *label = itemLabel(1);
    label->setFocus();
    ASSERT_TRUE(label->hasFocus());
    const QFont base = label->font();
    for (int pixels = 8; pixels <= 20; ++pixels) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(testing::Message() << pixels << " px" << (bold ? " bold" : ""));
            QFont font = base;
            font.setPixelSize(pixels);
            font.setBold(bold);
            label->setFont(font);
            QLabel focusable(window.get());
            focusable.setTextFormat(Qt::PlainText);
            focusable.setFocusPolicy(Qt::StrongFocus);
            focusable.setAutoFillBackground(true);
            focusable.setGeometry(label->geometry());
            focusable.setFont(font);
            focusable.setPalette(label->palette());
            focusable.setText(label->text());
            // Inside the dotted focus frame, which the focusable label does not draw.
            const QRect inside = label->rect().adjusted(1, 1, -1, -1);
            EXPECT_EQ(label->grab(inside).toImage(), focusable.grab(inside).toImage());
        }
    }
}

TEST_F(ItemListTest, SelectedItemIsFramedInItsOwnColours)
{
    struct Case {
        ColorRec record;
        QColor frame;
    };
    const Case cases[] = {
        {rec("1", "1", "1", "ff0000", "80ffff"), Qt::black}, // blue on light yellow
        {rec("1", "0", "1", "00ffff", "400000"), Qt::white}, // yellow on dark blue
        {rec("0", "1", "0", "", ""), Qt::white},             // black on black
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(ColorText::joinValue(c.record).toStdString());
        ColorTable table = plainTable();
        table(5) = c.record;
        load(table); // item 1 selected; the window is not shown, so no label has the focus
        ItemLabel *label = itemLabel(5);
        const QImage before = label->grab().toImage();
        const QFont font = label->font();
        const QPalette palette = label->palette();
        EXPECT_TRUE(itemLabel(1)->isSelected());
        EXPECT_FALSE(label->isSelected());

        clickItem(5);
        ASSERT_EQ(window->curItem(), 5);
        EXPECT_TRUE(label->isSelected());
        EXPECT_FALSE(itemLabel(1)->isSelected());
        EXPECT_EQ(label->font(), font);
        EXPECT_EQ(label->palette(), palette);

        // The frame runs round the rows the next label leaves in view; inside it every pixel
        // is as before, so the caption keeps its colours, bold and underline.
        const QImage after = label->grab().toImage();
        ASSERT_EQ(after.size(), before.size());
        const int right = after.width() - 1, bottom = after.height() - 2;
        int framePixels = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x <= right; ++x) {
                const bool onFrame =
                    y <= bottom && (y == 0 || y == bottom || x == 0 || x == right);
                if (onFrame) {
                    framePixels += after.pixelColor(x, y) == c.frame ? 1 : 0;
                } else if (after.pixel(x, y) != before.pixel(x, y)) {
                    ADD_FAILURE() << "changed inside the frame at " << x << "," << y;
                    return;
                }
            }
        }
        EXPECT_EQ(framePixels, 2 * (right + 1) + 2 * (bottom - 1));
        // The item left loses its frame.
        const QImage first = itemLabel(1)->grab().toImage();
        EXPECT_EQ(first.pixelColor(right - 1, 0), QColor(Qt::white));
    }
}

TEST_F(ItemListTest, NoItemIsFramedBeforeALoad)
{
    for (int n = 1; n <= ColorItems::Count; ++n)
        EXPECT_FALSE(itemLabel(n)->isSelected()) << n;
}

TEST_F(ItemListTest, EachLabelTellsItsNameWhetherItIsOnAndWhetherItIsSelected)
{
    for (int n : {1, 4, 35}) {
        SCOPED_TRACE(n);
        QAccessibleInterface *iface = accessible(itemLabel(n));
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Name), ColorItems::name(n));
        EXPECT_EQ(iface->role(), QAccessible::ListItem);
        EXPECT_TRUE(iface->state().selectable);
        EXPECT_FALSE(iface->state().selected);
        EXPECT_FALSE(iface->state().checkable); // not known before a load
    }

    ColorTable table = plainTable();
    table(4) = rec("0", "0", "0", "000000", "ffffff");
    load(table);
    struct Case {
        int n;
        bool on;
        bool selected;
        const char *description;
    };
    const Case cases[] = {
        {1, true, true,
         "色分け/表示 on、文字色 #000000（黒）、背景色 #FFFFFF（白）、太字 off、下線 off、選択中"},
        {4, false, false,
         "色分け/表示 off、文字色 #000000（黒）、背景色 #FFFFFF（白）、太字 off、下線 off"},
        {35, true, false,
         "色分け/表示 on、文字色 #000000（黒）、背景色 #FFFFFF（白）、太字 off、下線 off"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        QAccessibleInterface *iface = accessible(itemLabel(c.n));
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Name), ColorItems::name(c.n)); // no mark of on or off
        EXPECT_EQ(itemLabel(c.n)->accessibleName(), iface->text(QAccessible::Name));
        EXPECT_TRUE(iface->state().checkable);
        EXPECT_EQ(bool(iface->state().checked), c.on);
        EXPECT_EQ(bool(iface->state().selected), c.selected);
        EXPECT_EQ(iface->text(QAccessible::Description), s(c.description));
    }

    // Their press action is the click.
    QAccessibleInterface *iface = accessible(itemLabel(4));
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->actionInterface(), nullptr);
    EXPECT_TRUE(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window->curItem(), 4);
    EXPECT_TRUE(iface->state().selected);
    EXPECT_FALSE(accessible(itemLabel(1))->state().selected);
}

TEST(ItemLabelGroupTest, SelectingNoneUnframesAllAndKeepsTheTabStop)
{
    QWidget parent;
    QList<ItemLabel *> labels;
    for (int i = 0; i < 12; ++i)
        labels.append(new ItemLabel(&parent));
    ItemLabelGroup group(labels, &parent);
    EXPECT_EQ(group.tabStop(), 1);
    group.select(7);
    EXPECT_EQ(group.tabStop(), 7);
    EXPECT_EQ(labels[6]->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(labels[0]->focusPolicy(), Qt::ClickFocus);
    group.select(0);
    EXPECT_FALSE(labels[6]->isSelected());
    EXPECT_EQ(group.tabStop(), 7);
}

// From the list, Tab reaches 文字色 in the same number of steps whichever item is selected, a
// later one too: a flag the editor forces stays a stop, so no item's path is shorter.
TEST_F(ItemListTest, TabFromTheListReachesTheTextColourInAsManyStepsForEveryItem)
{
    ColorTable table = plainTable();
    for (int n = ColorItems::Count + 1; n <= ColorItems::AllCount; ++n) {
        table(n) = rec("1", "0", "0", "000000", "ffffff");
        table.setPresent(n, true); // the later items' list is shown
    }
    load(table);
    showActive();
    QMap<int, QList<int>> itemsBySteps;
    for (int n = 1; n <= ColorItems::AllCount; ++n) {
        if (ColorItems::ignored(n).text)
            continue; // its 文字色 is disabled: the editor does not use it
        clickItem(n);
        ASSERT_TRUE(itemLabel(n)->hasFocus()) << n;
        int steps = 0;
        while (!control("txtFontColor")->hasFocus() && steps < 30) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ++steps;
        }
        itemsBySteps[steps] << n;
    }
    EXPECT_EQ(itemsBySteps.size(), 1) << "steps to 文字色 by item differ";
    EXPECT_LT(itemsBySteps.firstKey(), 30);
}
