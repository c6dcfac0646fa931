// Where a part editor opens beside the palettes.
#include "shell/placement/editorplacement.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

TEST(PartEditorPlacement, GoesUnderTheBackgroundPaletteExceptAnObjectEditorOnANarrowScreen) {
    const FrameRect objectPalette{640, 20, 860, 190};
    const FrameRect backgroundPalette{640, 190, 860, 360};
    struct Case {
        PartFamily table;
        int screenWidth;
        Point expected;
    };
    // An object editor goes under the background palette (y 360) only when the screen is wider
    // than 800 pixels. At 800 or narrower it opens at the object palette's bottom, y 190, over the
    // background palette. A background editor goes under the background palette at both widths
    // tested.
    const Case cases[] = {
        {PartFamily::Object, 1024, {640, 360}},
        {PartFamily::Object, 801, {640, 360}},
        {PartFamily::Object, 800, {640, 190}},
        {PartFamily::Object, 640, {640, 190}},
        {PartFamily::Background, 1024, {640, 360}},
        {PartFamily::Background, 800, {640, 360}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(partEditorPosition(c.table, {objectPalette, backgroundPalette, c.screenWidth, {0, 0, 1280, 1024}}, {300, 400}), c.expected)
            << "screen width " << c.screenWidth;
    }
}

}  // namespace
}  // namespace zeb
