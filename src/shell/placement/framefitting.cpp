// Keeping window frames on the screen.
#include "shell/placement/framefitting.h"

#include <algorithm>
#include <cstdlib>

namespace zeb {
namespace {

// One axis: the far edge is pulled in first, then the near edge, so the near edge wins.
int fitAxis(int wanted, int length, int low, int high) { return std::max(low, std::min(wanted, high - length)); }

}  // namespace

bool overlaps(const FrameRect& a, const FrameRect& b) {
    // The comparisons are strict and the right and bottom edges are exclusive, so frames that only
    // touch do not overlap. For example, a.right 100 and b.left 100 do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Point fitOnScreen(Point wanted, FrameSize size, const FrameRect& available) {
    // For each axis, fitAxis gives max(low, min(wanted, high - length)). Wanted 700, length 300,
    // high 900 gives 600. With length 1000, min gives -100 and the low edge 0 wins.
    return {fitAxis(wanted.x, size.width, available.left, available.right),
            fitAxis(wanted.y, size.height, available.top, available.bottom)};
}

Point besideOf(const FrameRect& anchor, FrameSize size, const FrameRect& available) {
    // Only the width decides the side; the height is fitted on either side alike.
    const Point right{anchor.right, anchor.top};
    const Point left{anchor.left - size.width, anchor.top};
    const bool fitsRight = right.x + size.width <= available.right;
    const bool fitsLeft = left.x >= available.left;
    // Right is the default, and left is chosen only when right is too narrow and left fits.
    // Otherwise the right-hand spot is pulled onto the screen.
    return fitOnScreen(!fitsRight && fitsLeft ? left : right, size, available);
}

std::optional<Point> placeClearOf(Point wanted, FrameSize size, std::span<const FrameRect> keepClear,
                                  const FrameRect& available) {
    auto inArea = [&](Point at) {
        return at.x >= available.left && at.y >= available.top && at.x + size.width <= available.right &&
               at.y + size.height <= available.bottom;
    };
    auto clear = [&](Point at) {
        const FrameRect frame = frameAt(at, size);
        return std::none_of(keepClear.begin(), keepClear.end(), [&](const FrameRect& r) { return overlaps(frame, r); });
    };
    // Wanted is returned whenever it lies in the area, without checking keepClear.
    if (inArea(wanted)) return wanted;
    std::optional<Point> best;
    int bestDistance = 0;
    for (const FrameRect& r : keepClear) {
        // The four candidates are: right of r (tops level), below r (lefts level), left of r (tops
        // level), and above r (lefts level).
        for (Point side : {Point{r.right, r.top}, Point{r.left, r.bottom}, Point{r.left - size.width, r.top},
                           Point{r.left, r.top - size.height}}) {
            const Point at = fitOnScreen(side, size, available);
            // inArea is checked again because fitOnScreen leaves a frame larger than the area
            // sticking out.
            if (!inArea(at) || !clear(at)) continue;
            // The distance is Manhattan. Because the comparison is strict, an equal distance keeps
            // the earlier candidate.
            const int distance = std::abs(at.x - wanted.x) + std::abs(at.y - wanted.y);
            if (!best || distance < bestDistance) {
                best = at;
                bestDistance = distance;
            }
        }
    }
    // The result is empty when keepClear is empty and wanted does not fit.
    return best;
}

}  // namespace zeb
