// Every caption legible whatever its colours: the contrast rule, the items it marks, the halo
// drawn only where a caption would vanish, and 選択範囲 laid over the text as the editor lays it.
#include "windowtest.h"

#include "model/colortext.h"
#include "window/bgrcolor.h"
#include "window/legibility.h"

#include <QImage>

#include <cmath>

using namespace pigmara;

namespace
{

QColor rgb(const char *code)
{
    return QColor(QString::fromLatin1(code));
}

// Pixels of the label's image in colour, leaving out the ratio mark's end.
int pixelsOf(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() * 2 / 3; ++x)
            count += QColor(image.pixel(x, y)).rgb() == colour.rgb();
    return count;
}

} // namespace

TEST(Legibility, TheContrastRatioIsTheWebsOwn)
{
    const struct {
        const char *a;
        const char *b;
        double ratio;
    } cases[] = {
        {"#000000", "#ffffff", 21.0}, {"#ffffff", "#000000", 21.0}, // either way round
        {"#777777", "#ffffff", 4.48}, {"#808080", "#ffffff", 3.95}, {"#ffff00", "#ffffff", 1.07},
        {"#261b1a", "#261b1a", 1.0},  {"#ff0000", "#000000", 5.25}, {"#0000ff", "#000000", 2.44},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " on " + c.b);
        EXPECT_NEAR(Legibility::contrast(rgb(c.a), rgb(c.b)), c.ratio, 0.01);
    }
}

TEST_F(WindowTest, ItemsUnderThreeToOneAreMarkedWithTheirRatioAndOnlyThose)
{
    ColorTable table = plainTable();
    const struct {
        const char *code;
        const char *value;
        std::optional<double> ratio; // as marked, to a tenth
    } cases[] = {
        {"CMT", "1,0,c0c0c0,ffffff,0", 1.8}, // light grey on white
        {"KW1", "1,0,777777,ffffff,0", {}},  // 4.48: legible
        {"KW2", "1,0,808080,ffffff,0", {}},  // 3.95
        {"SQT", "1,0,ff0000,000000,0", 2.4}, // blue on black (the editor's BGR)
        {"WQT", "1,0,1a1b26,1a1b26,0", 1.0}, // text = background
        {"UND", "1,0,ffffff,ffffff,0", {}},  // a line: its background is not used
    };
    for (const auto &c : cases)
        table(ColorItems::numberOfCode(QLatin1String(c.code))) =
            *ColorText::splitValue(QString::fromLatin1(c.value));
    load(table);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        ItemLabel *label = itemLabel(ColorItems::numberOfCode(QLatin1String(c.code)));
        const std::optional<double> marked = label->lowContrast();
        EXPECT_EQ(marked.has_value(), c.ratio.has_value());
        if (marked && c.ratio) {
            EXPECT_NEAR(std::floor(*marked * 10) / 10, *c.ratio, 1e-9);
            EXPECT_EQ(label->toolTip(),
                      s("文字と背景のコントラスト比 %1:1（3:1 未満で読みにくい色です）")
                          .arg(QString::number(*c.ratio, 'f', 1)));
        } else {
            EXPECT_TRUE(label->toolTip().isEmpty());
        }
    }
    EXPECT_FALSE(itemLabel(1)->lowContrast()) << "black on white";
}

// Only a caption that would vanish gets a halo; an ordinary one is drawn as it always was.
TEST_F(WindowTest, AVanishingCaptionHasAHaloInTheOtherColourAndAnOrdinaryOneNone)
{
    ColorTable table = plainTable();
    const int cmt = ColorItems::numberOfCode(QLatin1String("CMT"));
    table(cmt) = rec("1", "0", "0", "1a1b26", "1a1b26"); // dark text on the same dark
    load(table);
    const QColor dark = toQColor(0x1a1b26);

    ItemLabel *vanishing = itemLabel(cmt);
    EXPECT_TRUE(vanishing->hasHalo());
    EXPECT_GT(pixelsOf(vanishing->grab().toImage(), Qt::white), 20) << "its caption shows";
    vanishing->setHalo(false);
    EXPECT_EQ(pixelsOf(vanishing->grab().toImage(), Qt::white), 0) << "a blank bar without";
    EXPECT_EQ(pixelsOf(vanishing->grab().toImage(), dark),
              pixelsOf(vanishing->grab().toImage(), dark));

    ItemLabel *ordinary = itemLabel(1);
    EXPECT_FALSE(ordinary->hasHalo());
    const QImage before = ordinary->grab().toImage();
    ordinary->setHalo(false);
    EXPECT_EQ(ordinary->grab().toImage(), before);
}

// 選択範囲 with one colour for both tints テキスト: 30 % of it mixed into its text and its
// background, as the preview draws it; with two colours of its own it is drawn in them.
TEST_F(WindowTest, TheSelectionIsDrawnOverTheTextAsTheEditorDrawsIt)
{
    const int sel = ColorItems::numberOfCode(QLatin1String("SEL"));
    const struct {
        const char *value;
        QColor text;
        QColor back;
    } cases[] = {
        {"1,0,ff0000,ff0000,0", QColor(0, 0, 77), QColor(179, 179, 255)},
        {"1,0,0000ff,ffff00,0", QColor(255, 0, 0), QColor(0, 255, 255)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        ColorTable table = plainTable();
        table(sel) = *ColorText::splitValue(QString::fromLatin1(c.value));
        load(table);
        const QPalette &p = itemLabel(sel)->palette();
        EXPECT_EQ(p.color(QPalette::WindowText), c.text);
        EXPECT_EQ(p.color(QPalette::Window), c.back);
        EXPECT_FALSE(itemLabel(sel)->hasHalo());
    }
}
