// The preview: its sample drawn pixel by pixel in the items' colours as the editor shows them, and
// its window following what the main window shows.
#include "windowtest.h"

#include "model/colortext.h"
#include "window/besideplace.h"
#include "window/bgrcolor.h"
#include "window/previewpainter.h"
#include "window/previewwindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSet>

using namespace pigmara;

namespace
{

int item(const char *code)
{
    return ColorItems::numberOfCode(QString::fromLatin1(code));
}

// Every item shown in colours of its own: a dark text colour on a light background.
QColor textOf(int n)
{
    return QColor::fromHsv(n * 10, 255, 130);
}
QColor backOf(int n)
{
    return QColor::fromHsv(n * 10, 70, 250);
}
ColorTable distinctTable()
{
    ColorTable table;
    for (int n = 1; n <= ColorItems::Count; ++n)
        table(n) = ColorRec{s("1"), s("0"), s("0"), ColorText::colorText(fromQColor(textOf(n))),
                            ColorText::colorText(fromQColor(backOf(n)))};
    return table;
}

// Drawn without smoothing, so that every pixel of a glyph has its text colour exactly.
QFont sharpFont()
{
    QFont font = PreviewPainter::sampleFont();
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

struct Drawn {
    QImage image;
    PreviewPainter painter;
};

Drawn draw(const PreviewStyles &styles)
{
    PreviewPainter painter(styles, sharpFont());
    QImage image(painter.sampleSize(), QImage::Format_RGB32);
    QPainter p(&image);
    painter.paint(p, image.rect());
    p.end();
    return {image, painter};
}
Drawn draw(const ColorTable &table)
{
    return draw(PreviewStyling::styles(table));
}

// The colours found inside r.
QSet<QRgb> coloursIn(const QImage &image, const QRect &r)
{
    QSet<QRgb> found;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            found.insert(image.pixel(x, y) | 0xff000000u);
    }
    return found;
}
QSet<QRgb> colours(std::initializer_list<QColor> list)
{
    QSet<QRgb> set;
    for (const QColor &c : list)
        set.insert(c.rgb());
    return set;
}

} // namespace

// Each part is drawn on its item's background, its glyphs in its text colour and in nothing
// else; the marks, the line numbers and the ruler as much as the words.
TEST(PreviewPainter, EachPartInItsItemsOwnColours)
{
    const Drawn d = draw(distinctTable());
    for (const char *code :
         {"CMT", "SQT", "WQT", "NUM", "KW2", "URL", "RK1", "FND", "LNO", "MOD", "MRK",
          "DFA", "DFC", "DFD", "TAB", "SPC", "ZEN", "EOL", "RAP", "EOF", "RUL", "BRC"}) {
        SCOPED_TRACE(code);
        const QRect place = d.painter.placeOf(QString::fromLatin1(code));
        ASSERT_FALSE(place.isEmpty());
        const int n = item(code);
        // The bottom row is where the cursor line has its underline.
        EXPECT_EQ(coloursIn(d.image, place.adjusted(0, 0, 0, -1)),
                  colours({textOf(n), backOf(n)}));
    }
    // Around the sample: the plain text's background, the line numbers' column down the side.
    const QRect all = d.image.rect();
    EXPECT_EQ(d.image.pixel(all.right(), all.bottom()), backOf(item("TXT")).rgb());
    const QRect numbers = d.painter.placeOf(s("LNO"));
    EXPECT_EQ(d.image.pixel(numbers.left(), all.bottom()), backOf(item("LNO")).rgb());

    // The cursor line's underline runs across the text in its colour.
    const QRect underline = d.painter.placeOf(s("UND"));
    ASSERT_EQ(underline.height(), 1);
    EXPECT_EQ(coloursIn(d.image, underline), colours({textOf(item("UND"))}));
    EXPECT_EQ(underline.right(), all.right());
}

