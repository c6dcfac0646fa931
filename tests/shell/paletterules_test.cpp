// The palettes' click maths, frame, scrolling, edit and erase; the CG choice click; the quick view's content.
#include "shell/paletterules.h"

#include <gtest/gtest.h>

#include "document/cp932.h"
#include "shell/cgchoice.h"
#include "shell/commandids.h"
#include "shell/quickviewcontent.h"
#include "support/editorhost.h"
#include "support/recordingwindows.h"

namespace zeb {
namespace {

// The expectations fit ten parts to a row and 40-pixel cells. At scroll row 4, the click at 85,50
// gives column 85/40 = 2 and row 50/40 + 4 = 5, so part 52. A coordinate past the columns (x 450)
// or past the rows (y 130) keeps that half of the previous pick, which is why one pick is shared
// by all four calls.
TEST(PaletteMaths, ClickPicksColumnAndRowEachWithinItsOwnRange) {
    PalettePick pick;
    EXPECT_EQ(pickPalettePart(pick, 85, 50, 4), 52);
    EXPECT_EQ(pickPalettePart(pick, 450, 130, 0), 52);  // outside both: the same part again
    // Column 399/40 = 9, and row 5 is kept from the first pick even though the scroll row is now
    // 0: 5*10 + 9 = 59.
    EXPECT_EQ(pickPalettePart(pick, 399, 130, 0), 59);  // only the column moves
    // Row 119/40 = 2 plus scroll row 1 gives 3, and column 9 is kept: 39.
    EXPECT_EQ(pickPalettePart(pick, 450, 119, 1), 39);  // only the row moves
}

// The part's row minus the scroll row, times 40. Part 52 at scroll 4 is row 5 - 4 = 1, so the top
// is 40. Part 30 at scroll 0 is row 3, past the three showing rows, so it has no frame.
TEST(PaletteMaths, FrameTopFollowsTheScrollRow) {
    EXPECT_EQ(paletteFrameTop(52, 4), 40);
    EXPECT_EQ(paletteFrameTop(29, 0), 80);
    EXPECT_EQ(paletteFrameTop(30, 0), std::nullopt);
    EXPECT_EQ(paletteFrameTop(5, 1), -40);  // above: drawn out of sight
}

TEST(PaletteMaths, ScrollStopsAtTheCapacitysLastRows) {
    // 200 parts make 20 rows of ten. With three rows showing, the last scroll row is 20 - 3 = 17,
    // and both line and page requests clamp there.
    EXPECT_EQ(paletteScrollMaximum(200), 17);
    EXPECT_EQ(paletteScrolledRow(17, ScrollRequest::LineForward, 0, 200), 17);
    EXPECT_EQ(paletteScrolledRow(16, ScrollRequest::PageForward, 0, 200), 17);
    EXPECT_EQ(paletteScrolledRow(0, ScrollRequest::LineBack, 0, 200), 0);
    EXPECT_EQ(paletteScrolledRow(3, ScrollRequest::Thumb, 9, 200), 9);
    EXPECT_EQ(paletteScrolledRow(3, ScrollRequest::Other, 9, 200), std::nullopt);
}

// Members are built in declaration order, and each later one takes earlier ones (session takes
// host, editor takes session and windows, rules takes editor and selection). Reordering them would
// pass objects that are not yet built.
class PaletteClicks : public ::testing::Test {
protected:
    World& world() { return *session.doc.world; }
    test::EditorHost host;
    MapSession session{host};
    test::RecordingWindows windows;
    Editor editor{session, windows};
    PartSelection selection;
    PaletteRules rules{editor, selection};
};

TEST_F(PaletteClicks, LeftClickSelectsAndSwitchesToThePalettesPlaceMode) {
    editor.state.objectPaletteRow = 4;
    editor.state.mode = EditMode::DeleteObject;
    rules.leftClick(PartFamily::Object, 85, 50);
    EXPECT_EQ(selection.objectPart, 52);
    EXPECT_EQ(editor.state.mode, EditMode::PlaceObject);
    EXPECT_TRUE(windows.checkedItems[command::kModePlaceObject]);
    EXPECT_FALSE(windows.checkedItems[command::kModeDeleteObject]);
    EXPECT_EQ(host.repaints[View::QuickView], 1);

    rules.rightClick(PartFamily::Background, 5, 5);  // no quick view repaint, then the editor
    EXPECT_EQ(selection.backgroundPart, 0);
    EXPECT_EQ(editor.state.mode, EditMode::PlaceBackground);
    // The counts add up over both clicks: the quick view count staying at 1 shows the right click
    // added no repaint of it.
    EXPECT_EQ(host.repaints[View::QuickView], 1);
    EXPECT_EQ(host.openedEditors, (std::vector<std::pair<PartFamily, int>>{{PartFamily::Background, 0}}));
    EXPECT_EQ(host.editorCloses, 1);
    EXPECT_EQ(host.undoSnapshots, 1);
}

TEST_F(PaletteClicks, EraseTakesASnapshotPointThenClearsTheRecordAndMarksTheWorldUnsaved) {
    selection.backgroundPart = 12;
    world().backgroundParts[12].fill(5);
    rules.erase(PartFamily::Background);
    for (int v : world().backgroundParts[12]) EXPECT_EQ(v, 0);
    EXPECT_TRUE(session.doc.unsavedChanges);
    EXPECT_EQ(host.repaints[View::BackgroundPalette], 1);
    EXPECT_EQ(host.repaints[View::MainWindow], 1);
    EXPECT_EQ(host.repaints[View::QuickView], 1) << "it may be showing the erased part";
    EXPECT_EQ(host.undoSnapshots, 1);
}

TEST_F(PaletteClicks, ScrollMovesTheBarAndRepaints) {
    session.doc.objectCapacity = 200;
    editor.state.objectPaletteRow = 17;
    rules.scroll(PartFamily::Object, ScrollRequest::LineForward);
    EXPECT_EQ(editor.state.objectPaletteRow, 17);
    rules.scroll(PartFamily::Object, ScrollRequest::LineBack);
    EXPECT_EQ(editor.state.objectPaletteRow, 16);
    EXPECT_EQ(windows.paletteRows[PartFamily::Object], 16);
    // Two repaints for two requests: the one held at 17 repaints as well as the one that moved.
    EXPECT_EQ(host.repaints[View::ObjectPalette], 2);
}

// The expectations fit 20-pixel cells in the chooser that map to 40-pixel chip steps. x 45/20 = 2
// gives 80, and y 30/20 = 1 plus scroll row 3 gives 4, so 160. x 200 and y 400 fall outside the
// grid and give nothing.
TEST(CgChoice, ClickGivesTheFullSizeChipPosition) {
    EXPECT_EQ(cgChoiceAt(45, 30, 3, 800)->x, 80);
    EXPECT_EQ(cgChoiceAt(45, 30, 3, 800)->y, 160);
    EXPECT_EQ(cgChoiceAt(199, 399, 0, 800)->x, 360);
    EXPECT_FALSE(cgChoiceAt(200, 10, 0, 800));
    for (int row : {0, 3}) EXPECT_FALSE(cgChoiceAt(10, 400, row, 800)) << row;
}

TEST(CgChoice, ScrollLimitCountsRowsBeyondSeventeen) {
    // The limit is the image height in 40-pixel rows less 17, never below zero: 800 gives 20 - 17
    // = 3, 720 gives 1, and 680 or less gives 0.
    const std::pair<int, int> cases[] = {{800, 3}, {680, 0}, {720, 1}, {39, 0}, {0, 0}};
    for (auto [height, limit] : cases) EXPECT_EQ(cgScrollLimitFor(height), limit) << height;
}

TEST(CgChoice, PickWritesTheTargetSlotPairOnly) {
    test::EditorHost host;
    auto world = std::make_unique<World>();
    world->reset();
    EXPECT_TRUE(cgChoiceClick(*world, host, {PartFamily::Object, 8, 5}, 45, 30, 3, 800));
    EXPECT_EQ(world->objectParts[5][8], 80);
    EXPECT_EQ(world->objectParts[5][9], 160);
    EXPECT_EQ(world->objectParts[5][6], 0);
    EXPECT_TRUE(cgChoiceClick(*world, host, {PartFamily::Background, 8, 5}, 45, 30, 3, 800));  // a background has no second chip
    EXPECT_EQ(world->backgroundParts[5][8], 0);
    EXPECT_TRUE(cgChoiceClick(*world, host, {PartFamily::Background, 6, 5}, 0, 0, 1, 800));
    EXPECT_EQ(world->backgroundParts[5][7], 40);
    // Each accepted click closes the chooser once, the slot-8 background one included. The two
    // background clicks repaint the background palette, and all three repaint the part editors.
    EXPECT_EQ(host.cgCloses, 3);
    EXPECT_EQ(host.repaints[View::BackgroundPalette], 2);
    EXPECT_EQ(host.repaints[View::PartEditors], 3);
    EXPECT_FALSE(cgChoiceClick(*world, host, {PartFamily::Background, 6, 5}, 0, 400, 0, 800));
    EXPECT_EQ(host.cgCloses, 3);
}

TEST(QuickView, ShowsThePartThePlaceModePutsDown) {
    auto world = std::make_unique<World>();
    world->reset();
    PartRecord& monster = world->objectParts[12];
    monster[slot::kKind] = 6;
    monster[slot::kChipX] = 120;
    monster[slot::kChipY] = 80;
    monster[slot::kMessage] = 3;
    setText(world->messages[3], cp932::fromUtf8("ガオー！"));
    PartSelection selection{.objectPart = 12, .backgroundPart = 0};

    auto object = quickViewContent(*world, EditMode::PlaceObject, selection);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->numberLine, "物体ﾊﾟｰﾂ番号： 12  ");
    // rfind from position 0 matches only at the start, so this checks that the kind line begins
    // with the monster label for kind 6, whatever follows.
    EXPECT_EQ(object->kindLine.rfind("種類：モンスター", 0), 0u);
    EXPECT_EQ(object->message, cp932::fromUtf8("ガオー！"));
    EXPECT_EQ(object->chipX, 120);

    auto background = quickViewContent(*world, EditMode::PlaceBackground, selection);
    ASSERT_TRUE(background);
    EXPECT_EQ(background->numberLine, "背景ﾊﾟｰﾂ番号：  0  ");
    EXPECT_EQ(background->chipX, 0);
    EXPECT_TRUE(background->message.empty());

    // Only the place modes give content; an edit mode gives none.
    EXPECT_FALSE(quickViewContent(*world, EditMode::EditBackground, selection));
}

}  // namespace
}  // namespace zeb
