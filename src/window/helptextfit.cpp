#include "window/helptextfit.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace pigmara
{

// Each size measured loads the face at that size, and each line measured the metrics of its
// glyphs, so as little as decides the size is measured: a size whose lines cannot fit the
// height is refused before its lines are measured; a size is refused at the first line that is
// too wide, measured longest first and then the line that refused the size before; and the
// shortfall of a refused size gives the size to try next instead of trying each step down.
// Only the chosen size has all its lines measured, and those metrics are the ones its painting
// uses.
void fitTextToLabel(QLabel *label)
{
    QStringList lines = label->text().split(QStringLiteral("\r\n"));
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    const QRect room = label->contentsRect().adjusted(2, 2, -2, -2);
    QFont face = label->font();
    const qreal start = face.pointSizeF();
    qreal scale = 1; // how much smaller the last size measured would have to be at least
    const auto fits = [&](qreal size) {
        face.setPointSizeF(size);
        const QFontMetrics metrics(face);
        const int height = metrics.lineSpacing() * int(lines.size());
        scale = qreal(room.height()) / std::max(height, 1);
        if (height > room.height())
            return false;
        for (auto line = lines.begin(); line != lines.end(); ++line) {
            const int width = metrics.horizontalAdvance(*line);
            if (width > room.width()) {
                scale = std::min(scale, qreal(room.width()) / width);
                std::rotate(lines.begin(), line, line + 1);
                return false;
            }
        }
        return true;
    };
    constexpr qreal Step = 0.5;
    // The smallest step above 5 points (none below the window's own size when that is smaller).
    const qreal smallest = start - std::max(0.0, std::ceil((start - 5) / Step) - 1) * Step;
    const auto onStep = [&](qreal size) { // the step at or below size, within the range
        const qreal steps = std::ceil((start - size) / Step);
        return std::clamp(start - steps * Step, smallest, start);
    };
    qreal size = start;
    if (!fits(size)) {
        size = onStep(start * scale);
        while (size > smallest && !fits(size))
            size = onStep(std::min(size * scale, size - Step));
        // The guess may have gone too far down: take the larger steps that fit as well.
        while (size + Step <= start - Step / 2 && fits(size + Step))
            size += Step;
        face.setPointSizeF(size);
    }
    label->setFont(face);
}

} // namespace pigmara
