#include "window/legibility.h"

#include "model/coloritems.h"
#include "model/colortext.h"
#include "model/editorview.h"
#include "model/failure.h"
#include "window/bgrcolor.h"

#include <QtMath>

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

QColor halfway(const QColor &a, const QColor &b)
{
    return QColor::fromRgbF((a.redF() + b.redF()) / 2, (a.greenF() + b.greenF()) / 2,
                            (a.blueF() + b.blueF()) / 2);
}

} // namespace

namespace Legibility
{

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

std::optional<Drawn> drawn(const ColorTable &table, int n)
{
    try {
        const ColorRec r = EditorView::shown(table, n);
        Drawn d{toQColor(ColorText::colorValue(r.FontColor)),
                toQColor(ColorText::colorValue(r.BackColor))};
        if (ColorItems::code(n) == QLatin1String("SEL") && d.text == d.back) {
            // One colour for both: the editor lays the selection over the text, which keeps
            // its own colour.
            const int txt = ColorItems::numberOfCode(QLatin1String("TXT"));
            const ColorRec plain = EditorView::shown(table, txt);
            const QColor plainBack = toQColor(ColorText::colorValue(plain.BackColor));
            d.text = toQColor(ColorText::colorValue(plain.FontColor));
            d.back = halfway(d.back, plainBack);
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
