#include "windowtest.h"

#include "model/colortext.h"
#include "model/failure.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>

#include <algorithm>

using namespace pigmara;

namespace
{

QColor textColour(QWidget *label)
{
    return label->palette().color(QPalette::WindowText);
}
QColor backColour(QWidget *label)
{
    return label->palette().color(QPalette::Window);
}

} // namespace

TEST_F(WindowTest, LabelIsDrawnFromItsRecord)
{
    ColorTable table = plainTable();
    table(5) = rec("1", "1", "0", "ff0000", "ffffff"); // bold, blue on white
    load(table);

    auto *label = qobject_cast<ItemLabel *>(itemLabel(5));
    EXPECT_TRUE(label->font().bold());
    EXPECT_FALSE(label->font().underline());
    EXPECT_EQ(textColour(label), QColor(0, 0, 255));
    EXPECT_EQ(backColour(label), QColor(255, 255, 255));
    EXPECT_EQ(label->text(), s("◆") + ColorItems::name(5));
    EXPECT_EQ(label->accessibleName(), ColorItems::name(5)); // the mark is told by its state

    // What reaches the screen: white ground, blue glyphs, nothing red.
    const QImage image = label->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() / 2), QColor(Qt::white));
    bool blue = false, red = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            blue = blue || (c.blue() > 200 && c.red() < 60 && c.green() < 60);
            red = red || (c.red() > 200 && c.blue() < 60);
        }
    }
    EXPECT_TRUE(blue);
    EXPECT_FALSE(red);

    // Bold and underline belong to that one label.
    EXPECT_FALSE(itemLabel(4)->font().bold());
    EXPECT_FALSE(itemLabel(6)->font().bold());
}

// The list and the panel read a flag alike: on when the editor reads a number other than 0.
TEST_F(WindowTest, TheDiamondTheFontAndThePanelReadAFlagAsTheEditorDoes)
{
    struct Case {
        const char *flag;
        bool on;
    };
    const Case cases[] = {{"1", true},  {"0", false}, {"", false},  {"01", true},
                          {" 1", true}, {"2", true},  {"x", false}, {"00", false}};
    ColorTable table = plainTable();
    int n = 4; // from LNO on, items whose flags the editor uses
    for (const Case &c : cases) {
        table(n) = rec(c.flag, c.flag, c.flag, "000000", "ffffff");
        ++n;
    }
    load(table);
    n = 4;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flag);
        QWidget *label = itemLabel(n);
        EXPECT_EQ(qobject_cast<ItemLabel *>(label)->text(),
                  s(c.on ? "◆" : "◇") + ColorItems::name(n));
        EXPECT_EQ(label->font().bold(), c.on);
        EXPECT_EQ(label->font().underline(), c.on);
        clickItem(n);
        for (const char *box : {"chkDisp", "chkHutoji", "chkKasen"})
            EXPECT_EQ(control<QCheckBox>(box)->isChecked(), c.on) << box;
        ++n;
    }
    EXPECT_TRUE(toolkit.messages.isEmpty());
}

TEST_F(WindowTest, EmptyColoursDrawBlackOnBlack)
{
    ColorTable table = plainTable();
    table(9) = rec("1", "0", "0", "", "");
    table(10) = rec("1", "0", "0", "FFFBF0", "0000ff"); // either case; 0000ff is red
    load(table);
    EXPECT_EQ(textColour(itemLabel(9)), QColor(Qt::black));
    EXPECT_EQ(backColour(itemLabel(9)), QColor(Qt::black));
    EXPECT_EQ(textColour(itemLabel(10)), QColor(0xf0, 0xfb, 0xff));
    EXPECT_EQ(backColour(itemLabel(10)), QColor(255, 0, 0));
}

TEST_F(WindowTest, NoItemSelectedDrawsNothing)
{
    clickItem(3);
    EXPECT_EQ(window->curItem(), 0);
    for (int n = 1; n <= ColorItems::Count; ++n) {
        EXPECT_EQ(qobject_cast<ItemLabel *>(itemLabel(n))->text(), ColorItems::name(n));
        EXPECT_EQ(backColour(itemLabel(n)), QColor(Qt::white));
    }
    EXPECT_EQ(control<QLabel>("lblName")->text(), QString());
}