// An item that is off: a mark is not drawn (only the background of what is around it shows), a
// coloured word takes the colours of the text it stands in, a line number those of the plain
// line numbers.
TEST(PreviewPainter, AnItemThatIsOffIsDrawnAsTheEditorThenDrawsIt)
{
    const struct {
        const char *code;
        const char *drawnAs; // whose colours its place has then; nullptr: only the background
    } cases[] = {
        {"NUM", "TXT"},   {"KW1", "TXT"},   {"CMT", "TXT"},   {"URL", "TXT"},   {"FND", "TXT"},
        {"RK1", "TXT"},   {"BRC", "TXT"},   {"SQT", "TXT"},   {"TAB", nullptr}, {"SPC", nullptr},
        {"ZEN", nullptr}, {"EOL", nullptr}, {"RAP", nullptr}, {"EOF", nullptr},
    };
    const Drawn on = draw(distinctTable());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        const QRect place = on.painter.placeOf(QString::fromLatin1(c.code));
        ColorTable table = distinctTable();
        table(item(c.code)).Disp = s("0");
        const Drawn off = draw(table);
        EXPECT_TRUE(off.painter.placesOf(QString::fromLatin1(c.code)).isEmpty());
        const QSet<QRgb> found = coloursIn(off.image, place.adjusted(0, 0, 0, -1));
        if (c.drawnAs) {
            const int as = item(c.drawnAs);
            EXPECT_EQ(found, colours({textOf(as), backOf(as)}));
        } else {
            EXPECT_EQ(found.size(), 1);
            EXPECT_FALSE(found.contains(textOf(item(c.code)).rgb()));
            EXPECT_FALSE(found.contains(backOf(item(c.code)).rgb()));
        }
    }

    // The changed and the bookmarked line numbers, and a DIFF mark.
    for (const char *code : {"MOD", "MRK", "DFA"}) {
        SCOPED_TRACE(code);
        const QRect place = on.painter.placeOf(QString::fromLatin1(code));
        ColorTable table = distinctTable();
        table(item(code)).Disp = s("0");
        const Drawn off = draw(table);
        const QSet<QRgb> found = coloursIn(off.image, place);
        EXPECT_FALSE(found.contains(textOf(item(code)).rgb()));
        EXPECT_FALSE(found.contains(backOf(item(code)).rgb()));
        EXPECT_TRUE(found.contains(backOf(item("LNO")).rgb()));
    }

    // Without the ruler or the line numbers the text moves up or to the left.
    ColorTable table = distinctTable();
    table(item("RUL")).Disp = s("0");
    table(item("LNO")).Disp = s("0");
    const Drawn bare = draw(table);
    EXPECT_TRUE(bare.painter.placesOf(s("RUL")).isEmpty());
    EXPECT_TRUE(bare.painter.placesOf(s("MOD")).isEmpty());
    EXPECT_EQ(bare.painter.placeOf(s("CMT")).topLeft(), QPoint(0, 0));
    EXPECT_LT(bare.image.width(), on.image.width());
    EXPECT_LT(bare.image.height(), on.image.height());
}

// What the editor forces or never uses changes no pixel; the same change to an item that does
// use it does.
TEST(PreviewPainter, WhatTheEditorIgnoresChangesNothing)
{
    const QImage base = draw(distinctTable()).image;
    const struct {
        const char *code;
        QString ColorRec::*field;
        const char *value;
        bool changes;
    } cases[] = {
        {"TXT", &ColorRec::Disp, "0", false},
        {"TXT", &ColorRec::Hutoji, "1", false},
        {"TXT", &ColorRec::Kasen, "1", false},
        {"RUL", &ColorRec::Hutoji, "1", false},
        {"RUL", &ColorRec::Kasen, "1", false},
        {"UND", &ColorRec::Hutoji, "1", false},
        {"UND", &ColorRec::BackColor, "0000ff", false},
        {"UND", &ColorRec::FontColor, "0000ff", true},
        {"KW1", &ColorRec::Hutoji, "1", true},
        {"CMT", &ColorRec::Kasen, "1", true},
        {"LNO", &ColorRec::Hutoji, "1", true},
        {"NUM", &ColorRec::Disp, "2", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.value);
        ColorTable table = distinctTable();
        table(item(c.code)).*c.field = s(c.value);
        EXPECT_EQ(draw(table).image != base, c.changes);
    }
}

// Bold thickens an item's glyphs, underline draws a line under them, both in its text colour.
TEST(PreviewPainter, BoldAndUnderlineInTheTextColour)
{
    const auto inkOf = [](const ColorTable &table, const char *code) {
        const Drawn d = draw(table);
        const QRect place = d.painter.placeOf(QString::fromLatin1(code));
        const QRgb ink = textOf(item(code)).rgb();
        int count = 0;
        int lowest = -1;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                if ((d.image.pixel(x, y) | 0xff000000u) == ink) {
                    ++count;
                    lowest = y;
                }
            }
        }
        return std::pair{count, lowest};
    };
    const auto [plain, plainLowest] = inkOf(distinctTable(), "KW2");
    ColorTable table = distinctTable();
    table(item("KW2")).Hutoji = s("1");
    EXPECT_GT(inkOf(table, "KW2").first, plain);
    table = distinctTable();
    table(item("KW2")).Kasen = s("1");
    const auto [underlined, lowest] = inkOf(table, "KW2");
    EXPECT_GT(underlined, plain);
    EXPECT_GT(lowest, plainLowest);
}

