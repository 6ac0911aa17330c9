// The panel's colour boxes: typed and pasted colours, what is refused, and the swatch beside
// each box.
#include "windowtest.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace pigmara;

namespace
{

class PanelTest : public WindowTest
{
protected:
    QLineEdit *box(const char *name) const { return control<QLineEdit>(name); }
    // The colour of the bar under a box, in the middle of it.
    QColor swatch(const char *name) const
    {
        QWidget *panel = control("Frame1");
        const QRect b = box(name)->geometry();
        return panel->grab().toImage().pixelColor(b.center().x(), b.bottom() + 3);
    }
    void type(const char *name, const char *text)
    {
        box(name)->setFocus();
        box(name)->selectAll();
        QTest::keyClicks(box(name), s(text));
    }
};

} // namespace

TEST_F(PanelTest, AHashColourIsShownInTheEditorsOrderAsSoonAsItIsWhole)
{
    load();
    type("txtFontColor", "#ff880");
    EXPECT_EQ(box("txtFontColor")->text(), s("#ff880"));
    QTest::keyClicks(box("txtFontColor"), s("0"));
    EXPECT_EQ(box("txtFontColor")->text(), s("0088ff"));
    EXPECT_EQ(swatch("txtFontColor"), QColor(0xff, 0x88, 0x00));

    // Pasted, blanks around it included.
    box("txtBackColor")->selectAll();
    box("txtBackColor")->insert(s(" #12AB3c "));
    EXPECT_EQ(box("txtBackColor")->text(), s("3cab12"));
    EXPECT_EQ(swatch("txtBackColor"), QColor(0x12, 0xab, 0x3c));

    // Six digits stay as typed; the swatch follows at once.
    type("txtBackColor", "00FF00");
    EXPECT_EQ(swatch("txtBackColor"), QColor(0, 0xff, 0));
    click("cmdSetColor");
    EXPECT_EQ(window->colorTable()(1), rec("1", "0", "0", "0088ff", "00FF00"));
    EXPECT_TRUE(toolkit.messages.isEmpty());
}

TEST_F(PanelTest, AnythingElseIsRefusedAndTheBoxKeepsItsLastColour)
{
    load();
    type("txtFontColor", "0088ff");
    QTest::keyClick(box("txtFontColor"), Qt::Key_Return);
    type("txtFontColor", "ff88zz");
    EXPECT_EQ(swatch("txtFontColor"), QColor(0xff, 0x88, 0x00)) << "the last colour meanwhile";
    QTest::keyClick(box("txtFontColor"), Qt::Key_Return);
    ASSERT_EQ(toolkit.messages.size(), 1);
    const ScriptedToolkit::Message &m = toolkit.messages[0];
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_TRUE(m.text.startsWith(s("「ff88zz」は色として使えません。"))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(s("#RRGGBB")));
    EXPECT_EQ(box("txtFontColor")->text(), s("0088ff"));
    takeMessageTexts();

    // Not left with Enter: the store, the pick and the unify refuse it first and go on with the
    // last colour; what is stored is a colour.
    for (const char *button : {"cmdSetColor", "cmdBackColor", "cmdBackColorAll"}) {
        SCOPED_TRACE(button);
        type("txtBackColor", "#12345");
        click(button);
        EXPECT_EQ(takeMessageTexts().size(), 1);
        EXPECT_EQ(box("txtBackColor")->text(), s("ffffff"));
    }
    EXPECT_TRUE(toolkit.colorsAsked.isEmpty()) << "no dialog after a refusal";
    EXPECT_EQ(window->colorTable()(1), rec("1", "0", "0", "0088ff", "ffffff"));

    // Leaving the box for another item refuses it too, and the item is stored with its colour.
    type("txtBackColor", "bluish");
    clickItem(2);
    EXPECT_EQ(takeMessageTexts().size(), 1);
    EXPECT_EQ(window->colorTable()(1).BackColor, s("ffffff"));
    EXPECT_EQ(window->curItem(), 2);

    // The short form and a web colour's name stay as typed until the box is left, then read in
    // the editor's order.
    for (const auto &[typed, taken] : {std::pair{"#ff8", "88ffff"}, std::pair{"Teal", "808000"}}) {
        SCOPED_TRACE(typed);
        type("txtFontColor", typed);
        EXPECT_EQ(box("txtFontColor")->text(), s(typed));
        QTest::keyClick(box("txtFontColor"), Qt::Key_Return);
        EXPECT_EQ(box("txtFontColor")->text(), s(taken));
        EXPECT_TRUE(toolkit.messages.isEmpty());
    }
}

TEST_F(PanelTest, TheSwatchesShowOnceAnItemIsShown)
{
    // Nothing yet: under the box the panel is as it is beside it.
    const QRect b = box("txtFontColor")->geometry();
    const QImage start = control("Frame1")->grab().toImage();
    EXPECT_EQ(swatch("txtFontColor"), start.pixelColor(b.left() - 3, b.bottom() + 3));
    ColorTable table = plainTable();
    table(1) = rec("1", "0", "0", "0000ff", "ff"); // "ff" as a file may have it: red
    load(table);
    EXPECT_EQ(swatch("txtFontColor"), QColor(255, 0, 0));
    EXPECT_EQ(swatch("txtBackColor"), QColor(255, 0, 0));
    EXPECT_EQ(box("txtBackColor")->text(), s("ff"));
    clickItem(2);
    EXPECT_EQ(swatch("txtFontColor"), QColor(0, 0, 0));
    EXPECT_EQ(swatch("txtBackColor"), QColor(255, 255, 255));
}

// Alt+F and Alt+B reach 文字色 and 背景色 from anywhere in the window, their text selected to be
// typed over, as a caption's access key does; the captions themselves stay as they are.
TEST_F(PanelTest, AltFAndAltBReachTheColourBoxes)
{
    load();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const auto &[key, name] :
         {std::pair{Qt::Key_F, "txtFontColor"}, std::pair{Qt::Key_B, "txtBackColor"},
          std::pair{Qt::Key_F, "txtFontColor"}}) {
        SCOPED_TRACE(name);
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        EXPECT_TRUE(box(name)->hasFocus());
        EXPECT_EQ(box(name)->selectedText(), box(name)->text());
    }
    EXPECT_EQ(control<QLabel>("Label36")->text(), s("文字色"));
    EXPECT_EQ(control<QLabel>("Label37")->text(), s("背景色"));
}
