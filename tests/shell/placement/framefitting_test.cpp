// Placing the editor's windows by their frames on screens of every size.
#include "shell/placement/framefitting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/placement/editorplacement.h"
#include "shell/placement/toolplacement.h"

namespace zeb {
namespace {

struct Screen {
    const char* name;
    int width, height;
    FrameRect available;  // less than the screen where a panel takes a strip
};

struct Decoration {
    const char* name;
    FrameExtents extents;
};

const Screen kScreens[] = {
    {"640x480", 640, 480, {0, 0, 640, 480}},
    {"800x600", 800, 600, {0, 0, 800, 600}},
    {"800x600 panel below", 800, 600, {0, 0, 800, 570}},
    {"1024x768", 1024, 768, {0, 0, 1024, 768}},
    {"1280x800 panel above", 1280, 800, {0, 28, 1280, 800}},
    {"1366x768", 1366, 768, {0, 0, 1366, 768}},
    {"1366x768 panel below", 1366, 768, {0, 0, 1366, 728}},
    {"1920x1080", 1920, 1080, {0, 0, 1920, 1080}},
    {"second screen right of the first", 1280, 1024, {1920, 0, 3200, 1024}},
};

const Decoration kDecorations[] = {
    {"no window manager", {0, 0, 0, 0}},
    {"thin frame", {1, 21, 1, 5}},
    {"thick frame", {8, 31, 8, 8}},
};

// Client sizes of the editor's windows (main window with menu and scroll bars, palettes, quick
// view, the tallest part editor, the appearing-parts window).
constexpr int kMainClient[2] = {454, 492};
constexpr int kPaletteClient[2] = {417, 172};
constexpr int kQuickViewClient[2] = {400, 60};
constexpr int kEditorClient[2] = {380, 456};
constexpr int kAppearingClient[2] = {416, 248};

FrameSize sized(const int (&client)[2], const FrameExtents& e) { return frameSizeOf(client[0], client[1], e); }

// Inside the area, or where the frame is larger than the area, its top-left corner (the title bar's
// start) in the area and its far edges beyond the area's.
bool inside(const FrameRect& r, const FrameRect& area) {
    const bool horizontally = r.width() <= area.width() ? r.left >= area.left && r.right <= area.right
                                                        : r.left == area.left;
    const bool vertically = r.height() <= area.height() ? r.top >= area.top && r.bottom <= area.bottom
                                                        : r.top == area.top;
    return horizontally && vertically;
}

// What the rules place at start, and a part editor with its appearing-parts window, as frames.
struct Layout {
    FrameRect main, objectPalette, backgroundPalette, quickView, editor, appearing;
};

Layout layOut(const Screen& screen, const FrameExtents& e, PartFamily editorTable) {
    Layout l;
    const FrameSize mainSize = sized(kMainClient, e);
    l.main = frameAt(placeMainWindow(mainSize, screen.available), mainSize);
    const ToolFrameSizes tools{sized(kPaletteClient, e), sized(kPaletteClient, e), sized(kQuickViewClient, e)};
    const ToolPlacement places = placeToolWindows(l.main, tools, screen.available, screen.width);
    l.objectPalette = frameAt(places.objectPalette, tools.objectPalette);
    l.backgroundPalette = frameAt(places.backgroundPalette, tools.backgroundPalette);
    l.quickView = frameAt(places.quickView, tools.quickView);
    const PaletteFrames frames{l.objectPalette, l.backgroundPalette, screen.width, screen.available, l.main, l.quickView};
    const FrameSize editorSize = sized(kEditorClient, e);
    l.editor = frameAt(partEditorPosition(editorTable, frames, editorSize), editorSize);
    const FrameSize appearingSize = sized(kAppearingClient, e);
    l.appearing = frameAt(appearingPartsPosition(l.editor, appearingSize, frames), appearingSize);
    return l;
}

TEST(WindowPlacement, EveryFrameStaysInTheAvailableAreaOnEveryScreen) {
    for (const Screen& screen : kScreens)
        for (const Decoration& d : kDecorations)
            for (PartFamily table : {PartFamily::Object, PartFamily::Background}) {
                const Layout l = layOut(screen, d.extents, table);
                const std::string where = std::string(screen.name) + ", " + d.name;
                for (const FrameRect& r : {l.main, l.objectPalette, l.backgroundPalette, l.quickView, l.editor, l.appearing})
                    EXPECT_TRUE(inside(r, screen.available)) << where << ": " << r.left << "," << r.top << " " << r.width()
                                                             << "x" << r.height();
                // Moved, never shrunk.
                EXPECT_EQ(l.editor.height(), sized(kEditorClient, d.extents).height) << where;
            }
}

TEST(WindowPlacement, ToolWindowsCoverNothingWhereTheScreenHasRoomForAll) {
    for (const Screen& screen : kScreens) {
        if (screen.width < 1024) continue;
        for (const Decoration& d : kDecorations) {
            const Layout l = layOut(screen, d.extents, PartFamily::Background);
            const std::string where = std::string(screen.name) + ", " + d.name;
            const FrameRect windows[] = {l.main, l.objectPalette, l.backgroundPalette, l.quickView};
            for (std::size_t i = 0; i < std::size(windows); ++i)
                for (std::size_t j = i + 1; j < std::size(windows); ++j)
                    EXPECT_FALSE(overlaps(windows[i], windows[j])) << where << ": windows " << i << " and " << j;
            // The background palette's title bar sits under the object palette, not over its buttons.
            EXPECT_EQ(l.backgroundPalette.top, l.objectPalette.bottom) << where;
            EXPECT_EQ(l.quickView.top, l.main.bottom) << where;
            // Beside the editor when there is room to its right.
            if (l.editor.right + l.appearing.width() <= screen.available.right) {
                EXPECT_EQ(l.appearing.left, l.editor.right) << where;
            }
        }
    }
}

TEST(WindowPlacement, OnWideScreensAnEditorAndItsAppearingPartsCoverNoStartWindow) {
    for (const Screen& screen : kScreens) {
        if (screen.width < 1366) continue;
        for (const Decoration& d : kDecorations) {
            const Layout l = layOut(screen, d.extents, PartFamily::Object);
            const std::string where = std::string(screen.name) + ", " + d.name;
            for (const FrameRect& r : {l.main, l.objectPalette, l.backgroundPalette, l.quickView}) {
                EXPECT_FALSE(overlaps(l.editor, r)) << where;
                EXPECT_FALSE(overlaps(l.appearing, r)) << where;
            }
            EXPECT_FALSE(overlaps(l.editor, l.appearing)) << where;
        }
    }
}

TEST(WindowPlacement, WithoutAWindowManagerTheClassicPositionsHoldExactly) {
    const FrameExtents none;
    const FrameRect screen{0, 0, 1366, 1024};
    const FrameSize main = sized(kMainClient, none);
    const FrameSize palette = sized(kPaletteClient, none);
    const ToolFrameSizes tools{palette, palette, sized(kQuickViewClient, none)};
    ASSERT_EQ(placeMainWindow(main, screen), (Point{0, 0}));
    const FrameRect mainFrame = frameAt({0, 0}, main);
    struct Case {
        int screenWidth;
        Point objectPalette;
    };
    // At 801 pixels the palettes go beside the main window, and are then moved back onto the screen.
    for (const Case& c : {Case{800, {270, 0}}, Case{801, {801 - 417, 0}}, Case{1366, {454, 0}}}) {
        const ToolPlacement p = placeToolWindows(mainFrame, tools, {0, 0, c.screenWidth, 1024}, c.screenWidth);
        EXPECT_EQ(p.objectPalette, c.objectPalette) << c.screenWidth;
        EXPECT_EQ(p.backgroundPalette, (Point{c.objectPalette.x, 172})) << c.screenWidth;
        EXPECT_EQ(p.quickView, (Point{0, 492})) << c.screenWidth;
    }
}

TEST(FrameFitting, MovesIntoTheAreaAndKeepsTheTitleBarOfAnOversizedFrameOnScreen) {
    const FrameRect area{0, 30, 800, 600};
    struct Case {
        Point wanted;
        FrameSize size;
        Point expected;
    };
    const Case cases[] = {
        {{100, 100}, {200, 200}, {100, 100}},   // fits: unmoved
        {{700, 500}, {200, 200}, {600, 400}},   // off the right and the bottom
        {{-50, 0}, {200, 200}, {0, 30}},        // above the panel and left of the screen
        {{100, 100}, {300, 900}, {100, 30}},    // taller than the area: top edge in
        {{100, 100}, {1000, 200}, {0, 100}},    // wider than the area: left edge in
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitOnScreen(c.wanted, c.size, area), c.expected) << c.wanted.x << "," << c.wanted.y;
}

TEST(FrameFitting, ClearPlaceIsTheWantedOneWhenItFitsElseTheNearestFreeSideOfAFrame) {
    const FrameRect area{0, 0, 1000, 700};
    const FrameRect keep[] = {{0, 0, 400, 500}, {400, 0, 800, 200}};
    struct Case {
        Point wanted;
        FrameSize size;
        std::optional<Point> expected;
    };
    const Case cases[] = {
        {{400, 200}, {300, 300}, Point{400, 200}},  // fits where wanted: taken as it is
        {{800, 0}, {300, 300}, Point{400, 200}},    // off the right: under the second frame
        {{900, 600}, {150, 150}, Point{800, 0}},    // three free sides; right of the second is nearest
        {{400, 200}, {300, 600}, std::nullopt},     // too tall for any free side
        {{0, 500}, {900, 300}, std::nullopt},       // too wide for any free side
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeClearOf(c.wanted, c.size, keep, area), c.expected) << c.wanted.x << "," << c.wanted.y;
}

TEST(FrameFitting, BesideGoesRightThenLeftThenOntoTheScreen) {
    const FrameRect area{0, 0, 800, 600};
    struct Case {
        FrameRect anchor;
        FrameSize size;
        Point expected;
    };
    const Case cases[] = {
        {{100, 50, 400, 450}, {300, 400}, {400, 50}},  // room on the right
        {{350, 50, 650, 450}, {300, 400}, {50, 50}},   // none on the right: on the left, tops level
        {{270, 50, 700, 450}, {300, 400}, {500, 50}},  // room on neither side: moved onto the screen
        {{100, 400, 400, 590}, {300, 400}, {400, 200}}, // too low: moved up
    };
    for (const Case& c : cases) EXPECT_EQ(besideOf(c.anchor, c.size, area), c.expected) << c.anchor.left;
}

}  // namespace
}  // namespace zeb