// The items of the editor's 2.x line, where the colours hold them: the cursor line's background,
// the caret, a selection, a further search hit and the note lines.
TEST(PreviewPainter, TheLaterItemsWhereTheyAreShown)
{
    PreviewStyles styles = PreviewStyling::styles(distinctTable());
    const QColor txtBack = backOf(item("TXT"));
    const auto add = [&](const char *code, const char *value) {
        const std::optional<ColorRec> r = ColorText::splitValue(s(value));
        styles.insert(QString::fromLatin1(code), PreviewStyling::style(s(code), *r));
    };
    // The caret is always shown and has no background; the cursor line's has no text colour.
    add("CAR", "0,0,0000ff,00ff00,0");
    add("CBK", "1,0,00ff00,ffff00,0");
    add("SEL", "1,0,ffffff,800000,0");
    add("FN2", "1,0,000080,00ffff,0");
    add("NOT", "1,0,008000,ff00ff,0");
    const Drawn d = draw(styles);

    const QRect caret = d.painter.placeOf(s("CAR"));
    EXPECT_EQ(caret.left(), d.painter.placeOf(s("BRC")).left()) << "before the bracket";
    EXPECT_EQ(coloursIn(d.image, caret), colours({QColor(255, 0, 0)}));
    // On the cursor line the plain text's background is the cursor line's; the underline stays.
    const QRect band = d.painter.placeOf(s("CBK"));
    const QSet<QRgb> onBand = coloursIn(d.image, band.adjusted(0, 0, 0, -1));
    EXPECT_TRUE(onBand.contains(QColor(0, 255, 255).rgb()));
    EXPECT_FALSE(onBand.contains(txtBack.rgb()));
    EXPECT_EQ(coloursIn(d.image, d.painter.placeOf(s("UND"))),
              colours({textOf(item("UND")), QColor(255, 0, 0)}))
        << "the caret stands over it";

    // Above the note line at the bottom of each row.
    const auto above = [](const QRect &r) { return r.adjusted(0, 0, 0, -1); };
    EXPECT_EQ(coloursIn(d.image, above(d.painter.placeOf(s("SEL")))),
              colours({QColor(255, 255, 255), QColor(0, 0, 0x80)}));
    EXPECT_EQ(coloursIn(d.image, above(d.painter.placeOf(s("FN2")))),
              colours({QColor(0x80, 0, 0), QColor(255, 255, 0)}));
    const QList<QRect> notes = d.painter.placesOf(s("NOT"));
    EXPECT_GT(notes.size(), 10);
    EXPECT_EQ(coloursIn(d.image, notes.last()), colours({QColor(0, 0x80, 0)}));

    // A selection whose two colours are one tints what it covers, 30 % of it into the text's
    // colour and into the line's background, as the editor draws it.
    const auto tint = [](const QColor &under, const QColor &sel) {
        const auto mix = [](int u, int v) { return (u * 7 + v * 3 + 5) / 10; };
        return QColor(mix(under.red(), sel.red()), mix(under.green(), sel.green()),
                      mix(under.blue(), sel.blue()));
    };
    for (const QColor &sel : {QColor(0x31, 0x6a, 0xc5), QColor(0, 0, 0), QColor(255, 255, 255)}) {
        const QString value = s("1,0,%1,%1,0").arg(ColorText::colorText(fromQColor(sel)));
        add("SEL", value.toLatin1().constData());
        const Drawn over = draw(styles);
        EXPECT_EQ(coloursIn(over.image, above(over.painter.placeOf(s("SEL")))),
                  colours({tint(textOf(item("TXT")), sel), tint(txtBack, sel)}))
            << value.toStdString();
    }

    // A later item is drawn where the colours hold it, and not where they do not.
    ColorTable table = distinctTable();
    EXPECT_FALSE(PreviewStyling::styles(table).contains(s("SEL")));
    table(item("SEL")) = rec("1", "0", "0", "ffffff", "800000");
    table.setPresent(item("SEL"), true);
    EXPECT_TRUE(PreviewStyling::styles(table).contains(s("SEL")));

    // Off, or not in the colours at all, they are not drawn.
    styles[s("SEL")].shown = false;
    styles.remove(s("CBK"));
    const Drawn without = draw(styles);
    EXPECT_TRUE(without.painter.placesOf(s("SEL")).isEmpty());
    EXPECT_TRUE(without.painter.placesOf(s("CBK")).isEmpty());
    EXPECT_FALSE(without.painter.placesOf(s("CAR")).isEmpty());
}

