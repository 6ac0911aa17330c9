// The 22 later items of today's editor: their list beside the first, shown with colours that
// hold any of them or on Ctrl+E, edited and written as the 35 are, and drawn as the editor
// shows them.
#include "testfiles.h"
#include "windowtest.h"

#include "window/flagbox.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace pigmara;

using namespace TestFiles;

namespace
{

int number(const char *code)
{
    return ColorItems::numberOfCode(QLatin1String(code));
}

class LaterItemsTest : public WindowTest
{
protected:
    void toggle() { window->findChild<QAction *>(QStringLiteral("mnuShowLaterItems"))->trigger(); }
    bool laterShown() const { return itemLabel(number("CAR"))->isVisibleTo(window.get()); }
    QColor textColour(int n) const { return itemLabel(n)->palette().color(QPalette::WindowText); }
    QColor backColour(int n) const { return itemLabel(n)->palette().color(QPalette::Window); }
    QString writeFile(const QByteArray &bytes)
    {
        const QString file = dir.filePath(QStringLiteral("later.col"));
        writeBytes(file, bytes);
        return file;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(LaterItemsTest, TheListShowsWithColoursHoldingLaterItemsAndCtrlEShowsOrHidesIt)
{
    const QSize narrow = window->size();
    const QPoint open = control("cmdOpen")->pos();
    EXPECT_FALSE(laterShown());
    ColorTable table = plainTable();
    table(number("SEL")) = rec("1", "0", "0", "c56a31", "c56a31");
    table.setPresent(number("SEL"), true);
    load(table);
    ASSERT_TRUE(laterShown());
    // Beside the first list, in the editor's order; the panel and the commands move over.
    for (int n = ColorItems::Count + 1; n <= ColorItems::AllCount; ++n) {
        SCOPED_TRACE(n);
        ItemLabel *label = itemLabel(n);
        EXPECT_TRUE(label->isVisibleTo(window.get()));
        EXPECT_EQ(label->x(), open.x());
        EXPECT_EQ(label->y(), itemLabel(n - ColorItems::Count)->y());
        EXPECT_EQ(label->isAbsent(), n != number("SEL"));
        EXPECT_TRUE(label->accessibleName().startsWith(ColorItems::name(n)));
    }
    EXPECT_GT(window->width(), narrow.width());
    EXPECT_EQ(window->height(), narrow.height());
    EXPECT_EQ(control("cmdOpen")->x() - open.x(), window->width() - narrow.width());
    EXPECT_TRUE(window->findChild<QAction *>(QStringLiteral("mnuShowLaterItems"))->isChecked());

    toggle();
    EXPECT_FALSE(laterShown());
    EXPECT_EQ(window->size(), narrow);
    EXPECT_EQ(control("cmdOpen")->pos(), open);
    toggle();
    EXPECT_TRUE(laterShown());

    load(); // the 35 only: as the window always was
    EXPECT_FALSE(laterShown());
    EXPECT_EQ(window->size(), narrow);
    EXPECT_TRUE(toolkit.messages.isEmpty());
}

TEST_F(LaterItemsTest, ALaterItemIsAddedEditedAndWrittenAsTheFirstListsAre)
{
    const QByteArray start = "[SakuraColor]\r\nC[TXT]=1,0,000000,ffffff,0\r\n";
    const QString file = writeFile(start);
    open(file);
    takeMessageTexts(); // it lacks 34 of the 35
    EXPECT_FALSE(laterShown());
    toggle();
    const int sel = number("SEL");
    clickItem(sel);
    EXPECT_EQ(window->curItem(), sel);
    EXPECT_EQ(control<QLabel>("lblName")->text(), s("選択範囲"));
    click("cmdSetColor"); // adds the absent item as shown: the editor's default
    click("cmdUpdate");
    EXPECT_EQ(readBytes(file), start + "C[SEL]=1,0,c56a31,c56a31,0\r\n");

    // Edited again: its line takes the editor's form, nothing else changes.
    QTest::mouseClick(control<QCheckBox>("chkHutoji"), Qt::LeftButton);
    clickItem(1);
    click("cmdUpdate");
    EXPECT_EQ(readBytes(file), start + "C[SEL]=1,1,c56a31,c56a31,0\r\n");

    // Hidden while a later item is selected: the panel is stored and item 1 selected.
    clickItem(sel);
    toggle();
    EXPECT_EQ(window->curItem(), 1);
}

// For each item, the colour controls the editor never uses are disabled and say so; the flags
// it forces show the forced value, greyed and unchangeable, and stay in the Tab order named with
// the reason. The file's own texts for them stay.
TEST_F(LaterItemsTest, ThePanelShowsWhatTheEditorForcesOrIgnoresForTheSelectedItem)
{
    const QString file = writeFile("[SakuraColor]\r\nC[TXT]=1,1,000000,ffffff,1\r\n"
                                   "C[CBK]=0,1,445566,80ffff,1\r\nC[LNO]=1,0,000000,ffffff,0\r\n"
                                   "C[CAR]=0,0,000000,ffffff,0\r\n");
    open(file);
    takeMessageTexts();
    const QByteArray before = readBytes(file);
    const char *colorControls[] = {"cmdFontColor", "cmdFontColorAll", "cmdBackColor",
                                   "cmdBackColorAll"};
    const char *flags[] = {"chkDisp", "chkHutoji", "chkKasen"};
    const struct {
        const char *code;
        QStringList unused;
        const char *shown; // each flag as the box shows it: ticked 1, or forced: + ticked, - not
    } cases[] = {
        {"CBK", {s("cmdFontColor"), s("cmdFontColorAll")}, "0--"},
        {"LNO", {}, "100"},
        {"TXT", {}, "+--"},
        {"CAR", {s("cmdBackColor"), s("cmdBackColorAll")}, "+--"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        clickItem(number(c.code));
        for (const char *name : colorControls) {
            const bool unused = c.unused.contains(QLatin1String(name));
            EXPECT_EQ(control(name)->isEnabled(), !unused) << name;
            EXPECT_EQ(control(name)->toolTip().contains(s("サクラエディタはこの項目の")), unused)
                << name;
        }
        for (int i = 0; i < 3; ++i) {
            auto *box = control<FlagBox>(flags[i]);
            const char shown = c.shown[i];
            const bool forced = shown == '+' || shown == '-';
            EXPECT_TRUE(box->isEnabled()) << flags[i];
            EXPECT_TRUE(box->focusPolicy() & Qt::TabFocus) << flags[i];
            EXPECT_EQ(box->isForced(), forced) << flags[i];
            EXPECT_EQ(box->isShownChecked(), shown == '+' || shown == '1') << flags[i];
            EXPECT_EQ(box->toolTip().contains(s("（サクラエディタは")), forced) << flags[i];
            if (!forced)
                continue;
            // Neither a click nor Space changes it.
            const bool own = box->isChecked();
            QTest::mouseClick(box, Qt::LeftButton);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
            EXPECT_EQ(box->isChecked(), own) << flags[i];
        }
    }
    // TXT's own flags, which its boxes show forced, stay as the file has them, as do CBK's bold
    // and underline, which the panel shows disabled.
    clickItem(number("TXT"));
    EXPECT_TRUE(control<QCheckBox>("chkHutoji")->isChecked());
    click("cmdSetColor");
    clickItem(number("CBK"));
    EXPECT_TRUE(control<QCheckBox>("chkHutoji")->isChecked());
    click("cmdSetColor");
    click("cmdUpdate");
    EXPECT_EQ(readBytes(file), before);
    // 統一 leaves a colour the editor does not use as it is.
    clickItem(number("LNO"));
    click("cmdFontColorAll");
    EXPECT_EQ(window->colorTable()(number("CBK")).FontColor, s("445566"));
}

// Every item of the 57 with its flags written the other way round from what the editor forces
// (display off, bold and underline on): the panel shows what the editor makes of them, and
// keeps what the file says.
TEST_F(LaterItemsTest, ThePanelShowsTheForcedValueOfEveryItemTheEditorForces)
{
    ColorTable table;
    for (int n = 1; n <= ColorItems::AllCount; ++n) {
        table(n) = rec("0", "1", "1", "000000", "ffffff");
        table.setPresent(n, true);
    }
    load(table);
    // As the editor reads its items: always shown; never bold; never underlined.
    const QStringList shown{s("TXT"), s("CAR")};
    const QStringList neverBold{s("TXT"), s("RUL"), s("UND"), s("CAR"), s("IME"),
                                s("CBK"), s("NOT"), s("EBK"), s("PGV")};
    const QStringList neverUnderlined = neverBold + QStringList{s("CVL")};
    for (int n = 1; n <= ColorItems::AllCount; ++n) {
        const QString code = ColorItems::code(n);
        SCOPED_TRACE(code.toStdString());
        clickItem(n);
        const struct {
            const char *box;
            bool forced;
            bool ownValue;
        } flags[] = {{"chkDisp", shown.contains(code), false},
                     {"chkHutoji", neverBold.contains(code), true},
                     {"chkKasen", neverUnderlined.contains(code), true}};
        for (const auto &f : flags) {
            auto *box = control<FlagBox>(f.box);
            EXPECT_EQ(box->isForced(), f.forced) << f.box;
            EXPECT_EQ(box->isShownChecked(), f.forced ? !f.ownValue : f.ownValue) << f.box;
            EXPECT_EQ(box->isChecked(), f.ownValue) << f.box;
        }
        EXPECT_EQ(window->colorTable()(n), table(n));
    }
}

TEST_F(LaterItemsTest, TheListDrawsEachItemAsTheEditorWillShowIt)
{
    open(writeFile("[SakuraColor]\r\nC[TXT]=1,1,332211,ffffff,1\r\nC[CBK]=0,1,665544,80ffff,1\r\n"
                   "C[SEL]=1,1,000000,c56a31,1\r\n"));
    takeMessageTexts();
    const QColor text(0x11, 0x22, 0x33);       // TXT's text colour, BBGGRR 332211
    EXPECT_FALSE(itemLabel(1)->font().bold()); // the text is never bold or underlined
    EXPECT_FALSE(itemLabel(1)->font().underline());
    const int cbk = number("CBK");
    EXPECT_EQ(textColour(cbk), text); // CBK's own text colour is not used
    EXPECT_FALSE(itemLabel(cbk)->font().bold());
    EXPECT_EQ(backColour(cbk), QColor(0xff, 0xff, 0x80));
    const int sel = number("SEL");
    EXPECT_TRUE(itemLabel(sel)->font().bold()); // the selection may be bold
    // Without C[CAR] the caret has the text colour.
    const int car = number("CAR");
    EXPECT_TRUE(itemLabel(car)->isAbsent());
    EXPECT_EQ(textColour(car), text);
    clickItem(car);
    EXPECT_EQ(control<QLineEdit>("txtFontColor")->text(), s("332211"));
}

TEST_F(LaterItemsTest, BothListsAreOneTabStopAndTheArrowsGoThroughBoth)
{
    ColorTable table = plainTable();
    table.setPresent(number("PGV"), true);
    table(number("PGV")) = rec("1", "0", "0", "000000", "ffffff");
    load(table);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const auto tabStops = [this] {
        int stops = 0;
        for (int n = 1; n <= ColorItems::AllCount; ++n)
            stops += itemLabel(n)->focusPolicy() == Qt::StrongFocus;
        return stops;
    };
    itemLabel(35)->setFocus();
    QTest::keyClick(itemLabel(35), Qt::Key_Down);
    EXPECT_TRUE(itemLabel(36)->hasFocus());
    QTest::keyClick(itemLabel(36), Qt::Key_Up);
    EXPECT_TRUE(itemLabel(35)->hasFocus());
    QTest::keyClick(itemLabel(35), Qt::Key_End);
    EXPECT_TRUE(itemLabel(ColorItems::AllCount)->hasFocus());
    EXPECT_EQ(tabStops(), 1);
    QTest::keyClick(itemLabel(ColorItems::AllCount), Qt::Key_Space);
    EXPECT_EQ(window->curItem(), ColorItems::AllCount);

    toggle(); // hidden: item 1 is selected, and the list ends at item 35 again
    EXPECT_EQ(window->curItem(), 1);
    itemLabel(1)->setFocus();
    QTest::keyClick(itemLabel(1), Qt::Key_End);
    EXPECT_TRUE(itemLabel(35)->hasFocus());
    EXPECT_EQ(tabStops(), 1);
}
