// Mouse editing over the map view: modes from the mode bar, placing, filling, deleting, picking.
#include "shell/mapmouse.h"

#include <gtest/gtest.h>

#include "shell/commandids.h"
#include "support/editorhost.h"
#include "support/recordingwindows.h"

namespace zeb {
namespace {

using Editors = std::vector<std::pair<PartFamily, int>>;

// Fixture that drives a MapMouse with client coordinates. The mouse edits the session's world
// through the editor and reads the parts to place from the shared PartSelection.
class MapMouseEditing : public ::testing::Test {
protected:
    World& world() { return *session.doc.world; }
    // Client point of a view cell's middle.
    static int cx(int column) { return 40 * column + 20; }
    // Cells are 40 pixels square, and the map view starts 20 pixels down, under the mode bar; cx
    // has no such offset. For example, cx(2) is 100 and cy(3) is 160.
    static int cy(int row) { return 20 + 40 * row + 20; }

    test::EditorHost host;
    MapSession session{host};
    test::RecordingWindows windows;
    Editor editor{session, windows};
    PartSelection selection;
    // Declared last, so the editor and selection it takes already exist when it is built.
    MapMouse mouse{editor, selection};
};

// Each mode has its own span of x on the bar, with gaps between spans: 97 to 159 is
// PlaceBackground, 160 is a gap, and 373 to 435 is DeleteObject.
TEST_F(MapMouseEditing, ModeBarPressChoosesByLabelSpan) {
    const std::pair<int, std::optional<EditMode>> cases[] = {
        {96, std::nullopt}, {97, EditMode::PlaceBackground}, {159, EditMode::PlaceBackground}, {160, std::nullopt},
        {166, EditMode::PlaceObject}, {235, EditMode::EditBackground}, {366, EditMode::EditObject},
        {373, EditMode::DeleteObject}, {435, EditMode::DeleteObject}, {436, std::nullopt},
    };
    for (auto [x, mode] : cases) EXPECT_EQ(modeBarModeAt(x), mode) << x;

    // y 19 is still on the mode bar, because the map starts at 20. The press picks EditObject, and
    // the menu checks follow the new mode.
    mouse.leftPress(310, 19);
    EXPECT_EQ(editor.state.mode, EditMode::EditObject);
    EXPECT_TRUE(windows.checkedItems[command::kModeEditObject]);
    EXPECT_FALSE(windows.checkedItems[command::kModePlaceBackground]);
    mouse.leftPress(160, 5);  // a gap: no change, the bar is still redrawn
    EXPECT_EQ(editor.state.mode, EditMode::EditObject);
    EXPECT_EQ(host.repaints[View::ModeBar], 2);
    // Presses on the mode bar redraw it but take no undo snapshot.
    EXPECT_EQ(host.undoSnapshots, 0);
}

TEST_F(MapMouseEditing, PlaceBackgroundAtPressUsesTheViewOrigin) {
    editor.state.viewColumn = 100;
    editor.state.viewRow = 200;
    selection.backgroundPart = 7;
    // Column 45 / 40 = 1 and row (65 - 20) / 40 = 1. Adding the view origin (100, 200) gives cell
    // [201][101]. The press places the part, marks the world unsaved and takes one undo snapshot.
    mouse.leftPress(45, 65);
    EXPECT_EQ(world().backgroundLayer[201][101], 7);
    EXPECT_TRUE(session.doc.unsavedChanges);
    EXPECT_EQ(host.undoSnapshots, 1);
    mouse.leftPress(0, 20);  // y 20 is the map view's row 0
    EXPECT_EQ(world().backgroundLayer[200][100], 7);
}

// Press at cell (2, 3) and drag through (4, 2) to (5, 1). On release the rectangle from columns 2
// to 5 and rows 1 to 3 is filled, whichever direction the drag took: 4 × 3 = 12 cells.
TEST_F(MapMouseEditing, DragFillsTheRectangleOnRelease) {
    editor.state.mode = EditMode::PlaceObject;
    selection.objectPart = 9;
    mouse.move(cx(2), cy(3));
    mouse.leftPress(cx(2), cy(3));
    mouse.move(cx(4), cy(2));
    mouse.move(cx(5), cy(1));
    EXPECT_EQ(world().objectLayer[1][5], 0);  // nothing but the pressed cell before the release
    mouse.leftRelease();
    int filled = 0;
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x) {
            const bool inside = x >= 2 && x <= 5 && y >= 1 && y <= 3;
            EXPECT_EQ(world().objectLayer[y][x], inside ? 9 : 0) << x << "," << y;
            filled += inside;
        }
    EXPECT_EQ(filled, 12);
    EXPECT_FALSE(mouse.pointer().dragging);
}

// Two moves inside cell (1, 1) give only one repaint. Only a move into cell (2, 1) repaints again.
TEST_F(MapMouseEditing, DragRedrawsOnlyWhenThePointerChangesCell) {
    mouse.leftPress(cx(1), cy(1));
    const int afterPress = host.repaints[View::MainWindow];
    mouse.move(cx(1) + 5, cy(1));
    mouse.move(cx(1) + 6, cy(1));
    EXPECT_EQ(host.repaints[View::MainWindow], afterPress + 1);  // the first move compares with (0, 0)
    mouse.move(cx(2), cy(1));
    EXPECT_EQ(host.repaints[View::MainWindow], afterPress + 2);
    EXPECT_EQ(host.repaints[View::ModeBar], 3);
}

// The test clears the pressed cell after the press. The release does not write the part again; it
// only repaints once to remove the drag frame.
TEST_F(MapMouseEditing, ReleaseOnThePressedCellChangesNothingMoreAndTakesTheDragFrameAway) {
    selection.backgroundPart = 3;
    mouse.leftPress(cx(4), cy(4));
    const int repaints = host.repaints[View::MainWindow];
    world().backgroundLayer[4][4] = 0;
    mouse.leftRelease();
    EXPECT_EQ(world().backgroundLayer[4][4], 0);
    EXPECT_FALSE(mouse.pointer().dragging);
    EXPECT_EQ(host.repaints[View::MainWindow], repaints + 1);
}

// Deleting on an empty cell leaves the world saved. The world becomes unsaved only when a part is
// actually removed, whether by a click or by a drag from (1, 1) to (3, 2) that covers [2][3].
TEST_F(MapMouseEditing, DeletingMarksTheWorldUnsaved) {
    editor.state.mode = EditMode::DeleteObject;
    mouse.leftPress(cx(0), cy(0));  // an empty cell: nothing deleted, nothing to save
    mouse.leftRelease();
    EXPECT_FALSE(session.doc.unsavedChanges);

    world().objectLayer[0][0] = 4;
    mouse.leftPress(cx(0), cy(0));
    mouse.leftRelease();
    EXPECT_EQ(world().objectLayer[0][0], 0);
    EXPECT_TRUE(session.doc.unsavedChanges);

    session.doc.unsavedChanges = false;
    world().objectLayer[2][3] = 5;
    mouse.leftPress(cx(1), cy(1));
    mouse.move(cx(3), cy(2));
    mouse.leftRelease();
    EXPECT_EQ(world().objectLayer[2][3], 0);
    EXPECT_TRUE(session.doc.unsavedChanges);
}

// The fill uses the mode in force at release, not at press. It marks the world unsaved even though
// the press itself changed nothing.
TEST_F(MapMouseEditing, FillInAModeChosenDuringTheDragMarksTheWorldUnsaved) {
    // Pressed in delete mode on an empty cell (nothing to save yet), released after F1 or F2.
    for (EditMode atRelease : {EditMode::PlaceBackground, EditMode::PlaceObject}) {
        session.doc.unsavedChanges = false;
        selection.backgroundPart = selection.objectPart = 6;
        editor.state.mode = EditMode::DeleteObject;
        mouse.leftPress(cx(7), cy(7));
        mouse.move(cx(8), cy(8));
        editor.setEditMode(atRelease);
        mouse.leftRelease();
        const Layer& layer = atRelease == EditMode::PlaceObject ? world().objectLayer : world().backgroundLayer;
        EXPECT_EQ(layer[8][8], 6);
        EXPECT_TRUE(session.doc.unsavedChanges) << static_cast<int>(atRelease);
    }
}

// In an edit mode, a click opens the editor of the part in that cell. On a cell with no object it
// opens nothing, but sets objectPart to 0. The previous editor is closed before each one opens,
// giving 2 closes. Nothing is marked unsaved.
TEST_F(MapMouseEditing, EditAtClickOpensTheEditorOfTheCellsPart) {
    world().backgroundLayer[0][1] = 6;
    world().objectLayer[0][1] = 8;
    editor.state.mode = EditMode::EditBackground;
    mouse.leftPress(cx(1), cy(0));
    editor.state.mode = EditMode::EditObject;
    mouse.leftPress(cx(1), cy(0));
    mouse.leftPress(cx(2), cy(0));  // no object: no editor, and the selection becomes 0
    EXPECT_EQ(host.openedEditors, (Editors{{PartFamily::Background, 6}, {PartFamily::Object, 8}}));
    EXPECT_EQ(selection.backgroundPart, 6);
    EXPECT_EQ(selection.objectPart, 0);
    EXPECT_EQ(host.editorCloses, 2);
    EXPECT_EQ(host.undoSnapshots, 3 + 2);  // one per press, one before each editor
    EXPECT_FALSE(mouse.pointer().dragging);
    EXPECT_FALSE(session.doc.unsavedChanges);
}

// A right press during a left drag ends the drag, so the release at (8, 8) fills nothing. The
// right press picks both parts at (1, 1): background 7 and object 0. Here it opens the background
// editor and switches to PlaceBackground.
TEST_F(MapMouseEditing, RightButtonPicksBothPartsAndEndsADragUnfilled) {
    world().backgroundLayer[1][1] = 7;
    mouse.leftPress(cx(5), cy(5));
    mouse.move(cx(8), cy(8));
    mouse.rightPress(cx(1), cy(1));
    mouse.leftRelease();
    EXPECT_EQ(world().backgroundLayer[8][8], 0);
    EXPECT_EQ(selection.backgroundPart, 7);
    EXPECT_EQ(selection.objectPart, 0);
    EXPECT_EQ(host.openedEditors, (Editors{{PartFamily::Background, 7}}));
    EXPECT_EQ(editor.state.mode, EditMode::PlaceBackground);

    world().objectLayer[1][2] = 12;
    editor.state.mode = EditMode::DeleteObject;
    // Here the cell has object 12, so the object editor opens and the mode becomes PlaceObject.
    // The QuickView is repainted once per pick.
    mouse.rightPress(cx(2), cy(1));
    EXPECT_EQ(host.openedEditors.back(), std::make_pair(PartFamily::Object, 12));
    EXPECT_EQ(editor.state.mode, EditMode::PlaceObject);
    EXPECT_TRUE(windows.checkedItems[command::kModePlaceObject]);
    EXPECT_EQ(host.repaints[View::QuickView], 2);

    mouse.rightPress(cx(2), 10);  // on the mode bar: nothing
    EXPECT_EQ(host.openedEditors.size(), 2u);
}

// The view is 11 by 11 cells, so cell indexes are clamped to 0..10. The pointer is clamped to 439,
// the last pixel of 11 × 40.
TEST_F(MapMouseEditing, PointerOutsideTheViewCountsAsTheNearestCell) {
    EXPECT_EQ(viewCellAt(-5, -19), (ViewCell{0, 0}));
    EXPECT_EQ(viewCellAt(500, 900), (ViewCell{10, 10}));
    selection.backgroundPart = 2;
    mouse.leftPress(cx(9), cy(9));
    mouse.move(600, 700);  // the window reports points outside while the button is held
    EXPECT_EQ(mouse.pointer().x, 439);
    EXPECT_EQ(mouse.pointer().y, 439);
    mouse.leftRelease();
    // The fill covers (9, 9) to the clamped (10, 10), and stops before column and row 11.
    EXPECT_EQ(world().backgroundLayer[10][10], 2);
    EXPECT_EQ(world().backgroundLayer[11][11], 0);
}

// With the view origin at (100, 200), the areas are the pressed cell (101, 202), then the dragged
// rectangle with columns 101 to 104 and rows 200 to 202, then the deleted cell (110, 210). The
// edit press adds no area.
TEST_F(MapMouseEditing, EditsTellTheMapCellsTheyChanged) {
    const std::uint64_t revision = session.doc.revision;
    editor.state.viewColumn = 100;
    editor.state.viewRow = 200;
    editor.state.mode = EditMode::PlaceObject;
    mouse.leftPress(cx(1), cy(2));
    mouse.move(cx(4), cy(0));
    mouse.leftRelease();
    editor.state.mode = EditMode::EditObject;  // opens an editor, changes no cell
    mouse.leftPress(cx(3), cy(3));
    editor.state.mode = EditMode::DeleteObject;
    mouse.leftPress(cx(10), cy(10));
    mouse.leftRelease();
    EXPECT_EQ(host.changedAreas, (std::vector<CellArea>{{101, 202, 101, 202}, {101, 200, 104, 202}, {110, 210, 110, 210}}));
    // No edit moved the revision without telling its cells: the overview redraws them alone.
    EXPECT_LE(session.doc.revision - revision, host.changedAreas.size());
}

// Both a left press on the mode bar (y 5) and a right press in the view clear an outlined cell.
TEST_F(MapMouseEditing, AnyPressEndsTheOutlineOfACell) {
    for (bool right : {false, true}) {
        editor.state.outlinedCell = MapCell{4, 4};
        if (right) mouse.rightPress(cx(0), cy(0));
        else mouse.leftPress(cx(0), 5);  // also on the mode bar
        EXPECT_FALSE(editor.state.outlinedCell) << right;
    }
}

}  // namespace
}  // namespace zeb
