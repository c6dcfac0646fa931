// The undo history on its own: steps between snapshot points, undo and redo, what a step holds.
#include "shell/history.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/recordinghost.h"

namespace zeb {
namespace {

// Fixture holding a History next to a session on the heap. Every History call is given the session
// again as an argument.
class HistoryTest : public ::testing::Test {
protected:
    // reset takes the session's state as built as the starting point, so the first checkpoint
    // compares against the empty world.
    HistoryTest() { history.reset(*session); }
    World& world() { return *session->doc.world; }
    // Layers are indexed row first, so cell(x, y) is objectLayer[y][x].
    std::int16_t& cell(int x, int y) { return world().objectLayer[y][x]; }

    test::RecordingHost host;
    std::unique_ptr<MapSession> session = std::make_unique<MapSession>(host);
    History history;
};

// Each loop takes a checkpoint and then changes a cell. This leaves the third change made after
// the last checkpoint.
TEST_F(HistoryTest, UndoGoesBackOneSnapshotPointAtATimeAndRedoForward) {
    // Three presses, as the map view makes them: each takes the snapshot point, then changes a cell.
    for (int i = 1; i <= 3; ++i) {
        history.checkpoint(*session);
        cell(i, i) = static_cast<std::int16_t>(i);
    }
    // Undo first turns the changes made since the last checkpoint into a step. The third change is
    // therefore undone first, while the second change is still in place.
    ASSERT_TRUE(history.undo(*session));  // the changes since the last point first
    EXPECT_EQ(cell(3, 3), 0);
    EXPECT_EQ(cell(2, 2), 2);
    ASSERT_TRUE(history.undo(*session));
    EXPECT_EQ(cell(2, 2), 0);
    EXPECT_EQ(cell(1, 1), 1);
    ASSERT_TRUE(history.undo(*session));
    EXPECT_EQ(cell(1, 1), 0);
    EXPECT_FALSE(history.undo(*session)) << "nothing older";

    // Two redos replay the first and second steps in order. The third step stays undone.
    ASSERT_TRUE(history.redo(*session));
    ASSERT_TRUE(history.redo(*session));
    EXPECT_EQ(cell(1, 1), 1);
    EXPECT_EQ(cell(2, 2), 2);
    EXPECT_EQ(cell(3, 3), 0);

    // This edit is made with no checkpoint; redo finds it by comparing the world with the last
    // snapshot.
    cell(9, 9) = 9;  // a new edit
    EXPECT_FALSE(history.redo(*session)) << "a new edit drops what could be redone";
    EXPECT_EQ(cell(3, 3), 0);
    EXPECT_EQ(cell(9, 9), 9);
    // The new edit is undone as a step of its own. The second step's cell is still in place.
    ASSERT_TRUE(history.undo(*session));
    EXPECT_EQ(cell(9, 9), 0);
    EXPECT_EQ(cell(2, 2), 2);
}

// Four checkpoints around a single change make only one step. Checkpoints that find no difference
// add nothing, so the first undo already changes the world.
TEST_F(HistoryTest, SnapshotPointsWithoutChangesAreNoSteps) {
    history.checkpoint(*session);
    cell(4, 4) = 4;
    history.checkpoint(*session);
    history.checkpoint(*session);  // a click that opened an editor, then nothing
    history.checkpoint(*session);
    EXPECT_EQ(history.undoSteps(), 1u);
    ASSERT_TRUE(history.undo(*session));
    EXPECT_EQ(cell(4, 4), 0) << "the first undo already shows a change";
}

// The map size is 101, and reset is called again so the snapshot starts from that size. Then every
// kind of data is changed before a single checkpoint.
TEST_F(HistoryTest, StepsHoldRecordsTextsSettingsAndCellsBeyondTheMapsEdge) {
    World& w = world();
    w.mapSize = 101;
    history.reset(*session);
    // The whole last record is copied so the test can compare all of its slots after undo and
    // redo.
    const PartRecord recordBefore = w.objectParts[3999];

    // Column 500 lies outside a 101-cell map, but the step still records it.
    w.backgroundLayer[0][500] = 3;  // beyond the edge, as Paste screen can reach after a smaller map
    w.objectParts[3999][7] = 40;
    setText(w.messages[4999], "new text");
    setText(w.systemTexts[2], "system");
    setText(w.gifImageName, "other.gif");
    w.mapSize = 151;
    session->doc.objectCapacity = 250;
    history.checkpoint(*session);

    const PartRecord recordAfter = w.objectParts[3999];
    ASSERT_TRUE(history.undo(*session));
    EXPECT_EQ(w.backgroundLayer[0][500], 0);
    EXPECT_EQ(w.objectParts[3999], recordBefore);
    EXPECT_EQ(textOf(w.messages[4999]), "");
    EXPECT_EQ(textOf(w.systemTexts[2]), "");
    EXPECT_EQ(textOf(w.gifImageName), "");
    EXPECT_EQ(w.mapSize, 101);
    // 200 is the object capacity the session started with.
    EXPECT_EQ(session->doc.objectCapacity, 200);

    // Redo reports which kinds of data the step touched. Every flag is set except file, because
    // this step came from a plain checkpoint.
    const auto effect = history.redo(*session);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->cells && effect->records && effect->texts && effect->settings);
    EXPECT_TRUE(effect->pictureNames && effect->mapSize && effect->capacities);
    EXPECT_FALSE(effect->file);
    EXPECT_EQ(w.backgroundLayer[0][500], 3);
    EXPECT_EQ(w.objectParts[3999], recordAfter);
    EXPECT_EQ(textOf(w.messages[4999]), "new text");
    EXPECT_EQ(textOf(w.systemTexts[2]), "system");
    EXPECT_EQ(w.mapSize, 151);
    EXPECT_EQ(session->doc.objectCapacity, 250);
}

// Save As changes the file name without making a step. An undo after it leaves b.dat in place, so
// Save keeps writing to b.dat.
TEST_F(HistoryTest, OnlyAReplacingStepTakesTheFileBack) {
    session->folder = "maps";
    setText(session->doc.mapFileName, "a.dat");
    history.reset(*session);
    // Identity of maps/a.dat. The final check uses it to confirm that redo does not fall back to
    // the first file.
    const MapFileIdentity a = MapFileIdentity::of(*session);

    setText(session->doc.mapFileName, "b.dat");  // Save as: no step of its own
    cell(1, 1) = 1;
    history.checkpoint(*session);
    ASSERT_TRUE(history.undo(*session));
    EXPECT_EQ(textOf(session->doc.mapFileName), "b.dat") << "undoing an edit never moves where Save writes";

    const MapFileIdentity b = MapFileIdentity::of(*session);
    session->folder = "other";
    setText(session->doc.mapFileName, "c.dat");
    session->fileDetached = true;  // opened without its PIN
    cell(2, 2) = 2;
    // The identity from before the replace is passed in. Undo restores that identity, and redo
    // brings back c.dat, the "other" folder and the detached flag.
    history.checkpointReplacing(*session, b);
    const auto effect = history.undo(*session);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->file);
    EXPECT_EQ(MapFileIdentity::of(*session), b);
    EXPECT_EQ(cell(2, 2), 0);
    ASSERT_TRUE(history.redo(*session));
    EXPECT_EQ(textOf(session->doc.mapFileName), "c.dat");
    EXPECT_EQ(session->folder, "other");
    EXPECT_TRUE(session->fileDetached);
    EXPECT_NE(MapFileIdentity::of(*session), a);
}

