// Window frames on a screen: where a window goes is decided by its outer frame (title bar and
// border included), and every window the editor places is moved, never shrunk, into the screen's
// available area. Used for the tool windows, the part editors and every window placed beside them.
#pragma once
#include <optional>
#include <span>

namespace zeb {

struct FrameRect {
    int left = 0, top = 0, right = 0, bottom = 0;  // outer edges, right and bottom exclusive
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const FrameRect&) const = default;
};

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// A window's outer size: its client area plus the frame the window manager draws around it.
struct FrameSize {
    int width = 0, height = 0;
    bool operator==(const FrameSize&) const = default;
};

// How far the window manager's frame reaches beyond the client area on each side (title bar on
// top); all zero where there is no window manager.
struct FrameExtents {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const FrameExtents&) const = default;
};

inline FrameSize frameSizeOf(int clientWidth, int clientHeight, const FrameExtents& e) {
    return {clientWidth + e.left + e.right, clientHeight + e.top + e.bottom};
}
inline FrameRect frameAt(Point topLeft, FrameSize size) {
    return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
}
// Where the client area goes for a frame whose top-left corner is `frameTopLeft`.
inline Point clientPositionOf(Point frameTopLeft, const FrameExtents& e) {
    return {frameTopLeft.x + e.left, frameTopLeft.y + e.top};
}

bool overlaps(const FrameRect& a, const FrameRect& b);

// The nearest position to `wanted` at which the whole frame lies in `available`. A frame larger
// than the area on one axis keeps its top or left edge in it, so that its title bar can always be
// reached and dragged.
Point fitOnScreen(Point wanted, FrameSize size, const FrameRect& available);

// A window that opens beside another: with its top-left corner at the anchor's top-right corner
// when it fits there; otherwise to the anchor's left, top edges level, when it fits there;
// otherwise at the first spot and moved onto the screen.
Point besideOf(const FrameRect& anchor, FrameSize size, const FrameRect& available);

// A place for a window that should cover none of `keepClear`: `wanted` itself when the frame fits
// the available area there; otherwise, of the places right of, below, left of and above each frame
// to keep clear (moved onto the screen where they stick out), the one nearest to `wanted` that lies
// in the area and covers none of them. None when there is no such place.
std::optional<Point> placeClearOf(Point wanted, FrameSize size, std::span<const FrameRect> keepClear,
                                  const FrameRect& available);

}  // namespace zeb
