#pragma once

#include <QColor>
#include <QString>

namespace pigmara
{

// A colour as people read it aloud: its web code "#RRGGBB" (red first, whatever order the
// editor keeps it in) and a plain Japanese name for roughly what it looks like.
namespace ColorWords
{

QString code(const QColor &color);   // "#66D9EF"
QString name(const QColor &color);   // "水色", "暗い赤", "灰色"
QString spoken(const QColor &color); // "#66D9EF（水色）"

} // namespace ColorWords

} // namespace pigmara
