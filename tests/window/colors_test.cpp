/*
 * Checks how a colour travels from the picker to the panel's text box, from there into the record
 * of the selected item, and on to the item's label. Most tests script the toolkit: queued
 * colorAnswers stand for the user's picks, while colorsAsked and messages record what the window
 * requested or reported. A pick changes just the panel; cmdSetColor stores it, and the two unify
 * buttons spread the panel's colour over the whole table. Colour texts are hexadecimal in the
 * order blue, green, red, the reverse of QColor's arguments. The last test repeats a cancelled
 * pick and a failure with Qt's real dialogs.
 */
#include "windowtest.h"

#include "model/colortext.h"
#include "qtapp.h"
#include "toolkit/qttoolkit.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace pigmara;

// The helpers read the panel's text and the label's palette separately, since the tests depend on
// telling these two apart from the stored record.
class ColorsTest : public WindowTest
{
protected:
    QString text(const char *box) const { return control<QLineEdit>(box)->text(); }
    QColor textColour(int n) const { return itemLabel(n)->palette().color(QPalette::WindowText); }
    QColor backColour(int n) const { return itemLabel(n)->palette().color(QPalette::Window); }

    // Red text on a different background for every item.
    static ColorTable colouredTable()
    {
        ColorTable table;
        // The product puts n in the red byte, 2n in green and 3n in blue: item 10 gets red 10,
        // green 20, blue 30. The bytes stay separate up to n = 85, where blue reaches 255.
        for (int n = 1; n <= ColorItems::Count; ++n)
            table(n) = ColorRec{s("1"), s("0"), s("0"), s("0000ff"),
                                ColorText::colorText(quint32(n) * 0x030201u)};
        return table;
    }
};

TEST_F(ColorsTest, CancelledPickWritesTheColourBackNormalised)
{
    ColorTable table = plainTable();
    table(1) = rec("1", "0", "0", "FFFBF0", "ff");
    load(table);

    // No colour answer is queued, so both picks count as cancelled.
    click("cmdFontColor");
    click("cmdBackColor");
    ASSERT_EQ(toolkit.colorsAsked.size(), 2);
    EXPECT_EQ(toolkit.colorsAsked[0], QColor(0xf0, 0xfb, 0xff));
    EXPECT_EQ(toolkit.colorsAsked[1], QColor(0xff, 0, 0xff)); // "ff": blue ff, no green, red ff
    EXPECT_EQ(text("txtFontColor"), s("fffbf0"));
    EXPECT_EQ(text("txtBackColor"), s("ff00ff"));

    // Only the panel changed.
    EXPECT_EQ(window->colorTable()(1), table(1));
    EXPECT_EQ(textColour(1), QColor(0xf0, 0xfb, 0xff));
    // The label still shows the record's "ff", which comes out as pure red, while the picker was
    // offered magenta for the same text.
    EXPECT_EQ(backColour(1), QColor(0xff, 0, 0));
    EXPECT_TRUE(toolkit.messages.isEmpty());
}

TEST_F(ColorsTest, PickedColourReachesTheRecordWhenThePanelIsStored)
{
    load();
    toolkit.colorAnswers = {QColor(255, 0, 0)};
    click("cmdFontColor");
    EXPECT_EQ(text("txtFontColor"), s("0000ff"));
    // The record keeps the plain table's black until cmdSetColor stores the panel.
    EXPECT_EQ(window->colorTable()(1).FontColor, s("000000"));
    click("cmdSetColor");
    EXPECT_EQ(window->colorTable()(1).FontColor, s("0000ff"));
    EXPECT_EQ(textColour(1), QColor(255, 0, 0));
}

TEST_F(ColorsTest, PickThatFailsLeavesTheTextAndSaysWhy)
{
    ColorTable table = plainTable();
    table(1) = rec("1", "0", "0", "ABCDEF", "ffffff");
    load(table);
    toolkit.failToShow = true;
    click("cmdFontColor");
    // The capitals matter: a cancelled pick would have rewritten the text as "abcdef", so this
    // shows that nothing was written back.
    EXPECT_EQ(text("txtFontColor"), s("ABCDEF"));
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].icon, MsgIcon::Critical);
}

