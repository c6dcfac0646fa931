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

// A display of 256 colours cannot show the chip pictures properly.
inline bool needsColourWarning(int bitsPerPixel) { return bitsPerPixel == 8; }

}  // namespace zeb
