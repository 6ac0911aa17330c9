/*
 * Works out the colours an item's caption is drawn in and how well the two contrast. drawn() turns
 * the item's colour texts into a pair, lowContrast() rates that pair through contrast(), and a
 * colour text that cannot be read ends as nullopt in both.
 */
#include "window/legibility.h"

#include "model/coloritems.h"
#include "model/colortext.h"
#include "model/editorview.h"
#include "model/failure.h"
#include "window/bgrcolor.h"

#include <QtMath>

#include <cmath>

namespace pigmara
{

namespace
{

double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

namespace Legibility
{

QColor selectionTint(const QColor &under, const QColor &selection)
{
    // The weights add up to one, so a channel stays within 0 to 255: 200 under a selection of 100
    // gives 140 + 30 = 170.
    const auto mix = [](int u, int s) { return int(std::lround(u * 0.7 + s * 0.3)); };
    return QColor(mix(under.red(), selection.red()), mix(under.green(), selection.green()),
                  mix(under.blue(), selection.blue()));
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of a and b does not matter. The 0.05 keeps
    // black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

std::optional<Drawn> drawn(const ColorTable &table, int n)
{
    try {
        const ColorRec r = EditorView::shown(table, n);
        Drawn d{colorOfText(r.FontColor), colorOfText(r.BackColor)};
        if (ColorItems::code(n) == QLatin1String("SEL") && d.text == d.back) {
            // One colour for both: the editor tints the text it covers with it.
            const int txt = ColorItems::numberOfCode(QLatin1String("TXT"));
            const ColorRec plain = EditorView::shown(table, txt);
            const QColor selection = d.back;
            // Both plain colours take the same tint, so they stay apart: channels 0 and 200 under
            // 100 become 30 and 170.
            d.text = selectionTint(colorOfText(plain.FontColor), selection);
            d.back = selectionTint(colorOfText(plain.BackColor), selection);
        }
        return d;
    } catch (const TypeError &) {
        return std::nullopt;
    }
}

std::optional<double> lowContrast(const ColorTable &table, int n)
{
    const ColorItems::Ignored ignored = ColorItems::ignored(n);
    if (ignored.text || ignored.back)
        return std::nullopt; // a line, a mark or a background: no text of its own on it
    const std::optional<Drawn> d = drawn(table, n);
    if (!d)
        return std::nullopt;
    const double ratio = contrast(d->text, d->back);
    if (ratio >= LowContrast)
        return std::nullopt;
    return ratio;
}

} // namespace Legibility

} // namespace pigmara
