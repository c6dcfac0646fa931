// The start-up placement of the main window and the tool windows.
#include "shell/placement/toolplacement.h"

#include <algorithm>

namespace zeb {

Point placeMainWindow(FrameSize mainWindow, const FrameRect& available) {
    // fitOnScreen turns (0, 0) into the available area's top-left corner when the area starts
    // further in.
    return fitOnScreen({0, 0}, mainWindow, available);
}

ToolPlacement placeToolWindows(const FrameRect& main, const ToolFrameSizes& sizes, const FrameRect& available,
                               int screenWidth) {
    constexpr int kNarrowScreen = 800;
    constexpr int kNarrowPaletteX = 270;
    ToolPlacement p;
    // A narrow screen places the palette at x 270 whatever the main window's width. Otherwise it
    // goes right of the main window. In both cases its top is level with the main window's.
    p.objectPalette = fitOnScreen({screenWidth <= kNarrowScreen ? kNarrowPaletteX : main.right, main.top},
                                  sizes.objectPalette, available);
    // The fitted position of the object palette is used, so when it was moved the background
    // palette follows it.
    p.backgroundPalette = fitOnScreen({p.objectPalette.x, p.objectPalette.y + sizes.objectPalette.height},
                                      sizes.backgroundPalette, available);
    // x 0 is raised to available.left by fitOnScreen.
    p.quickView = fitOnScreen({0, main.bottom}, sizes.quickView, available);
    return p;
}

FrameRect placeOverview(const FrameRect& main, const FrameRect& tools, const FrameRect& screen, int wantedSide) {
    auto sized = [&](int left, int top) {
        const int width = std::max(0, std::min(wantedSide, screen.right - left));
        // max(0, …) keeps the size at zero when left or top already lies past the screen edge.
        const int height = std::max(0, std::min(wantedSide, screen.bottom - top));
        return FrameRect{left, top, left + width, top + height};
    };
    const int besideTools = std::max(main.right, tools.right);
    // Screen right 1280 and tools right 900 leave 380 ≥ 200, so the overview's left goes to 900.
    if (screen.right - besideTools >= kOverviewMinSide) return sized(besideTools, main.top);
    const int belowAll = std::max(main.bottom, tools.bottom);
    if (screen.bottom - belowAll >= kOverviewMinSide) return sized(screen.left, belowAll);
    const FrameRect corner = sized(screen.left, screen.top);
    const int width = corner.right - corner.left;
    // The corner frame only supplies the size. Its width is then measured back from the screen's
    // right edge.
    return FrameRect{screen.right - width, screen.top, screen.right, corner.bottom};
}

}  // namespace zeb
