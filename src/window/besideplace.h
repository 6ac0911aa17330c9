#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace pigmara
{

// Where a window of the given frame size goes beside the frame of another: to its right, else to
// its left when the right side has no room on the screen, and always kept within the screen's
// available area (an empty area: just to the right).
QPoint besidePlace(const QRect &besideFrame, const QSize &frame, const QRect &available);

} // namespace pigmara
