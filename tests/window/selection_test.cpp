/*
 * Checks how selecting an item in the list moves colour settings between the window's colour table
 * and its edit panel. A click on an item label stores the panel into the item being left and then
 * shows the chosen one, so the tests edit the panel, click, and read back the table, the label's
 * font and the current item. Item numbers start at 1, and 0 means nothing is selected. Apart from
 * the clicks before a load and the type list, each test loads a colour table first.
 */
#include "windowtest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace pigmara;

namespace
{

bool ticked(QCheckBox *box)
{
    return box->isChecked();
}

} // namespace

class SelectionTest : public WindowTest
{
protected:
    QLabel *lblName() const { return control<QLabel>("lblName"); }
    QCheckBox *chk(const char *name) const { return control<QCheckBox>(name); }
    QLineEdit *txt(const char *name) const { return control<QLineEdit>(name); }
    // The cast result is used directly, so n must be the number of an existing item, 1 to 35 in
    // these tests.
    QString caption(int n) const { return qobject_cast<ItemLabel *>(itemLabel(n))->text(); }
};

TEST_F(SelectionTest, ClicksBeforeALoadDoNothing)
{
    // Both passes use the same window, so the second repeats the clicks with a type list shown but
    // still no colours loaded.
    for (const bool typesListed : {false, true}) {
        SCOPED_TRACE(typesListed);
        if (typesListed)
            window->showTypeList(s("/tmp/x/sakura.ini"), QStringList(20, s("型")));
        clickItem(1);
        clickItem(7);
        QTest::keyClick(itemLabel(7), Qt::Key_Space);
        EXPECT_EQ(window->curItem(), 0);
        EXPECT_EQ(lblName()->text(), QString());
        // The bare name, without the ◆ or ◇ that a caption carries once colours are loaded.
        EXPECT_EQ(caption(7), ColorItems::name(7));
        EXPECT_EQ(window->colorTable()(7), ColorRec{});
        EXPECT_TRUE(toolkit.messages.isEmpty());
    }
}

TEST_F(SelectionTest, LoadEnablesThePanelAndSelectsTheFirstItem)
{
    ColorTable table = plainTable();
    table(1) = rec("1", "0", "1", "0a0b0c", "FFFFFF");
    table(35) = rec("01", "0", "00", "000000", "ffffff");
    load(table, "/data/a.col");

    EXPECT_EQ(window->colFile(), s("/data/a.col"));
    for (const char *name : {"txtFontColor", "cmdFontColor", "txtBackColor", "cmdBackColor",
                             "cmdFontColorAll", "cmdBackColorAll", "cmdSetColor", "cmdUpdate"})
        EXPECT_TRUE(control(name)->isEnabled()) << name;
    // These two depend on a type list, which loading a colour file does not supply.
    for (const char *name : {"cboType", "cmdColorToSakura"})
        EXPECT_FALSE(control(name)->isEnabled()) << name;

    EXPECT_EQ(window->curItem(), 1);
    EXPECT_EQ(lblName()->text(), ColorItems::name(1));
    EXPECT_TRUE(ticked(chk("chkDisp")));
    EXPECT_FALSE(ticked(chk("chkHutoji")));
    EXPECT_TRUE(ticked(chk("chkKasen")));
    EXPECT_EQ(txt("txtFontColor")->text(), s("0a0b0c"));
    EXPECT_EQ(txt("txtBackColor")->text(), s("FFFFFF"));
    // The panel held item 35 before item 1 was selected: its flags were stored back plainly.
    EXPECT_EQ(window->colorTable()(35), rec("1", "0", "0", "000000", "ffffff"));
    // Compared with the local table, so selecting item 1 must also keep the upper case of FFFFFF.
    EXPECT_EQ(window->colorTable()(1), table(1));
}

TEST_F(SelectionTest, LeavingAnItemStoresThePanel)
{
    load();
    clickItem(4);
    // A mouse click toggles the box, so this ticks it only because the loaded item has the flag
    // off.
    QTest::mouseClick(chk("chkHutoji"), Qt::LeftButton);
    clickItem(5);
    EXPECT_EQ(window->colorTable()(4).Hutoji, s("1"));
    EXPECT_TRUE(itemLabel(4)->font().bold());
    EXPECT_EQ(window->curItem(), 5);
    EXPECT_EQ(lblName()->text(), ColorItems::name(5));
    EXPECT_FALSE(ticked(chk("chkHutoji")));

    // Clicking the selected item stores and shows it again.
    QTest::mouseClick(chk("chkKasen"), Qt::LeftButton);
    clickItem(5);
    EXPECT_EQ(window->colorTable()(5).Kasen, s("1"));
    EXPECT_TRUE(ticked(chk("chkKasen")));
    EXPECT_TRUE(itemLabel(5)->font().underline());
}

TEST_F(SelectionTest, SetColorStoresWithoutChangingTheSelection)
{
    load();
    clickItem(4);
    QTest::mouseClick(chk("chkDisp"), Qt::LeftButton); // colouring off
    QTest::mouseClick(chk("chkHutoji"), Qt::LeftButton);
    EXPECT_EQ(caption(4), s("◆") + ColorItems::name(4)); // not stored yet
    click("cmdSetColor");
    // The flags come first, in the order chkDisp, chkHutoji, chkKasen, then font and back colour:
    // one box clicked off and one clicked on give 0,1,0.
    EXPECT_EQ(window->colorTable()(4), rec("0", "1", "0", "000000", "ffffff"));
    EXPECT_EQ(caption(4), s("◇") + ColorItems::name(4));
    EXPECT_TRUE(itemLabel(4)->font().bold());
    EXPECT_EQ(window->curItem(), 4);
    EXPECT_EQ(lblName()->text(), ColorItems::name(4));
}