// Step i writes the value i + 1 into column i. The history keeps kMaxSteps steps. After undoing
// all of them, the 20 oldest writes remain, so column 19 holds 20 and column 20 is back to 0.
TEST_F(HistoryTest, KeepsAtLeastAHundredStepsAndDropsTheOldestBeyondItsLimit) {
    const int steps = static_cast<int>(History::kMaxSteps) + 20;
    for (int i = 0; i < steps; ++i) {
        cell(i % kMaxMapSize, 0) = static_cast<std::int16_t>(i + 1);
        history.checkpoint(*session);
    }
    EXPECT_EQ(history.undoSteps(), History::kMaxSteps);
    // 1 << 20 is 1 MiB. This stays the bound for all the one-cell steps kept together.
    EXPECT_LT(history.stepBytes(), std::size_t{1} << 20) << "one-cell steps stay small";
    int undone = 0;
    while (history.undo(*session)) ++undone;
    EXPECT_EQ(undone, static_cast<int>(History::kMaxSteps));
    EXPECT_EQ(cell(19, 0), 20) << "the 20 oldest steps were dropped";
    EXPECT_EQ(cell(20, 0), 0);
}

// Every cell, record and text in use, and no two neighbouring cells alike: nothing of it packs.
void fillCompletely(World& w) {
    // The map uses its full size, so every row and column counts.
    w.mapSize = kMaxMapSize;
    for (int y = 0; y < kMaxMapSize; ++y)
        for (int x = 0; x < kMaxMapSize; ++x) {
            // Values run from 1 to 3999. Horizontal neighbours differ by 7 and vertical ones by 1,
            // modulo 3999. For example, (0, 0) gives 1 and (1, 0) gives 8.
            w.backgroundLayer[y][x] = static_cast<std::int16_t>(1 + (7 * x + y) % 3999);
            // Neighbours differ by 13 across and by 3 down, so no two neighbouring object cells
            // match either.
            w.objectLayer[y][x] = static_cast<std::int16_t>(1 + (13 * x + 3 * y) % 3999);
        }
    for (int n = 0; n < kMaxParts; ++n)
        for (int s = 0; s < kSlotCount; ++s) w.objectParts[n][s] = w.backgroundParts[n][s] = n + s + 1;
    // Each text is one character short of kMessageBytes.
    const std::string longest(kMessageBytes - 1, 'a');
    for (auto& m : w.messages) setText(m, longest);
    for (auto& m : w.systemTexts) setText(m, longest);
}