// The caret's column line, the even lines' background, a URL inside a comment and every
// half-width space, as the editor draws them.
TEST(PreviewPainter, TheColumnLineEvenLinesCommentedUrlAndEverySpace)
{
    PreviewStyles styles = PreviewStyling::styles(distinctTable());
    const auto add = [&](const char *code, const char *value) {
        const std::optional<ColorRec> r = ColorText::splitValue(s(value));
        styles.insert(QString::fromLatin1(code), PreviewStyling::style(s(code), *r));
    };
    add("CAR", "1,0,0000ff,ffffff,0");
    add("CVL", "1,0,00ff00,ffffff,0");
    add("EBK", "1,0,000000,ff00ff,0");
    const Drawn d = draw(styles);

    // 2 pixels wide down the whole text at the caret's column, in the line's colour; the caret
    // stays over it.
    const QRect column = d.painter.placeOf(s("CVL"));
    const QRect caret = d.painter.placeOf(s("CAR"));
    EXPECT_EQ(column.width(), 2);
    EXPECT_EQ(column.left(), caret.left());
    EXPECT_EQ(column.bottom(), d.image.rect().bottom());
    EXPECT_EQ(column.top(), d.painter.placeOf(s("RUL")).bottom() + 1);
    const QRect belowCaret(column.left(), caret.bottom() + 1, 2, column.bottom() - caret.bottom());
    EXPECT_EQ(coloursIn(d.image, belowCaret), colours({QColor(0, 255, 0)}));
    EXPECT_EQ(coloursIn(d.image, caret), colours({QColor(255, 0, 0)}));

    // Every second line has the even lines' background where the text has the plain one.
    const QList<QRect> even = d.painter.placesOf(s("EBK"));
    ASSERT_EQ(even.size(), 7); // lines 2, 4 … 12, and the wrapped rest of line 8
    for (const QRect &band : even) {
        const QSet<QRgb> found = coloursIn(d.image, band);
        EXPECT_TRUE(found.contains(QColor(255, 0, 255).rgb()));
        EXPECT_FALSE(found.contains(backOf(item("TXT")).rgb()));
    }
    const QRect firstLine = d.painter.placeOf(s("CMT")); // line 1 is odd
    EXPECT_FALSE(coloursIn(d.image, firstLine).contains(QColor(255, 0, 255).rgb()));

    // A URL inside a comment is the comment's: the one URL drawn is in the plain text.
    const QList<QRect> urls = d.painter.placesOf(s("URL"));
    ASSERT_EQ(urls.size(), 1);
    for (const QRect &comment : d.painter.placesOf(s("CMT")))
        EXPECT_NE(comment.top(), urls.first().top());

    // Every half-width space of the sample is marked, in words and between them: as many
    // marks as there are spaces in the lines' texts.
    int spaces = 0;
    for (const PreviewPainter::SampleLine &line : d.painter.sampleLines())
        spaces += int(line.text.count(u' '));
    EXPECT_GT(spaces, 8);
    EXPECT_EQ(d.painter.placesOf(s("SPC")).size(), spaces);
    for (const QRect &mark : d.painter.placesOf(s("SPC")))
        EXPECT_TRUE(coloursIn(d.image, mark).contains(textOf(item("SPC")).rgb()));
    // Not shown, none is.
    styles[s("SPC")].shown = false;
    EXPECT_TRUE(draw(styles).painter.placesOf(s("SPC")).isEmpty());
}

class PreviewTest : public WindowTest
{
protected:
    QAction *command() const { return control<QAction>("mnuPreview"); }
    PreviewWindow *preview() const { return window->findChild<PreviewWindow *>(); }
    QString state() const { return preview()->findChild<QLabel *>(s("lblPreviewState"))->text(); }
    bool shows(const QColor &colour) const
    {
        const QImage image = preview()->sampleImage();
        return coloursIn(image, image.rect()).contains(colour.rgb());
    }
};

TEST_F(PreviewTest, OpensAsAWindowOfItsOwnOnceColoursAreShown)
{
    EXPECT_FALSE(command()->isEnabled());
    load(distinctTable());
    ASSERT_TRUE(command()->isEnabled());
    command()->trigger();
    ASSERT_NE(preview(), nullptr);
    EXPECT_TRUE(preview()->isVisible());
    EXPECT_TRUE(preview()->isWindow());
    EXPECT_EQ(preview()->windowTitle(), s("プレビュー - Pigmara"));
    EXPECT_NE(preview()->minimumSize(), preview()->maximumSize()) << "resizable";
    // Asked for again, it is the same window.
    command()->trigger();
    EXPECT_EQ(window->findChildren<PreviewWindow *>().size(), 1);
}

