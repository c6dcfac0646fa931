// Where the tool windows go at start: the palettes beside the main window (or over it on a narrow
// screen), the quick view window under it. Every position is a frame's top-left corner.
#pragma once
#include "shell/placement/framefitting.h"

namespace zeb {

struct ToolFrameSizes {
    FrameSize objectPalette;
    FrameSize backgroundPalette;
    FrameSize quickView;
};

struct ToolPlacement {
    Point objectPalette;
    Point backgroundPalette;
    Point quickView;
};

// The main window's frame goes to the top-left corner of the available area.
Point placeMainWindow(FrameSize mainWindow, const FrameRect& available);

// On a screen 800 pixels wide or less the palettes stand at x 270; the background palette goes
// directly under the object palette's frame; each window is then moved onto the available area.
ToolPlacement placeToolWindows(const FrameRect& mainWindow, const ToolFrameSizes& sizes, const FrameRect& available,
                               int screenWidth);

// The overview's outer frame when it is first shown: right of the palettes with its top at the main
// window's, where the screen leaves at least kOverviewMinSide pixels there; else under the lowest of
// the main window and the tool windows (`tools`, their outer frames together); else at the screen's
// right edge. It is `wantedSide` square, or as much of it as the screen has room for.
inline constexpr int kOverviewMinSide = 200;
FrameRect placeOverview(const FrameRect& mainWindow, const FrameRect& tools, const FrameRect& screen, int wantedSide);

// A display of 256 colours cannot show the chip pictures properly.
inline bool needsColourWarning(int bitsPerPixel) { return bitsPerPixel == 8; }

}  // namespace zeb