TEST_F(WindowTest, ColourThatIsNotHexStopsTheDrawingAtThatStep)
{
    ColorTable table = plainTable();
    table(4) = rec("1", "1", "1", "000000", "zz0000");
    load(table); // a table no file check has passed: the other items are drawn all the same

    QWidget *label = itemLabel(4);
    EXPECT_TRUE(label->font().bold()); // set before the background
    EXPECT_TRUE(label->font().underline());
    EXPECT_EQ(backColour(label), QColor(Qt::white));
    EXPECT_EQ(qobject_cast<ItemLabel *>(label)->text(), ColorItems::name(4));
    EXPECT_EQ(qobject_cast<ItemLabel *>(itemLabel(3))->text(), s("◆") + ColorItems::name(3));
    EXPECT_EQ(qobject_cast<ItemLabel *>(itemLabel(5))->text(), s("◆") + ColorItems::name(5));
}

// An absent item is hatched around its caption and a low contrast's ratio, never across them:
// the caption keeps the contrast of the item's own colours, light grey on cream as much as
// yellow on black.
TEST_F(WindowTest, HatchingOfAnAbsentItemLeavesItsCaptionOnItsOwnBackground)
{
    ColorTable table = plainTable();
    const struct {
        int n;
        const char *value;
    } cases[] = {{7, "0,0,c0c0c0,f0fbff,0"},  // 半角空白
                 {8, "1,0,c0c0c0,f0fbff,0"},  // 日本語空白
                 {9, "1,0,00ffff,f0fbff,0"},  // コントロールコード
                 {12, "1,0,ffff00,000000,0"}, // EOF記号, light on black
                 {18, "1,1,808040,f0fbff,1"}};
    for (const auto &c : cases)
        table(c.n) = *ColorText::splitValue(s(c.value));
    load(table);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        ItemLabel *label = itemLabel(c.n);
        label->setLowContrast(std::nullopt); // the caption alone
        label->setAbsent(false);
        const QImage present = label->grab().toImage();
        label->setAbsent(true);
        const QImage absent = label->grab().toImage();
        // The caption's box, where the present label draws anything but its background.
        const QRgb back = present.pixel(present.width() - 2, 0);
        int left = present.width(), right = -1, top = present.height(), bottom = -1;
        for (int y = 0; y < present.height(); ++y) {
            for (int x = 0; x < present.width() - 4; ++x) {
                if (present.pixel(x, y) != back) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        ASSERT_LT(left, right);
        int hatched = 0;
        for (int y = 0; y < present.height(); ++y) {
            for (int x = 0; x < present.width(); ++x) {
                if (absent.pixel(x, y) == present.pixel(x, y))
                    continue;
                ++hatched;
                EXPECT_TRUE(x < left - 1 || x > right + 1 || y < top - 1 || y > bottom + 1)
                    << "hatched at " << x << "," << y;
            }
        }
        EXPECT_GT(hatched, 20) << "the hatching shows beside the caption";

        // The ratio of a low contrast, at the right end, is left on its own background too.
        label->setAbsent(false);
        label->setLowContrast(1.2);
        const QImage marked = label->grab().toImage();
        QRect ratio;
        for (int y = 0; y < present.height(); ++y)
            for (int x = 0; x < present.width(); ++x)
                if (marked.pixel(x, y) != present.pixel(x, y))
                    ratio |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ratio.isEmpty());
        label->setAbsent(true);
        const QImage both = label->grab().toImage();
        for (int y = 0; y < present.height(); ++y) {
            for (int x = 0; x < present.width(); ++x) {
                if (both.pixel(x, y) != marked.pixel(x, y)) {
                    EXPECT_FALSE(ratio.adjusted(-1, -1, 1, 1).contains(x, y))
                        << "hatched at " << x << "," << y << " across the ratio";
                }
            }
        }
    }
}