// Undoing the open of an empty world over a full one needs the largest step. Its size must stay
// within kLargestStepBytes, and kKeptSteps steps of that size must fit in kMaxStepBytes.
TEST_F(HistoryTest, AWholeWorldReplacedHoldsWhatDiffersAndAHundredOfTheLargestFit) {
    fillCompletely(world());
    history.reset(*session);
    // reset empties the world while the file identity stays the same, so only world contents
    // differ.
    world().reset();  // an empty world opened over it
    history.checkpointReplacing(*session, MapFileIdentity::of(*session));
    const std::size_t largest = history.stepBytes();
    EXPECT_LE(largest, History::kLargestStepBytes);
    EXPECT_GE(History::kMaxStepBytes / largest, History::kKeptSteps) << "a hundred such steps are kept";

    ASSERT_TRUE(history.undo(*session));
    // 13 × 999 + 3 × 1000 = 15987. 15987 mod 3999 is 3990, so the cell is restored to 3991.
    EXPECT_EQ(world().objectLayer[1000][999], 1 + (13 * 999 + 3 * 1000) % 3999);
    EXPECT_EQ(world().objectParts[3999][59], 3999 + 59 + 1);
    // After the undo, the step that can be redone holds the empty world, which stays under 1 MiB.
    EXPECT_LT(history.stepBytes(), std::size_t{1} << 20) << "the empty world it can redo: rows of zeros, records not in use";
    ASSERT_TRUE(history.redo(*session));
    EXPECT_EQ(world().objectLayer[1000][999], 0);
    EXPECT_EQ(world().objectParts[3999][59], 0);
}

// Row 0 is two runs, 3 up to column 499 and 4 from column 500. Row 1 counts up with no repeats.
// All other rows are already 0, so only these two rows differ after the layers are cleared.
TEST_F(HistoryTest, RowsOfOnePartAreKeptAsRunsAndComeBackCellForCell) {
    for (int x = 0; x < kMaxMapSize; ++x) {
        world().backgroundLayer[0][x] = static_cast<std::int16_t>(x < 500 ? 3 : 4);
        world().backgroundLayer[1][x] = static_cast<std::int16_t>(x);  // no runs: kept cell by cell
    }
    history.reset(*session);
    world().clearLayers();
    history.checkpoint(*session);
    // 8 << 10 is 8 KiB.
    EXPECT_LT(history.stepBytes(), std::size_t{8} << 10) << "two runs, and one row as it is";
    ASSERT_TRUE(history.undo(*session));
    // The columns checked sit on both sides of the boundary between the two runs, at 499 and 500.
    for (int x : {0, 499, 500, 1000}) {
        EXPECT_EQ(world().backgroundLayer[0][x], x < 500 ? 3 : 4) << x;
        EXPECT_EQ(world().backgroundLayer[1][x], x) << x;
    }
}

// Values that a save recomputes after its own checkpoint are folded into the previous step by
// adoptRecomputed, so the step count stays at 1.
TEST_F(HistoryTest, WhatASaveRecomputesGoesWithTheStepBeforeIt) {
    history.checkpoint(*session);
    cell(1, 1) = 1;
    history.checkpoint(*session);  // the save's own snapshot point
    world().messageCount = 7;      // what the save recomputed
    history.adoptRecomputed(*session);
    EXPECT_EQ(history.undoSteps(), 1u);
    ASSERT_TRUE(history.undo(*session));
    EXPECT_EQ(cell(1, 1), 0);
    EXPECT_EQ(world().messageCount, 0);
    world().messageCount = 1;      // saved again
    // A second save after the undo must not clear redo. The redo then restores the step's recorded
    // 7, not the 1 written here.
    history.adoptRecomputed(*session);
    ASSERT_TRUE(history.redo(*session)) << "a save leaves what can be redone";
    EXPECT_EQ(cell(1, 1), 1);
    EXPECT_EQ(world().messageCount, 7);
}

}  // namespace
}  // namespace zeb
