// Undo and the private copy buffers, acting on a world held in memory.
#include "shell/editbuffers.h"

#include <gtest/gtest.h>

#include "document/cp932.h"
#include "support/shellhost.h"

namespace zeb {
namespace {

// Fixture running the edit buffers on a world held in memory, with the selected part of each
// family chosen by the test through the selected map.
class EditBuffersTest : public ::testing::Test {
protected:
    // The callback reads selected at the moment it is called, so a change to selected in a test
    // affects the next copy or paste.
    EditBuffersTest() : session(host), buffers(session, state, [this](PartFamily p) { return selected[p]; }) {}

    World& world() { return *session.doc.world; }
    // What a press in the map view does in place object mode.
    void placeObject(int x, int y, int part) {
        // The snapshot comes before the change, so undo brings back the layer as it was before the
        // placing.
        buffers.takeSnapshot();
        world().objectLayer[y][x] = static_cast<std::int16_t>(part);
    }
    void giveMessage(PartRecord& record, int number, const char* text) {
        record[slot::kMessage] = number;
        setText(world().messages[number], text);
    }

    test::ShellHost host;
    MapSession session;
    EditorState state;
    std::map<PartFamily, int> selected{{PartFamily::Object, 0}, {PartFamily::Background, 0}};
    // Declared after the members it refers to, because members are built in declaration order and
    // those must exist first.
    EditBuffers buffers;
};

// Undo and redo each close the open editors, redraw the views and mark the world changed. A redo
// with nothing to redo leaves the flag alone.
TEST_F(EditBuffersTest, UndoTakesBackTheLastChangeFirstThenOlderOnesAndRedoReturns) {
    placeObject(1, 1, 5);
    placeObject(2, 2, 6);
    session.doc.unsavedChanges = false;
    buffers.undo();
    EXPECT_EQ(world().objectLayer[1][1], 5);
    EXPECT_EQ(world().objectLayer[2][2], 0);
    EXPECT_TRUE(session.doc.unsavedChanges);
    buffers.undo();
    EXPECT_EQ(world().objectLayer[1][1], 0);
    buffers.redo();
    buffers.redo();
    EXPECT_EQ(world().objectLayer[1][1], 5);
    EXPECT_EQ(world().objectLayer[2][2], 6);
    EXPECT_EQ(host.editorCloses, 4) << "each undo and redo closes the editors first";
    EXPECT_EQ(host.cgCloses, 4);
    EXPECT_GE(host.repaints[View::QuickView], 4);

    session.doc.unsavedChanges = false;
    buffers.redo();
    EXPECT_FALSE(session.doc.unsavedChanges) << "nothing left to redo changes nothing";
}

TEST_F(EditBuffersTest, PastedPartGetsItsOwnMessageNumber) {
    state.mode = EditMode::PlaceBackground;
    PartRecord& from = world().backgroundParts[3];
    // Slot 15 gets a marker value so the undo at the end can show that the paste is taken back.
    from = {3, 0, 0, 0, 0, 0, 80, 40};
    from[15] = 9;
    giveMessage(from, 10, "ABC");
    PartRecord& to = world().backgroundParts[4];
    giveMessage(to, 11, "old");

    selected[PartFamily::Background] = 3;
    buffers.copyPart();
    selected[PartFamily::Background] = 4;
    buffers.pastePart();

    PartRecord expected = from;
    // 10 stays with the original; 11 was let go by the overwritten record, so it is free again.
    expected[slot::kMessage] = 11;
    EXPECT_EQ(to, expected);
    EXPECT_EQ(textOf(world().messages[11]), "ABC");
    EXPECT_EQ(from[slot::kMessage], 10);
    EXPECT_EQ(textOf(world().messages[10]), "ABC");
    EXPECT_TRUE(session.doc.unsavedChanges);
    EXPECT_EQ(host.editorCloses, 1);

    buffers.undo();
    EXPECT_EQ(to[15], 0) << "the paste took a snapshot first";
}

// An open editor writes its changes before undo restores the snapshot. Paste takes its snapshot
// before the editor writes, so undo after a paste also removes what the editor wrote.
TEST_F(EditBuffersTest, OpenEditorAppliesBeforeUndoRestoresAndAfterPasteTakesItsSnapshot) {
    PartRecord& edited = world().objectParts[9];
    edited = {9, 0, 0, 4};
    buffers.takeSnapshot();  // as the editor opened on part 9
    host.editorApplies = [&] { edited[15] = 2; };
    buffers.undo();
    EXPECT_EQ(edited[15], 0) << "the editor applied first, then the snapshot came back over it";

    state.mode = EditMode::PlaceObject;
    selected[PartFamily::Object] = 3;
    buffers.copyPart();
    host.editorApplies = [&] { edited[15] = 5; };
    buffers.pastePart();
    EXPECT_EQ(edited[15], 5);
    host.editorApplies = nullptr;
    buffers.undo();
    EXPECT_EQ(edited[15], 0) << "the paste's snapshot was taken before the editor applied";
}

// Each family has its own clipboard, and Copy fills it only in that family's place mode.
TEST_F(EditBuffersTest, PartClipboardsBelongToTheirTablesAndModes) {
    world().objectParts[7] = {7, 0, 0, 4};
    selected[PartFamily::Object] = 7;
    selected[PartFamily::Background] = 7;

    state.mode = EditMode::EditObject;
    buffers.copyPart();
    EXPECT_EQ(buffers.partClipboard(PartFamily::Object).record, PartRecord{}) << "nothing is copied outside the place modes";
    buffers.pastePart();
    EXPECT_TRUE(session.doc.unsavedChanges) << "yet Paste still closes the editors and marks the world";
    EXPECT_EQ(host.editorCloses, 1);
    EXPECT_EQ(world().objectParts[7][3], 4);

    state.mode = EditMode::PlaceObject;
    buffers.copyPart();
    state.mode = EditMode::PlaceBackground;
    buffers.pastePart();
    EXPECT_EQ(world().backgroundParts[7], PartRecord{}) << "the background clipboard was never filled";
}

// The screen copy takes the view-sized square at the origin. The paste writes it at the view's
// column and row, and undo brings back the cells it covered.
TEST_F(EditBuffersTest, PasteScreenWritesAtTheViewOriginAndMarksTheWorldUnsaved) {
    for (int r = 0; r < kViewCells; ++r)
        for (int c = 0; c < kViewCells; ++c) {
            world().backgroundLayer[r][c] = static_cast<std::int16_t>(100 * r + c);
            world().objectLayer[r][c] = static_cast<std::int16_t>(-(100 * r + c));
        }
    buffers.copyScreen();
    state.viewColumn = 20;
    state.viewRow = 30;
    world().objectLayer[35][25] = 77;
    buffers.pasteScreen();
    for (int r = 0; r < kViewCells; ++r)
        for (int c = 0; c < kViewCells; ++c) {
            ASSERT_EQ(world().backgroundLayer[30 + r][20 + c], 100 * r + c) << r << "," << c;
            ASSERT_EQ(world().objectLayer[30 + r][20 + c], -(100 * r + c)) << r << "," << c;
        }
    EXPECT_EQ(world().backgroundLayer[30][31], 0) << "column 31 is outside the view";
    EXPECT_TRUE(session.doc.unsavedChanges);

    buffers.undo();
    EXPECT_EQ(world().objectLayer[35][25], 77);
}

// Paste Screen reports its square, columns 30 to 40 and rows 40 to 50, together with one revision
// step. Undo moves the revision on without reporting any cells.
TEST_F(EditBuffersTest, UndoChangesTheWholeWorldPasteScreenOnlyTheViewsCells) {
    world().objectLayer[0][0] = 5;
    buffers.copyScreen();  // at the origin (0, 0): the paste below changes a cell
    state.viewColumn = 30;
    state.viewRow = 40;
    const std::uint64_t revision = session.doc.revision;
    buffers.pasteScreen();
    EXPECT_EQ(host.changedAreas, (std::vector<CellArea>{{30, 40, 40, 50}}));
    EXPECT_EQ(session.doc.revision, revision + 1);  // one edit, its cells told: the overview redraws them alone
    buffers.undo();
    // The revision moves on without word of cells: the overview draws the whole map anew.
    EXPECT_GT(session.doc.revision, revision + 1);
    EXPECT_EQ(host.changedAreas.size(), 1u);
}

}  // namespace
}  // namespace zeb
