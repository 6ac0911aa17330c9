#pragma once

#include "model/colortable.h"

#include <QColor>

#include <optional>

namespace pigmara
{

// Whether an item's caption reads against its background, by the web's contrast ratio
// (relative luminance, 1:1 to 21:1), and the colours the list draws it in: as the editor shows
// the item, and 選択範囲 whose two colours are one tinting the text, as the editor and the
// preview draw it.
namespace Legibility
{

// Below this a text is hard to read: the item is marked and named with its ratio.
constexpr double LowContrast = 3.0;
// Below this a caption all but vanishes: it is drawn with a halo in a contrasting colour.
constexpr double HaloBelow = 1.5;

double contrast(const QColor &a, const QColor &b);
// What a selection whose text and background colours are one makes of a colour it covers: the
// editor mixes 30 % of it in.
QColor selectionTint(const QColor &under, const QColor &selection);

struct Drawn {
    QColor text;
    QColor back;
};
// Item n's caption colours as the list draws them (EditorView::shown); nullopt when a colour
// text of the item is not a colour.
std::optional<Drawn> drawn(const ColorTable &table, int n);

// The ratio of item n when it is under LowContrast and the editor draws its text on its own
// background (both its colours used); nullopt otherwise.
std::optional<double> lowContrast(const ColorTable &table, int n);

} // namespace Legibility

} // namespace pigmara
