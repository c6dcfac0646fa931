// Where a part editor opens beside the palettes.
#include "shell/editorplacement.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

// The two palettes are stacked and share the value 190, where the object palette ends and the
// background palette begins. Most cases expect 360, below the background palette. Only an object
// editor on a screen 800 pixels wide or less goes to 190; at 801 it goes to 360.
TEST(PartEditorPlacement, GoesUnderTheBackgroundPaletteExceptAnObjectEditorOnANarrowScreen) {
    const FrameRect objectPalette{640, 20, 860, 190};
    const FrameRect backgroundPalette{640, 190, 860, 360};
    struct Case {
        // Which palette's editor is being placed.
        Palette table;
        // The screen width is the only other input that changes from case to case. The widths
        // around 800 test the boundary between narrow and wide.
        int screenWidth;
        // The point where the part editor should open.
        Point expected;
    };
    const Case cases[] = {
        {Palette::Object, 1024, {640, 360}},
        {Palette::Object, 801, {640, 360}},
        {Palette::Object, 800, {640, 190}},
        {Palette::Object, 640, {640, 190}},
        {Palette::Background, 1024, {640, 360}},
        {Palette::Background, 800, {640, 360}},
    };
    for (const Case& c : cases) {
        // Both palette rectangles, the 1280 by 1024 rectangle and the {300, 400} argument are the
        // same in every case, so only the table and the screen width decide the result.
        EXPECT_EQ(partEditorPosition(c.table, {objectPalette, backgroundPalette, c.screenWidth, {0, 0, 1280, 1024}}, {300, 400}), c.expected)
            << "screen width " << c.screenWidth;
    }
}

}  // namespace
}  // namespace zeb