TEST_F(PreviewTest, FollowsThePanelBeforeItIsStoredAndSaysSo)
{
    load(distinctTable());
    command()->trigger();
    clickItem(item("CMT"));
    EXPECT_EQ(state(), QString());

    control<QLineEdit>("txtBackColor")->setText(s("0000ff")); // red, not yet stored
    EXPECT_TRUE(shows(QColor(255, 0, 0)));
    EXPECT_FALSE(shows(backOf(item("CMT"))));
    EXPECT_TRUE(state().contains(s("「コメント」")));
    EXPECT_TRUE(state().contains(s("未反映")));

    click("cmdSetColor");
    EXPECT_EQ(state(), QString());
    EXPECT_TRUE(shows(QColor(255, 0, 0)));

    // A change that is no change in the editor's reading is nothing unstored.
    control<QLineEdit>("txtBackColor")->setText(s("0000FF"));
    EXPECT_EQ(state(), QString());

    // Another item selected: the panel shows it, and the commands on every item reach it too.
    clickItem(item("NUM"));
    control<QLineEdit>("txtFontColor")->setText(s("00ff00"));
    click("cmdFontColorAll");
    EXPECT_FALSE(shows(textOf(item("KW1"))));
    EXPECT_TRUE(shows(QColor(0, 255, 0)));

    // A load of other colours.
    load(plainTable(), "/tmp/x/b.col");
    EXPECT_TRUE(shows(QColor(255, 255, 255)));
    EXPECT_FALSE(shows(QColor(0, 255, 0)));
}

// The status line says which item is shown unstored; however long that is, the window keeps its
// width, and the sample fills the window above the line.
TEST_F(PreviewTest, AGrowingStatusLineNeverWidensTheWindow)
{
    load(distinctTable());
    command()->trigger();
    preview()->resize(200, 300); // narrower than the line will be
    const int width = preview()->width();
    clickItem(item("SQT")); // シングルクォーテーション文字列: the longest name
    control<QLineEdit>("txtBackColor")->setText(s("0000ff"));
    ASSERT_FALSE(state().isEmpty());
    QApplication::processEvents();
    EXPECT_EQ(preview()->width(), width);
    EXPECT_LE(preview()->minimumSizeHint().width(), width);
    auto *label = preview()->findChild<QLabel *>(s("lblPreviewState"));
    EXPECT_EQ(label->toolTip(), state());
    const QWidget *view = preview()->findChild<QWidget *>(s("viewPreview"));
    EXPECT_EQ(view->width(), preview()->width());
    EXPECT_EQ(view->height() + label->height(), preview()->height()) << "no strip between";
}

TEST_F(PreviewTest, ClosesWithTheMainWindow)
{
    load(distinctTable());
    window->show();
    command()->trigger();
    ASSERT_TRUE(preview()->isVisible());
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(preview() == nullptr || !preview()->isVisible());

    // Closed on its own, it is opened afresh.
    window->show();
    command()->trigger();
    ASSERT_TRUE(preview()->isVisible());
    preview()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(preview(), nullptr);
}

// The preview opens beside the window, on the screen: to its right, else to its left, else as
// far right as the screen allows.
TEST(PreviewPlace, BesideTheWindowAndOnTheScreen)
{
    const QRect screen(0, 0, 1920, 1080);
    const QSize preview(600, 400);
    struct Case {
        QRect window;
        QPoint at;
    } cases[] = {
        {QRect(100, 50, 500, 600), QPoint(607, 50)},   // right of it
        {QRect(1300, 50, 500, 600), QPoint(692, 50)},  // no room right: left of it
        {QRect(200, 50, 1500, 600), QPoint(1320, 50)}, // room on neither side: kept on screen
        {QRect(100, 900, 500, 600), QPoint(607, 680)}, // low on the screen: raised
        {QRect(-50, -20, 500, 600), QPoint(457, 0)},   // above the screen's top: lowered
    };
    for (const Case &c : cases)
        EXPECT_EQ(besidePlace(c.window, preview, screen), c.at)
            << c.window.x() << "," << c.window.y();
    EXPECT_EQ(besidePlace(QRect(100, 50, 500, 600), preview, QRect()), QPoint(607, 50));
}
