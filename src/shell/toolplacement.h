// Where the tool windows go at start: the palettes beside the main window (or over it on a narrow
// screen), the quick view window under it.
#pragma once

namespace zeb {

struct FrameRect {
    int left = 0, top = 0, right = 0, bottom = 0;  // outer edges, right and bottom exclusive
    bool operator==(const FrameRect&) const = default;
};

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct ToolPlacement {
    Point objectPalette;
    Point backgroundPalette;
    Point quickView;
};

// On a screen 800 pixels wide or less the palettes stand at x 270; the background palette goes
// directly under the object palette, whose outer height is given.
ToolPlacement placeToolWindows(const FrameRect& mainWindow, int screenWidth, int objectPaletteHeight);

// The overview's outer frame when it is first shown: right of the palettes with its top at the main
// window's, where the screen leaves at least kOverviewMinSide pixels there; else under the lowest of
// the main window and the tool windows (`tools`, their outer frames together); else at the screen's
// right edge. It is `wantedSide` square, or as much of it as the screen has room for.
inline constexpr int kOverviewMinSide = 200;
FrameRect placeOverview(const FrameRect& mainWindow, const FrameRect& tools, const FrameRect& screen, int wantedSide);

// A display of 256 colours cannot show the chip pictures properly.
inline bool needsColourWarning(int bitsPerPixel) { return bitsPerPixel == 8; }

}  // namespace zeb