TEST_F(SelectionTest, ReloadDiscardsUnstoredEdits)
{
    load();
    QTest::mouseClick(chk("chkHutoji"), Qt::LeftButton);
    // A load must not store the panel first as a click on an item does, or the tick would end up
    // in item 1 of the new table.
    load();
    EXPECT_FALSE(ticked(chk("chkHutoji")));
    EXPECT_EQ(window->colorTable()(1).Hutoji, s("0"));
    EXPECT_FALSE(itemLabel(1)->font().bold());
}

TEST_F(SelectionTest, OffFlagsShowUntickedAndStoreBackAsZero)
{
    ColorTable table = plainTable();
    table(6) = rec("0", "0", "0", "123456", "abcdef");
    load(table);
    clickItem(6);
    EXPECT_FALSE(ticked(chk("chkDisp")));
    EXPECT_FALSE(ticked(chk("chkHutoji")));
    EXPECT_FALSE(ticked(chk("chkKasen")));
    click("cmdSetColor");
    EXPECT_EQ(window->colorTable()(6), table(6));
}

TEST_F(SelectionTest, ColourThatIsNotHexIsReportedAndTheClickGoesOn)
{
    load();
    clickItem(4);
    QTest::mouseClick(chk("chkHutoji"), Qt::LeftButton);
    // Goes into the panel of item 4, and is stored only when the next click leaves that item.
    showColorText(ColorSession::Field::FontColor, "zzzzzz");
    clickItem(8);

    // Stops the test here if there is no message, since the lines below index the list.
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].title, s("Pigmara"));
    EXPECT_EQ(toolkit.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(toolkit.messages[0].buttons, MsgButtons::Ok);
    EXPECT_TRUE(toolkit.messages[0].text.contains(s("zzzzzz")));
    // Every field was stored before the redraw failed; the label got only its font.
    EXPECT_EQ(window->colorTable()(4), rec("1", "1", "0", "zzzzzz", "ffffff"));
    EXPECT_TRUE(itemLabel(4)->font().bold());
    EXPECT_EQ(itemLabel(4)->palette().color(QPalette::WindowText), QColor(Qt::black));
    // And item 8 is selected.
    EXPECT_EQ(window->curItem(), 8);
    EXPECT_EQ(lblName()->text(), ColorItems::name(8));
    // Item 8's own colour, so the refused text did not stay behind in the panel.
    EXPECT_EQ(txt("txtFontColor")->text(), s("000000"));
}

TEST_F(SelectionTest, KeyboardReachesAndClicksTheItems)
{
    load();
    window->show();
    window->activateWindow();
    // A widget has keyboard focus only while its window is active, so the hasFocus checks below
    // need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    itemLabel(5)->setFocus();
    QTest::keyClick(itemLabel(5), Qt::Key_Down);
    EXPECT_TRUE(itemLabel(6)->hasFocus());
    // keyClick sends to the widget it is given, whatever has the focus, so each call names the
    // label reached so far: 5 to 6, back to 5, then 4.
    QTest::keyClick(itemLabel(6), Qt::Key_Up);
    QTest::keyClick(itemLabel(5), Qt::Key_Up);
    EXPECT_TRUE(itemLabel(4)->hasFocus());
    QTest::keyClick(itemLabel(4), Qt::Key_Space);
    EXPECT_EQ(window->curItem(), 4);
    EXPECT_EQ(lblName()->text(), ColorItems::name(4));

    itemLabel(35)->setFocus();
    QTest::keyClick(itemLabel(35), Qt::Key_Down); // the last item stays
    EXPECT_TRUE(itemLabel(35)->hasFocus());

    // Tab leaves the list for the first command, and the focused label shows it.
    itemLabel(9)->setFocus();
    // Taken before Tab moves the focus away; item 4 stays selected throughout, so the two pictures
    // of label 9 differ by its focus alone.
    const QImage focused = itemLabel(9)->grab().toImage();
    QTest::keyClick(itemLabel(9), Qt::Key_Tab);
    EXPECT_TRUE(control("cmdOpen")->hasFocus());
    EXPECT_NE(itemLabel(9)->grab().toImage(), focused);
}

TEST_F(SelectionTest, TypeListHoldsTheEntriesItIsGivenAndSelectsTheFirst)
{
    QStringList names{s("基本"), s("テキスト"), s("C/C++"), s("HTML"), s("SQL")};
    window->showTypeList(s("/tmp/y/sakura.ini"), names + QStringList(15, QString()));
    auto *cboType = control<QComboBox>("cboType");
    EXPECT_TRUE(cboType->isEnabled());
    EXPECT_TRUE(control("cmdColorToSakura")->isEnabled());
    // Five names and 15 empty ones make 20. itemText also returns an empty string past the end, so
    // this count is what proves that the blank entry 19 exists.
    ASSERT_EQ(cboType->count(), 20);
    EXPECT_EQ(cboType->itemText(2), s("C/C++"));
    EXPECT_EQ(cboType->itemText(19), QString());
    EXPECT_EQ(cboType->currentIndex(), 0);
    EXPECT_EQ(window->sakuraIni(), s("/tmp/y/sakura.ini"));

    // Moves off the first entry, so that index 0 afterwards shows a reset and not the old
    // position.
    cboType->setCurrentIndex(3);
    window->showTypeList(s("/tmp/y/sakura.ini"), names); // a file whose count is 5
    EXPECT_EQ(cboType->count(), 5);
    EXPECT_EQ(cboType->currentIndex(), 0);
}
