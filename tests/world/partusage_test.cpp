// The part-usage index and replacePart.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <tuple>
#include <vector>

#include "parts/fields.h"
#include "support/smallworld.h"
#include "world/partreplace.h"
#include "world/partusage.h"

namespace zeb::world {
namespace {

namespace ok = parts::objectKind;
namespace bk = parts::backgroundKind;

// Expands each run into its cells x, x+1, ..., x+length-1 on row y, in the index's order, so tests
// check that order too.
std::vector<std::pair<int, int>> cellsOf(const PartUsageIndex& index, PartFamily layer, int part) {
    std::vector<std::pair<int, int>> out;
    for (const CellRun& run : index.runs(layer, part))
        for (int x = run.x; x < run.x + run.length; ++x) out.emplace_back(x, run.y);
    return out;
}

// r.part is the record holding the reference, not the part it names; the named part is the lookup
// key.
std::vector<std::pair<int, int>> namers(const PartUsageIndex& index, PartFamily table, int part) {
    std::vector<std::pair<int, int>> out;  // (record, slot); the table is told by the test
    for (const PartReference& r : index.references(table, part)) out.emplace_back(r.part, r.slot);
    return out;
}

TEST(PartUsageIndex, CellsComeRowByRowFromTheirOwnLayerWithinTheMap) {
    test::SmallWorld s;
    // Layers are indexed [y][x], so this is cell 7,3; the expected list reads 2,1 then 9,1 then
    // 7,3, row by row and left to right, whatever order the cells were set in.
    s.w.objectLayer[3][7] = 5;
    s.w.objectLayer[1][9] = 5;
    s.w.objectLayer[1][2] = 5;
    s.w.backgroundLayer[0][0] = 5;
    s.w.objectLayer[25][25] = 5;  // outside the 20-cell map
    PartUsageIndex index(s.w);
    EXPECT_EQ(cellsOf(index, PartFamily::Object, 5), (std::vector<std::pair<int, int>>{{2, 1}, {9, 1}, {7, 3}}));
    EXPECT_EQ(cellsOf(index, PartFamily::Background, 5), (std::vector<std::pair<int, int>>{{0, 0}}));
    // 400 cells minus the three object cells of part 5 leaves 397 for part 0.
    EXPECT_EQ(index.cellCount(PartFamily::Object, 0), 20u * 20u - 3u) << "cells without an object are part 0";
    // Numbers outside the table, 4000 or -1, and an index built without a world give an empty
    // result.
    EXPECT_TRUE(index.runs(PartFamily::Object, 4000).empty());
    EXPECT_TRUE(index.runs(PartFamily::Object, -1).empty());
    EXPECT_TRUE(PartUsageIndex().runs(PartFamily::Object, 5).empty());
}

TEST(PartUsageIndex, RunsAreTheLongestStretchesWithinARow) {
    test::SmallWorld s;
    // Expected: x 3..19 on row 4 gives 3,4,17; x 0..4 on row 5 gives 0,5,5; the gap at x 5 starts
    // a new run 6,5,1; x 20 adds nothing. 17+5+1 = 23 cells.
    for (int x = 3; x < 20; ++x) s.w.backgroundLayer[4][x] = 2;  // to the row's end
    for (int x = 0; x < 5; ++x) s.w.backgroundLayer[5][x] = 2;   // the next row: a run of its own
    s.w.backgroundLayer[5][6] = 2;
    s.w.backgroundLayer[5][20] = 2;  // outside the map: not part of the run before it
    PartUsageIndex index(s.w);
    std::vector<std::tuple<int, int, int>> runs;
    for (const CellRun& r : index.runs(PartFamily::Background, 2)) runs.emplace_back(r.x, r.y, r.length);
    EXPECT_EQ(runs, (std::vector<std::tuple<int, int, int>>{{3, 4, 17}, {0, 5, 5}, {6, 5, 1}}));
    EXPECT_EQ(index.cellCount(PartFamily::Background, 2), 23u);
    // Row 0 holds no background part 2, so part 0's first run spans the full 20-cell width.
    EXPECT_EQ(index.runs(PartFamily::Background, 0).front().length, 20);
}

TEST(PartUsageIndex, ReferencesFollowTheKindsFieldsAndAppearingTables) {
    test::SmallWorld s;
    s.object(9, ok::kItem);
    s.object(1, ok::kSeller)[parts::partSlot::kItemNumber] = 9;
    s.object(2, ok::kDoor)[parts::partSlot::kItemNumber] = 9;
    s.object(3, ok::kMonster)[parts::partSlot::kItemNumber] = 9;
    s.object(4, ok::kBuyer)[parts::partSlot::kItemNumber] = 9;
    s.object(5, ok::kMessage)[parts::partSlot::kItemNumber] = 9;
    s.background(1, bk::kRoad)[parts::partSlot::kItemNumber] = 9;
    s.background(2, bk::kItemBranch)[parts::partSlot::kItemNumber] = 9;
    PartRecord& random = s.object(6, ok::kRandomChoice);
    random[10] = 9;
    random[19] = 9;
    test::SmallWorld::appear(random, 0, 9, 1, 1);  // a random choice keeps no appearing table
    PartRecord& talker = s.object(7, ok::kMessage);
    test::SmallWorld::appear(talker, 2, 9, 10001, 9999);
    test::SmallWorld::appear(talker, 3, 9, 1, 1, 1);  // layer flag: background part 9
    test::SmallWorld::appear(talker, 4, 0, 5, 5);     // the eraser: not indexed
    s.object(8, ok::kStatusChange)[parts::partSlot::kItemNumber] = 9;  // no item field for this kind
    PartRecord& unused = s.w.objectParts[10];  // a record not in use names nothing
    unused[slot::kKind] = ok::kSeller;
    unused[parts::partSlot::kItemNumber] = 9;
    PartRecord& gate = s.background(3, bk::kJumpGate);
    test::SmallWorld::appear(gate, 0, 9, 0, 0, 1);

    // The slots show where each reference is read: the item number is slot 14, the random choice
    // uses its slots 10 and 19, and appearing entry i names its part in slot 20+4i, so index 2 is
    // slot 28, index 3 slot 32, index 0 slot 20. The layer flag on the talker's index 3 and on the
    // gate's entry puts those under background part 9; index 4 names part 0, which is never
    // indexed.
    PartUsageIndex index(s.w);
    // Object records first, then the road's and the item branch's item numbers (object parts too).
    std::vector<std::pair<int, int>> objectNamers{{1, 14}, {2, 14}, {3, 14}, {4, 14}, {5, 14}, {6, 10},
                                                  {6, 19}, {7, 28}, {1, 14}, {2, 14}};
    EXPECT_EQ(namers(index, PartFamily::Object, 9), objectNamers);
    auto refs = index.references(PartFamily::Object, 9);
    // table is the table of the record holding the reference: talker 7 is an object record and the
    // road a background record, though both name object part 9.
    EXPECT_EQ(refs[7].table, PartFamily::Object);
    EXPECT_EQ(refs[8].table, PartFamily::Background);
    EXPECT_EQ(refs[9].kind, ReferenceKind::ItemField);
    EXPECT_EQ(refs[0].kind, ReferenceKind::ItemField);
    EXPECT_EQ(refs[2].kind, ReferenceKind::PartField) << "a monster may leave any part";
    EXPECT_EQ(refs[5].kind, ReferenceKind::PartField);
    EXPECT_EQ(refs[7].kind, ReferenceKind::AppearingEntry);
    // Only the entries with the layer flag name background part 9: the talker's index 3 and the
    // jump gate's index 0.
    EXPECT_EQ(namers(index, PartFamily::Background, 9), (std::vector<std::pair<int, int>>{{7, 32}, {3, 20}}));
    EXPECT_EQ(index.references(PartFamily::Background, 9)[1].table, PartFamily::Background);
    EXPECT_TRUE(index.references(PartFamily::Object, 0).empty());
}

TEST(ReplacePart, ChangesCellsInTheRegionAndFieldsWhenAsked) {
    struct Case {
        const char* name;
        ReplaceRequest request;
        int cells, fields;
    };
    // Expected counts: region 0,0,5,5 takes 0,0 and 4,4; the INT_MAX region from 4,4 reaches the
    // map's end and takes 4,4, 19,19 and x 4..8 of row 10, 1+1+5 = 7; region 4,10,3,1 takes x 4..6
    // of row 10. The same part or part 4000 changes nothing, and fields change only when the
    // request asks.
    const Case cases[] = {
        {"whole layer", {PartFamily::Object, 9, 4}, 10, 0},
        {"with references", {PartFamily::Object, 9, 4, std::nullopt, true}, 10, 2},
        {"region", {PartFamily::Object, 9, 4, CellRegion{0, 0, 5, 5}, true}, 2, 2},
        {"region touching one cell", {PartFamily::Object, 9, 4, CellRegion{19, 19, 1, 1}}, 1, 0},
        {"region as far as an int goes", {PartFamily::Object, 9, 4, CellRegion{4, 4, INT_MAX, INT_MAX}}, 7, 0},
        {"region cutting a run", {PartFamily::Object, 9, 4, CellRegion{4, 10, 3, 1}}, 3, 0},
        {"other layer", {PartFamily::Background, 9, 4, std::nullopt, true}, 1, 1},
        {"same part", {PartFamily::Object, 9, 9, std::nullopt, true}, 0, 0},
        {"outside the table", {PartFamily::Object, 9, 4000, std::nullopt, true}, 0, 0},
        {"to the eraser", {PartFamily::Object, 9, 0}, 10, 0},
    };
    for (const Case& c : cases) {
        test::SmallWorld s;
        // Fixture: object part 9 on 0,0, 4,4, 19,19 and x 2..8 of row 10, ten cells; background
        // part 9 only on 2,2. The seller's item number and talker 2's entry name object part 9
        // (two fields); talker 3's flagged entry names background part 9 (one field).
        s.object(9, ok::kItem);
        s.object(1, ok::kSeller)[parts::partSlot::kItemNumber] = 9;
        test::SmallWorld::appear(s.object(2, ok::kMessage), 0, 9, 3, 3);
        test::SmallWorld::appear(s.object(3, ok::kMessage), 0, 9, 3, 3, 1);
        s.w.objectLayer[0][0] = s.w.objectLayer[4][4] = s.w.objectLayer[19][19] = 9;
        for (int x = 2; x <= 8; ++x) s.w.objectLayer[10][x] = 9;  // one run of seven
        s.w.backgroundLayer[2][2] = 9;
        // A snapshot of the world before replacing, so every cell and slot can be compared
        // afterwards.
        const auto saved = std::make_unique<World>(s.w);
        const World& before = *saved;

        PartUsageIndex index(s.w);
        ReplaceCount count = replacePart(s.w, index, c.request);
        EXPECT_EQ(count.cells, c.cells) << c.name;
        EXPECT_EQ(count.fields, c.fields) << c.name;

        // Every changed cell and slot went from `from` to `to` on the request's own layer and table.
        int cells = 0, fields = 0;
        // An independent count of what actually changed in both families, so replacePart's own
        // counts are checked against the world and any change on the other layer or table fails.
        for (PartFamily f : {PartFamily::Object, PartFamily::Background}) {
            const Layer& now = f == PartFamily::Object ? s.w.objectLayer : s.w.backgroundLayer;
            const Layer& was = f == PartFamily::Object ? before.objectLayer : before.backgroundLayer;
            for (int y = 0; y < kMaxMapSize; ++y)
                for (int x = 0; x < kMaxMapSize; ++x)
                    if (now[y][x] != was[y][x]) {
                        ++cells;
                        EXPECT_EQ(f, c.request.layer) << c.name;
                        EXPECT_EQ(was[y][x], c.request.from);
                        EXPECT_EQ(now[y][x], c.request.to);
                    }
            for (int n = 0; n < kMaxParts; ++n)
                for (int k = 0; k < kSlotCount; ++k)
                    if (parts::partTable(s.w, f)[n][k] != parts::partTable(before, f)[n][k]) {
                        ++fields;
                        EXPECT_EQ(parts::partTable(s.w, f)[n][k], c.request.to) << c.name;
                    }
        }
        EXPECT_EQ(cells, c.cells) << c.name;
        EXPECT_EQ(fields, c.fields) << c.name;
    }
}

}  // namespace
}  // namespace zeb::world