TEST_F(ColorsTest, UnifyGivesEveryItemTheColourAndKeepsSelectionAndPanel)
{
    const ColorTable table = colouredTable();
    load(table);
    clickItem(7);
    QTest::mouseClick(control("chkHutoji"), Qt::LeftButton); // an edit not stored
    // Remembered to show later that unifying the text colour leaves the panel's other box alone.
    const QString back7 = text("txtBackColor");

    toolkit.colorAnswers = {QColor(0, 0, 0)};
    // The pick only fills the panel's box; the unify button then takes its colour from there.
    click("cmdFontColor");
    click("cmdFontColorAll");

    for (int n = 1; n <= ColorItems::Count; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(window->colorTable()(n).FontColor, s("000000"));
        EXPECT_EQ(window->colorTable()(n).BackColor, table(n).BackColor);
        EXPECT_EQ(textColour(n), QColor(Qt::black));
        // UND's background is not used: the editor shows the text's there.
        const int b = n == 3 ? 1 : n;
        // Masking drops the alpha byte, so only red, green and blue are compared. Item 7 expects
        // 7, 14, 21; item 3 expects item 1's 1, 2, 3.
        EXPECT_EQ(backColour(n).rgb() & 0xffffff,
                  QColor(int(b * 1), int(b * 2), int(b * 3)).rgb() & 0xffffff);
    }
    EXPECT_EQ(window->curItem(), 7);
    EXPECT_EQ(control<QLabel>("lblName")->text(), ColorItems::name(7));
    EXPECT_TRUE(control<QCheckBox>("chkHutoji")->isChecked());
    // The tick is still on in the panel but the record says "0": unifying must neither lose the
    // unstored edit nor store it.
    EXPECT_EQ(window->colorTable()(7).Hutoji, s("0"));
    EXPECT_EQ(text("txtBackColor"), back7);
    // Black on these dark backgrounds is hard to read: the one message says so.
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(toolkit.messages[0].text.startsWith(
        s("統一で、次の項目の文字と背景のコントラスト比が 3:1 未満になりました")));
    toolkit.messages.clear();

    toolkit.colorAnswers = {QColor(255, 255, 255)};
    click("cmdBackColor");
    click("cmdBackColorAll");
    // Item 3 needs no exception here, because the background it borrows from item 1 is white as
    // well.
    for (int n = 1; n <= ColorItems::Count; ++n)
        EXPECT_EQ(backColour(n), QColor(Qt::white)) << n;
    EXPECT_EQ(window->curItem(), 7);
}

TEST_F(ColorsTest, UnifyStopsAtTheItemThatFailsAndRestoresTheSelection)
{
    load(colouredTable());
    // Item 10 gets a background that is not hexadecimal, as a damaged file could bring.
    clickItem(10);
    showColorText(ColorSession::Field::BackColor, "qq");
    // Moving on to item 7 leaves "qq" in item 10's record, with one message raised on the way.
    // Item 7 is also the selection to be restored later.
    clickItem(7);
    ASSERT_EQ(toolkit.messages.size(), 1);
    ASSERT_EQ(window->colorTable()(10).BackColor, s("qq"));

    toolkit.colorAnswers = {QColor(0, 255, 0)};
    click("cmdFontColor");
    click("cmdFontColorAll");

    ASSERT_EQ(toolkit.messages.size(), 2);
    EXPECT_EQ(toolkit.messages[1].icon, MsgIcon::Critical);
    EXPECT_EQ(toolkit.messages[1].title, s("Pigmara"));
    EXPECT_TRUE(toolkit.messages[1].text.contains(s("qq")));
    // Items are handled in ascending order and nothing is rolled back. Item 10 has the new text
    // colour too, because its record is changed before its background fails; items from 11 on keep
    // the old red.
    for (int n = 1; n <= ColorItems::Count; ++n)
        EXPECT_EQ(window->colorTable()(n).FontColor, s(n <= 10 ? "00ff00" : "0000ff")) << n;
    EXPECT_EQ(textColour(9), QColor(0, 255, 0));
    EXPECT_EQ(textColour(11), QColor(255, 0, 0));
    EXPECT_EQ(window->curItem(), 7);
    EXPECT_EQ(control<QLabel>("lblName")->text(), ColorItems::name(7));
}

// The same commands through Qt's own dialogs, answered as a user would.
TEST(WindowOnQtDialogs, CancelledColourDialogAndFailureMessage)
{
    QtToolkit toolkit;
    frmMain window(toolkit);
    // The window needs the toolkit in its constructor, so the toolkit can be given its parent only
    // afterwards.
    toolkit.setParentWidget(&window);
    window.show();
    ColorTable table = plainTable();
    table(1) = rec("1", "0", "0", "FFFBF0", "ffffff");
    window.showLoadedColorFile(s("/tmp/q/a.col"), table);

    QColor shown;
    // Set up before the click, because the click does not return until the modal dialog has been
    // closed. The colour is read before reject(), while the dialog still shows what it was opened
    // with.
    whenModal<QColorDialog>([&](QColorDialog *dialog) {
        shown = dialog->currentColor();
        dialog->reject();
    });
    QTest::mouseClick(window.findChild<QPushButton *>(s("cmdFontColor")), Qt::LeftButton);
    EXPECT_EQ(shown, QColor(0xf0, 0xfb, 0xff));
    EXPECT_EQ(window.findChild<QLineEdit *>(s("txtFontColor"))->text(), s("fffbf0"));

    // Shown by the program, as a damaged colour text would be.
    window.findChild<ItemPanel *>()->setColorText(ColorSession::Field::BackColor, s("xyz"));
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenModal<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        // The box has to be closed from inside the callback, or the click below would keep
        // waiting.
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(window.findChild<QPushButton *>(s("cmdSetColor")), Qt::LeftButton);
    EXPECT_EQ(title, s("Pigmara"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_TRUE(text.contains(s("xyz")));
    // The text is stored even though it cannot be shown as a colour; the message does not undo the
    // change.
    EXPECT_EQ(window.colorTable()(1).BackColor, s("xyz"));
}
