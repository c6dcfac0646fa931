// Keeping window frames on the screen.
#include "shell/framefitting.h"

#include <algorithm>

namespace zeb {
namespace {

// One axis: the far edge is pulled in first, then the near edge, so the near edge wins.
int fitAxis(int wanted, int length, int low, int high) { return std::max(low, std::min(wanted, high - length)); }

}  // namespace

bool overlaps(const FrameRect& a, const FrameRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Point fitOnScreen(Point wanted, FrameSize size, const FrameRect& available) {
    return {fitAxis(wanted.x, size.width, available.left, available.right),
            fitAxis(wanted.y, size.height, available.top, available.bottom)};
}

Point besideOf(const FrameRect& anchor, FrameSize size, const FrameRect& available) {
    // Only the width decides the side; the height is fitted on either side alike.
    const Point right{anchor.right, anchor.top};
    const Point left{anchor.left - size.width, anchor.top};
    const bool fitsRight = right.x + size.width <= available.right;
    const bool fitsLeft = left.x >= available.left;
    return fitOnScreen(!fitsRight && fitsLeft ? left : right, size, available);
}

}  // namespace zeb
