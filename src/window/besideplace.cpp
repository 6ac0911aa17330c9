#include "window/besideplace.h"

#include <algorithm>

namespace pigmara
{

namespace
{

constexpr int Gap = 8;

int within(int at, int length, int first, int span)
{
    // A window larger than the area keeps its top left corner on the screen.
    return std::max(first, std::min(at, first + span - length));
}

} // namespace

QPoint besidePlace(const QRect &besideFrame, const QSize &frame, const QRect &available)
{
    const QPoint right(besideFrame.right() + Gap, besideFrame.top());
    if (available.isEmpty())
        return right;
    int x = right.x();
    if (x + frame.width() > available.x() + available.width()) {
        const int left = besideFrame.left() - Gap - frame.width();
        // If neither side fits, the right-hand position stays and the clamp pulls it back, perhaps
        // over the other window: x 900, width 300, area 0 to 1000 gives 700.
        x = left >= available.x() ? left : x;
    }
    return {within(x, frame.width(), available.x(), available.width()),
            within(right.y(), frame.height(), available.y(), available.height())};
}

} // namespace pigmara
