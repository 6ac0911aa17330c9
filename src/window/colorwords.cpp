#include "window/colorwords.h"

#include "window/usertext.h"

#include <algorithm>

namespace pigmara
{

namespace ColorWords
{

QString code(const QColor &color)
{
    return QStringLiteral("#%1").arg(color.rgb() & 0xffffff, 6, 16, QLatin1Char('0')).toUpper();
}

QString name(const QColor &color)
{
    const QColor hsl = color.toHsl();
    const qreal lightness = hsl.lightnessF();
    const int chroma = std::max({color.red(), color.green(), color.blue()}) -
                       std::min({color.red(), color.green(), color.blue()});
    // Nearly no hue: a grey, named by its lightness alone.
    if (chroma < 24 || hsl.hslSaturationF() < 0.15) {
        static const qreal greys[] = {0.1, 0.35, 0.7, 0.93};
        const int shade = int(std::upper_bound(std::begin(greys), std::end(greys), lightness) -
                              std::begin(greys));
        return UserText::greyName(shade);
    }
    // Where each named hue ends on the wheel, in degrees from red.
    static const int hueEnds[] = {15, 45, 70, 95, 155, 185, 205, 250, 290, 335};
    const int degrees = std::max(hsl.hslHue(), 0);
    const int hue = int(std::upper_bound(std::begin(hueEnds), std::end(hueEnds), degrees) -
                        std::begin(hueEnds)) %
                    int(std::size(hueEnds)); // past the last, red again
    const int tone = lightness < 0.3 ? -1 : lightness > 0.8 ? 1 : 0;
    return UserText::hueName(hue, tone);
}

QString spoken(const QColor &color)
{
    return UserText::spokenColor(code(color), name(color));
}

} // namespace ColorWords

} // namespace pigmara
