/*
 * Paints a fixed piece of sample code in a given set of styles and notes, by item code, where the
 * coloured parts landed. The sample is a table of lines, each a list of runs; the same
 * cell-counting helpers measure it for sampleSize and place it in paint, so the two agree. The
 * constructor turns the font and the styles into cell, line, ruler and gutter sizes that the
 * painting methods rely on. Each paint starts a new list of places, and placesOf, placeOf and
 * sampleLines read that list, so they describe the last paint and find nothing drawn before the
 * first one.
 */
#include "window/previewpainter.h"

#include "window/legibility.h"

#include "window/windowface.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pigmara
{

namespace
{

// What a piece of a sample line is: text, or one of the marks the editor draws in place of a
// character it does not print.
enum class Kind { Text, Tab, Space, WideSpace, LineEnd, Wrap, EndOfFile };

// One stretch of a sample line with a single colouring. For a mark the text stays empty: its width
// comes from markCells and its look from markGlyph.
struct Run {
    const char *code;  // the item it is coloured as
    const char *under; // the item whose colours it has when its own are not shown
    Kind kind;
    const char *text = ""; // UTF-8; the sample's words are looked up in the catalogue
};

// How a line's number is shown.
enum Gutter { Plain, Changed, Bookmarked, Added, Modified, Deleted, Continued };

// One row of the sample, not one numbered line: a wrapped line is two rows, the second with the
// gutter Continued, which repeats no number and does not advance the count.
struct Line {
    Gutter gutter;
    bool cursor; // the caret's line; the caret stands before the first bracket
    std::vector<Run> runs;
};

// A run's text in the window's language.
QString textOf(const Run &run)
{
    // Looked up at every call, so a change of language shows at the next paint and can change the
    // widths too. The context has to match the one in the QT_TRANSLATE_NOOP entries below; a word
    // without an entry, such as "int", comes back as it is.
    return QCoreApplication::translate("PreviewSample", run.text);
}

constexpr int TabCells = 4;
// The gutter is five cells wide in all: three for the number, the fourth for the DIFF mark, the
// fifth left empty before the text.
constexpr int NumberCells = 3; // line numbers; then a cell for the DIFF mark and a gap

Run text(const char *t)
{
    return {"TXT", "TXT", Kind::Text, t};
}

Run word(const char *code, const char *t, const char *under = "TXT")
{
    return {code, under, Kind::Text, t};
}

// The run's kind, not its text, decides what is drawn, so a mark must not be given Kind::Text.
Run mark(const char *code, Kind kind)
{
    return {code, "TXT", kind};
}

// The table is built at the first call and shared by every painter. Its order matters: the row
// after a Wrap mark is the Continued one, and the cursor row needs a run coloured as BRC, since
// that is where paint finds the caret's place.
const std::vector<Line> &sample()
{
    static const std::vector<Line> lines{
        {Plain,
         false,
         {word("CMT", QT_TRANSLATE_NOOP("PreviewSample", "// 色の見本")),
          mark("EOL", Kind::LineEnd)}},
        {Plain,
         true,
         {word("KW1", "int"), text(" main"), word("BRC", "("), word("KW1", "void"),
          word("BRC", ")"), mark("EOL", Kind::LineEnd)}},
        {Plain, false, {text("{"), mark("EOL", Kind::LineEnd)}},
        {Changed,
         false,
         {mark("TAB", Kind::Tab), word("KW1", "char"), text(" "), word("SEL", "*s"), text(" = "),
          word("WQT", QT_TRANSLATE_NOOP("PreviewSample", "\"文字列\"")), text(";"),
          mark("EOL", Kind::LineEnd)}},
        {Plain,
         false,
         {mark("TAB", Kind::Tab), word("KW1", "char"), text(" c = "), word("SQT", "'a'"),
          text(";"), mark("EOL", Kind::LineEnd)}},
        {Plain,
         false,
         {mark("TAB", Kind::Tab), word("KW2", "return"), text(" "), word("NUM", "42"), text(";"),
          mark("ZEN", Kind::WideSpace),
          word("CMT", QT_TRANSLATE_NOOP("PreviewSample", "// 全角空白")),
          mark("EOL", Kind::LineEnd)}},
        {Bookmarked,
         false,
         {mark("TAB", Kind::Tab),
          word("CMT", QT_TRANSLATE_NOOP("PreviewSample", "// 詳細 https://example.jp/")),
          mark("EOL", Kind::LineEnd)}},
        {Plain,
         false,
         {mark("TAB", Kind::Tab), word("RK1", "TODO:"),
          text(QT_TRANSLATE_NOOP("PreviewSample", " 長い行は")),
          word("FND", QT_TRANSLATE_NOOP("PreviewSample", "折り返し")),
          text(QT_TRANSLATE_NOOP("PreviewSample", "て表示")), mark("RAP", Kind::Wrap)}},
        {Continued,
         false,
         {text(QT_TRANSLATE_NOOP("PreviewSample", "します。")), mark("EOL", Kind::LineEnd)}},
        {Added,
         false,
         {text(QT_TRANSLATE_NOOP("PreviewSample", "追加した")),
          word("FN2", QT_TRANSLATE_NOOP("PreviewSample", "行")), mark("EOL", Kind::LineEnd)}},
        {Modified,
         false,
         {text(QT_TRANSLATE_NOOP("PreviewSample", "変更した行 ")),
          word("URL", "https://example.jp/"), mark("EOL", Kind::LineEnd)}},
        {Deleted,
         false,
         {text(QT_TRANSLATE_NOOP("PreviewSample", "削除した行の次")), mark("EOL", Kind::LineEnd)}},
        {Plain, false, {text("}"), mark("EOF", Kind::EndOfFile)}},
    };
    return lines;
}

// The editor's grid: ASCII and half-width katakana take one cell, everything else two.
int cellsOf(const QString &t)
{
    int cells = 0;
    // For example "'a'" takes 3 cells and "折り返し" takes 8.
    for (const QChar c : t)
        cells += c.unicode() < 0x80 || (c.unicode() >= 0xff61 && c.unicode() <= 0xff9f) ? 1 : 2;
    return cells;
}

// The cells a mark takes at column, and what it shows.
int markCells(Kind kind, int column)
{
    switch (kind) {
    case Kind::Tab:
        // A tab reaches to the next multiple of four and so never takes 0 cells: at column 0 it
        // takes 4, at column 5 it takes 3, at column 8 again 4.
        return TabCells - column % TabCells;
    case Kind::Space:
        return 1;
    case Kind::EndOfFile:
        // One cell for each character of the "[EOF]" that markGlyph gives; the two have to change
        // together.
        return 5;
    default:
        return 2;
    }
}

// The glyph is drawn at the left of the cells that markCells reserves, so a tab's arrow stands at
// the start of its gap.
QString markGlyph(Kind kind)
{
    switch (kind) {
    case Kind::Tab:
        return QStringLiteral("→");
    case Kind::Space:
        return QStringLiteral("･");
    case Kind::WideSpace:
        return QStringLiteral("□");
    case Kind::LineEnd:
        return QStringLiteral("↓");
    case Kind::Wrap:
        return QStringLiteral("<");
    case Kind::EndOfFile:
        return QStringLiteral("[EOF]");
    case Kind::Text:
        break;
    }
    return QString();
}

int lineCells(const Line &line)
{
    int column = 0;
    // The width is summed from the left because a tab's width depends on the column it starts at.
    for (const Run &run : line.runs)
        column += run.kind == Kind::Text ? cellsOf(textOf(run)) : markCells(run.kind, column);
    return column;
}

} // namespace

// All sizes are worked out here, once, from a copy of the styles and the font; other styles or
// another font need a new painter. The body may call shown because m_styles is already set by
// then.
PreviewPainter::PreviewPainter(const PreviewStyles &styles, const QFont &font)
    : m_styles(styles), m_font(font)
{
    const QFontMetrics metrics(m_font);
    // At least 1, since paintRuler steps across the area by this width and would never reach the
    // right edge with 0.
    m_cell = std::max(1, metrics.horizontalAdvance(QLatin1Char('0')));
    m_lineHeight = metrics.height() + 2;
    // The heights and widths double as flags: above 0 means that RUL or LNO is shown, and
    // paintRuler and paintGutter count on that when they dereference the style.
    m_rulerHeight = shown(QStringLiteral("RUL")) ? m_lineHeight : 0;
    m_gutterWidth = shown(QStringLiteral("LNO")) ? (NumberCells + 2) * m_cell : 0;
}

QFont PreviewPainter::sampleFont()
{
    QFont font;
    // Looked for once: the preview makes its font at every paint.
    static const std::optional<QString> present =
        firstInstalledFamily({QStringLiteral("IPAGothic"), QStringLiteral("MS Gothic"),
                              QStringLiteral("ＭＳ ゴシック")});
    if (present)
        font.setFamily(*present);
    else
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    // Set in pixels, as paintRuler derives its smaller font from pixelSize(), which is -1 for a
    // font sized in points.
    font.setPixelSize(14);
    return font;
}

QSize PreviewPainter::sampleSize() const
{
    int widest = 0;
    for (const Line &line : sample())
        widest = std::max(widest, lineCells(line));
    const int rows = int(sample().size());
    return QSize(m_gutterWidth + (widest + 2) * m_cell, m_rulerHeight + rows * m_lineHeight);
}

// An item missing from the styles and one that is switched off both give nullptr, so callers need
// a single test. The pointer leads into m_styles, which no method changes after construction, so
// it may be kept through a whole paint.
const PreviewStyle *PreviewPainter::shown(const QString &code) const
{
    const auto found = m_styles.constFind(code);
    return found != m_styles.constEnd() && found->shown ? &*found : nullptr;
}

// White stands in when TXT is not shown or has no background of its own.
QColor PreviewPainter::textBack() const
{
    const PreviewStyle *plain = shown(QStringLiteral("TXT"));
    return plain && plain->back.isValid() ? plain->back : QColor(Qt::white);
}

QFont PreviewPainter::faceOf(const PreviewStyle &style) const
{
    QFont face = m_font;
    face.setBold(style.bold);
    face.setUnderline(style.underline);
    return face;
}

QList<QRect> PreviewPainter::placesOf(const QString &code) const
{
    QList<QRect> places;
    // The code compared is the one a part was finally drawn in: a keyword whose item is off is
    // found under the item it fell back to.
    for (const Place &place : m_places) {
        if (place.code == code)
            places.append(place.rect);
    }
    return places;
}

QRect PreviewPainter::placeOf(const QString &code) const
{
    const QList<QRect> places = placesOf(code);
    return places.isEmpty() ? QRect() : places.first();
}

// Works from the back to the front: plain background, ruler and number column, then for each row
// its bands, its runs, the rules under it and the caret, and last the caret's column line. Later
// steps cover earlier ones, so their order is part of the result. The painter's own state is
// restored at the end.
void PreviewPainter::paint(QPainter &painter, const QRect &area)
{
    // Emptied first, or the places of the previous paint would be reported along with the new
    // ones.
    m_places.clear();
    painter.save();
    painter.setClipRect(area);
    const QColor back = textBack();
    painter.fillRect(area, back);
    const int textLeft = area.left() + m_gutterWidth;

    if (m_rulerHeight > 0)
        paintRuler(painter, area);
    if (const PreviewStyle *numbers = shown(QStringLiteral("LNO"))) {
        // The line numbers' column runs down the whole view, closed by a line in their colour.
        const QRect column(area.left(), area.top() + m_rulerHeight, m_gutterWidth - m_cell,
                           area.height() - m_rulerHeight);
        painter.fillRect(column, numbers->back.isValid() ? numbers->back : back);
        painter.fillRect(QRect(column.right(), column.top(), 1, column.height()),
                         numbers->text.isValid() ? numbers->text : QColor(Qt::black));
    }

    const PreviewStyle *plain = shown(QStringLiteral("TXT"));
    // The last resort for text when not even TXT is shown: black on the background found above.
    const PreviewStyle fallback{true, false, false, QColor(Qt::black), back};
    int top = area.top() + m_rulerHeight;
    int line = 0;
    m_row = -1;
    int caretColumnX = -1; // where the caret stands, for its column's line
    QRect caretBar;        // the caret, drawn again over that line
    const PreviewStyle *even = shown(QStringLiteral("EBK"));
    for (const Line &sampleLine : sample()) {
        ++m_row;
        const QRect row(area.left(), top, area.width(), m_lineHeight);
        if (sampleLine.gutter != Continued)
            ++line;
        if (m_gutterWidth > 0)
            paintGutter(painter, row, line, sampleLine.gutter);

        // Every second line's own background, and the cursor line's, where the text has the
        // plain background.
        QColor lineBack = back;
        if (even && even->back.isValid() && line % 2 == 0) {
            // Handed on to every run of the row, so that a run with no background of its own, or
            // with the plain one, lets the band show through.
            lineBack = even->back;
            const QRect band(textLeft, top, area.right() - textLeft + 1, m_lineHeight);
            painter.fillRect(band, lineBack);
            addPlace(QStringLiteral("EBK"), band);
        }
        const PreviewStyle *cursorBack =
            sampleLine.cursor ? shown(QStringLiteral("CBK")) : nullptr;
        if (cursorBack && cursorBack->back.isValid()) {
            lineBack = cursorBack->back;
            const QRect band(textLeft, top, area.right() - textLeft + 1, m_lineHeight);
            painter.fillRect(band, lineBack);
            addPlace(QStringLiteral("CBK"), band);
        }

        int column = 0;
        // Stays -1 until the row's first BRC run; on the cursor row "int" and " main" come before
        // it, which puts the caret at column 8.
        int caretX = -1;
        for (const Run &run : sampleLine.runs) {
            const QString runText = textOf(run);
            const int cells =
                run.kind == Kind::Text ? cellsOf(runText) : markCells(run.kind, column);
            const QRect cellsRect(textLeft + column * m_cell, top, cells * m_cell, m_lineHeight);
            // Tests the run's code and not its style, so the caret keeps its place when the BRC
            // item is switched off.
            if (sampleLine.cursor && caretX < 0 && qstrcmp(run.code, "BRC") == 0)
                caretX = cellsRect.left();
            // Advanced before a hidden mark is skipped, so a tab that is not drawn still takes up
            // its cells and the text after it does not move.
            column += cells;

            const QString code = QString::fromLatin1(run.code);
            const PreviewStyle *own = shown(code);
            if (run.kind != Kind::Text) {
                if (own) { // a mark whose item is off is not drawn
                    drawCells(painter, code, cellsRect, markGlyph(run.kind), *own, lineBack);
                    // Relies on drawCells adding its place as its very last step, so that last()
                    // is this mark.
                    m_places.last().text.clear(); // a mark is no text of the line
                }
                continue;
            }
            QString as = code;
            // A word whose item is off takes the item named in under, then TXT, then the fallback.
            // The code in as follows the style, so the place is noted under the item really used.
            if (!own) {
                as = QString::fromLatin1(run.under);
                own = shown(as);
            }
            if (!own) {
                as = QStringLiteral("TXT");
                own = plain ? plain : &fallback;
            }
            drawText(painter, as, cellsRect, runText, *own, lineBack);
        }
        if (sampleLine.cursor)
            caretColumnX = caretX;

        if (const PreviewStyle *note = shown(QStringLiteral("NOT"));
            note && note->text.isValid()) {
            // The lowest pixel row of the line. The cursor's underline below uses the same row and
            // is drawn later, so it covers this rule on the cursor line.
            const QRect rule(textLeft, top + m_lineHeight - 1, area.right() - textLeft + 1, 1);
            painter.fillRect(rule, note->text);
            addPlace(QStringLiteral("NOT"), rule);
        }
        if (sampleLine.cursor) {
            const PreviewStyle *underline = shown(QStringLiteral("UND"));
            if (underline && underline->text.isValid()) {
                const QRect rule(textLeft, top + m_lineHeight - 1, area.right() - textLeft + 1, 1);
                painter.fillRect(rule, underline->text);
                addPlace(QStringLiteral("UND"), rule);
            }
            const PreviewStyle *caret = shown(QStringLiteral("CAR"));
            if (caret && caret->text.isValid() && caretX >= 0) {
                const QRect bar(caretX, top, 2, m_lineHeight);
                painter.fillRect(bar, caret->text);
                addPlace(QStringLiteral("CAR"), bar);
                caretBar = bar;
            }
        }
        top += m_lineHeight;
    }
    // The column line below belongs to no row; sampleLines leaves out places with row -1.
    m_row = -1;
    // The caret's column: a line 2 pixels wide down the whole text, over it.
    if (const PreviewStyle *column = shown(QStringLiteral("CVL"));
        column && column->text.isValid() && caretColumnX >= 0) {
        const QRect rule(caretColumnX, area.top() + m_rulerHeight, 2,
                         area.height() - m_rulerHeight);
        painter.fillRect(rule, column->text);
        m_places.append({QStringLiteral("CVL"), rule, -1, {}});
        // The column line has just covered the caret, which starts at the same x. caretBar is
        // filled only when CAR was shown, so the lookup here cannot give nullptr.
        if (!caretBar.isEmpty())
            painter.fillRect(caretBar, shown(QStringLiteral("CAR"))->text);
    }
    painter.restore();
}

// Call only when m_rulerHeight is above 0, which the constructor grants only when RUL is shown;
// the style is dereferenced without a test.
void PreviewPainter::paintRuler(QPainter &painter, const QRect &area)
{
    const PreviewStyle &ruler = *shown(QStringLiteral("RUL"));
    const QRect band(area.left(), area.top(), area.width(), m_rulerHeight);
    painter.fillRect(band, ruler.back.isValid() ? ruler.back : textBack());
    m_places.append({QStringLiteral("RUL"), band, -1, {}});
    const QColor ink = ruler.text.isValid() ? ruler.text : QColor(Qt::black);
    painter.fillRect(QRect(band.left(), band.bottom(), band.width(), 1), ink);

    QFont small = m_font;
    // Two thirds of the text's size, but not under 6 pixels: 14 gives 9.
    small.setPixelSize(std::max(6, m_font.pixelSize() * 2 / 3));
    painter.setFont(small);
    painter.setPen(ink);
    const int textLeft = area.left() + m_gutterWidth;
    // Column 0 lies at the left edge of the text, not of the area, so the ticks line up with the
    // cells below; they run on to the area's right edge, past the end of the sample.
    for (int column = 0; textLeft + column * m_cell <= area.right(); ++column) {
        const int x = textLeft + column * m_cell;
        // Tens get the longest tick, fives a middle one, the rest a short one: a ruler 20 pixels
        // high gives 10, 6 and 4. Each ends just above the bottom line.
        const int length = column % 10 == 0  ? m_rulerHeight / 2
                           : column % 5 == 0 ? m_rulerHeight / 3
                                             : m_rulerHeight / 5;
        painter.fillRect(QRect(x, band.bottom() - length, 1, length), ink);
        // Column 0 has a long tick but no number.
        if (column % 10 == 0 && column > 0)
            painter.drawText(QPoint(x + 2, band.top() + QFontMetrics(small).ascent()),
                             QString::number(column));
    }
}

// Call only when the gutter has a width, which means that LNO is shown. kind is a Gutter value
// passed as an int, as the enum is private to this source file.
void PreviewPainter::paintGutter(QPainter &painter, const QRect &row, int line, int kind)
{
    if (kind == Continued)
        return; // a wrapped line's rest has no number
    // A changed or bookmarked line keeps the ordinary number colours when its own item is off.
    const char *numberItem = "LNO";
    if (kind == Changed && shown(QStringLiteral("MOD")))
        numberItem = "MOD";
    else if (kind == Bookmarked && shown(QStringLiteral("MRK")))
        numberItem = "MRK";
    const QString code = QString::fromLatin1(numberItem);
    const QRect numberCells(row.left(), row.top(), NumberCells * m_cell, row.height());
    // Not nullptr: MOD and MRK were tested just above, and LNO is shown whenever there is a
    // gutter.
    const PreviewStyle &style = *shown(code);
    if (style.back.isValid())
        painter.fillRect(numberCells, style.back);
    painter.setFont(faceOf(style));
    painter.setPen(style.text.isValid() ? style.text : QColor(Qt::black));
    painter.drawText(numberCells, Qt::AlignRight | Qt::AlignVCenter, QString::number(line));
    addPlace(code, numberCells);

    const char *diff = kind == Added ? "DFA" : kind == Modified ? "DFC" : "DFD";
    // For a row without a DIFF mark the code chosen above is not used: the style stays nullptr and
    // the method ends.
    const PreviewStyle *diffStyle = kind == Added || kind == Modified || kind == Deleted
                                        ? shown(QString::fromLatin1(diff))
                                        : nullptr;
    if (!diffStyle)
        return;
    const QString markText = kind == Added      ? QStringLiteral("+")
                             : kind == Modified ? QStringLiteral("!")
                                                : QStringLiteral("-");
    const QRect markCell(numberCells.right() + 1, row.top(), m_cell, row.height());
    drawCells(painter, QString::fromLatin1(diff), markCell, markText, *diffStyle, style.back);
}

// Fills the cells, draws the text from their left edge and notes the place. Since every run is
// given its own rectangle, it starts on the grid even if the font's advances inside the run before
// it do not add up to whole cells.
void PreviewPainter::drawCells(QPainter &painter, const QString &code, const QRect &cells,
                               const QString &text, const PreviewStyle &style,
                               const QColor &lineBack)
{
    const PreviewStyle *plain = shown(QStringLiteral("TXT"));
    // A background like the plain text's takes the cursor line's own there.
    QColor back = style.back.isValid() ? style.back : lineBack;
    // Otherwise each word whose background equals the plain one would punch a hole into the cursor
    // line's or the even line's band.
    if (plain && back == plain->back)
        back = lineBack;
    QColor ink = style.text.isValid() ? style.text : QColor(Qt::black);
    if (code == QLatin1String("SEL") && style.text == style.back) {
        // A selection whose two colours are one tints what it covers: the editor mixes 30 % of
        // it into the text's own colour and into the line's background.
        ink = Legibility::selectionTint(
            plain && plain->text.isValid() ? plain->text : QColor(Qt::black), style.back);
        back = Legibility::selectionTint(lineBack, style.back);
    }
    painter.fillRect(cells, back);
    painter.setFont(faceOf(style));
    painter.setPen(ink);
    painter.drawText(cells, Qt::AlignLeft | Qt::AlignVCenter, text);
    addPlace(code, cells, text);
}

void PreviewPainter::drawText(QPainter &painter, const QString &code, const QRect &cells,
                              const QString &text, const PreviewStyle &style,
                              const QColor &lineBack)
{
    const PreviewStyle *spaces = shown(QStringLiteral("SPC"));
    // With the space marks off, or with no space in the run, one call draws the whole run and the
    // spaces simply stay blank.
    if (!spaces || !text.contains(u' ')) {
        drawCells(painter, code, cells, text, style, lineBack);
        return;
    }
    // Each half-width space is a mark of its own, the text between in the run's colours.
    int column = 0;
    qsizetype start = 0;
    // Draws the text gathered since the last space, if there is any, and moves column past it. The
    // test lets two spaces in a row, or one at either end of the run, pass without an empty piece.
    const auto flush = [&](qsizetype end) {
        if (end <= start)
            return;
        const QString part = text.mid(start, end - start);
        const int width = cellsOf(part);
        drawCells(
            painter, code,
            QRect(cells.left() + column * m_cell, cells.top(), width * m_cell, cells.height()),
            part, style, lineBack);
        column += width;
    };
    // With " = " the first space is drawn at column 0, the second flushes "=" at column 1 and is
    // drawn at column 2, and the flush after the loop finds nothing left.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u' ')
            continue;
        flush(i);
        drawCells(painter, QStringLiteral("SPC"),
                  QRect(cells.left() + column * m_cell, cells.top(), m_cell, cells.height()),
                  markGlyph(Kind::Space), *spaces, lineBack);
        // A space of the text still reads as one.
        m_places.last().text = QStringLiteral(" ");
        ++column;
        start = i + 1;
    }
    // The text after the last space has no space behind it to trigger its drawing.
    flush(text.size());
}

void PreviewPainter::addPlace(const QString &code, const QRect &rect, const QString &text)
{
    // Takes the row from m_row, so it is meant for use inside paint's loop over the rows; the
    // ruler and the caret's column line are appended with row -1 directly.
    m_places.append({code, rect, m_row, text});
}

// Puts the lines together from the places of the last paint. The text comes out in reading order
// because paint draws a row from left to right, the DIFF mark first: with DFA shown, the added
// line reads "+追加した行". Marks add their code but no text.
QList<PreviewPainter::SampleLine> PreviewPainter::sampleLines() const
{
    // One entry for each row from the start, so an index here is always the sample's row, even
    // where nothing was noted for it.
    QList<SampleLine> lines(qsizetype(sample().size()));
    for (const Place &place : m_places) {
        if (place.row < 0 || place.row >= lines.size())
            continue;
        SampleLine &line = lines[place.row];
        // The line number is said as the line's number, not as its text.
        const bool number = place.code == QLatin1String("LNO") ||
                            place.code == QLatin1String("MOD") ||
                            place.code == QLatin1String("MRK");
        if (!number)
            line.text += place.text;
        if (!line.codes.contains(place.code))
            line.codes.append(place.code);
    }
    return lines;
}

} // namespace pigmara
