// The reference check: one small world per rule, and the lines the command line prints for them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/cp932.h"
#include "parts/fields.h"
#include "support/smallworld.h"
#include "world/referencecheck.h"

namespace zeb::world {
namespace {

namespace ok = parts::objectKind;
namespace bk = parts::backgroundKind;
using parts::partSlot::kItemNumber;
using test::SmallWorld;

// A sound world: a road everywhere, a key item and the door it opens, each with its message.
void soundWorld(SmallWorld& s) {
    // Every cell is road part 1, which names message 12; item 1 names 10 and door 2 names 11, so
    // each message is named once and every part in use stands on a cell.
    s.w.playerStart = {1, 1};
    s.w.gameOver = {19, 19};
    s.background(1, bk::kRoad)[slot::kMessage] = 12;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) s.w.backgroundLayer[y][x] = 1;
    s.object(1, ok::kItem)[slot::kMessage] = 10;
    PartRecord& door = s.object(2, ok::kDoor);
    door[slot::kMessage] = 11;
    door[kItemNumber] = 1;
    // Entry index 0; X 10001 reads as offset +1, the same 10000+n rule by which the cases below
    // report 9999 as -1 and 10006 as +6.
    SmallWorld::appear(door, 0, 1, 10001, 9000);  // the key appears right of the door, on the P row
    s.w.objectLayer[5][5] = 1;
    s.w.objectLayer[5][6] = 2;
    setText(s.w.messages[10], "key");
    setText(s.w.messages[11], "locked");
    setText(s.w.messages[12], "road");
}

// Builds a fresh index from the world as it now is, so each case's changes are seen.
std::vector<std::string> checkLines(const World& w) {
    std::vector<std::string> lines;
    for (const Finding& f : checkReferences(w, PartUsageIndex(w))) lines.push_back(findingLine(f));
    return lines;
}

TEST(ReferenceCheck, SoundWorldHasNoFindings) {
    SmallWorld s;
    soundWorld(s);
    EXPECT_EQ(checkLines(s.w), std::vector<std::string>{});
}

TEST(ReferenceCheck, EachRuleNamesItsPlace) {
    struct Case {
        const char* name;
        std::function<void(SmallWorld&)> fault;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"cells showing an empty record",
         [](SmallWorld& s) {
             // Two cells of empty object part 7 give one line, placed at the first in row order,
             // 4,3, with the other counted; background part 3 gets a line of its own.
             s.w.objectLayer[3][4] = s.w.objectLayer[8][1] = 7;
             s.w.backgroundLayer[0][19] = 3;
         },
         {"4,3: error: shows object part 7, whose record is empty (and 1 more cell)",
          "19,0: error: shows background part 3, whose record is empty"}},
        {"a cell outside the table", [](SmallWorld& s) { s.w.objectLayer[2][3] = -4; },
         {"3,2: error: shows object part -4, outside the table's 0-3999"}},
        {"unknown kind",
         [](SmallWorld& s) {
             s.object(3, 7);
             s.w.objectLayer[0][0] = 3;
         },
         {"object part 3: warning: kind code 7 is no object kind"}},
        {"appearing entry naming an empty part",
         [](SmallWorld& s) { SmallWorld::appear(s.w.objectParts[2], 1, 8, 0, 0, 1); },
         {"object part 2: error: appearing entry 2 (slot 24) names background part 8, whose record is empty"}},
        {"appearing entry beyond the table",
         [](SmallWorld& s) { SmallWorld::appear(s.w.objectParts[2], 1, 4000, 0, 0); },
         {"object part 2: error: appearing entry 2 (slot 24) names object part 4000, outside the table's 0-3999"}},
        {"appearing X off the map, Y unreadable",
         [](SmallWorld& s) { SmallWorld::appear(s.w.objectParts[2], 9, 1, 20, 9500); },
         {"object part 2: error: appearing entry 10 X (slot 57) is 20, outside the 20-cell map",
          "object part 2: error: appearing entry 10 Y (slot 58) holds 9500, neither a cell nor an offset of -100 to "
          "+100 nor P"}},
        {"relative offset leading off the map from some cells",
         [](SmallWorld& s) {
             s.w.objectLayer[9][0] = s.w.objectLayer[12][1] = s.w.objectLayer[14][0] = 2;
             // Door 2 now stands on 6,5, 0,9, 1,12 and 0,14. X -1 leaves the map from x 0 at 0,9
             // and 0,14, reported at the first with one more; Y +6 leaves only from row 14 (14+6 =
             // 20), while 5+6, 9+6 and 12+6 stay inside.
             SmallWorld::appear(s.w.objectParts[2], 1, 1, 9999, 10006);
         },
         {"object part 2: error: appearing entry 2 X (slot 25) -1 leads off the map from 0,9 (and 1 more cell)",
          "object part 2: error: appearing entry 2 Y (slot 26) +6 leads off the map from 0,14"}},
        {"jump destinations",
         [](SmallWorld& s) {
             // Jump destinations come from slots 16 and 17 as a cell or an offset but not P; the
             // background gate on 19,7 with X +100 would reach 119.
             PartRecord& gate = s.object(3, ok::kJumpGate);
             gate[16] = 25;
             gate[17] = 9000;  // no P marker for a jump
             s.w.objectLayer[0][0] = 3;
             PartRecord& road = s.background(2, bk::kJumpGate);
             road[16] = 10100;
             road[17] = 3;
             s.w.backgroundLayer[7][19] = 2;
         },
         {"object part 3: error: jump destination X (slot 16) is 25, outside the 20-cell map",
          "object part 3: error: jump destination Y (slot 17) is 9000, outside the 20-cell map",
          "background part 2: error: jump destination X (slot 16) +100 leads off the map from 19,7"}},
        {"start and game over",
         [](SmallWorld& s) {
             s.w.playerStart = {20, 0};
             s.w.gameOver = {3, -1};
         },
         {"settings: error: the player start 20,0 is outside the 20-cell map",
          "settings: error: the game-over position 3,-1 is outside the 20-cell map"}},
        {"item-number and choice fields",
         [](SmallWorld& s) {
             // Choice n of a random choice sits in slot 9+n, so slot 13 is choice 4 and slot 19
             // choice 10. The item branch names item 1 and the monster names door 2, and neither
             // gives a finding.
             s.w.objectParts[2][kItemNumber] = 9;
             PartRecord& seller = s.object(3, ok::kSeller);
             seller[kItemNumber] = 2;
             PartRecord& random = s.object(4, ok::kRandomChoice);
             random[10] = 2;    // any part will do
             random[13] = 8;
             random[19] = 70000;
             s.background(2, bk::kItemBranch)[kItemNumber] = 1;
             s.object(5, ok::kMonster)[kItemNumber] = 2;  // what a monster leaves need not be an item
             s.object(6, ok::kMessage)[kItemNumber] = 4;
             // Placing these parts on cells keeps never-placed warnings out of this case's lines.
             s.w.objectLayer[0][0] = 3;
             s.w.objectLayer[0][2] = 5;
             s.w.objectLayer[0][3] = 6;
             s.w.objectLayer[0][1] = 4;
             s.w.backgroundLayer[0][0] = 2;
         },
         {"object part 2: error: item number (slot 14) names object part 9, whose record is empty",
          "object part 3: error: item number (slot 14) names object part 2, which is not an item (its kind is 扉)",
          "object part 4: error: choice 4 (slot 13) names object part 8, whose record is empty",
          "object part 4: error: choice 10 (slot 19) names object part 70000, outside the table's 0-3999",
          "object part 6: error: item number (slot 14) names object part 4, which is not an item (its kind is "
          "ランダム選択)"}},
        {"messages: empty, shared, reserved, unused",
         [](SmallWorld& s) {
             // Moving the door from message 11 to 13 gives two findings: 13 is empty, and 11 is
             // then named by nobody.
             s.w.objectParts[2][slot::kMessage] = 13;  // empty entry; 11 is then used by nobody
             PartRecord& talker = s.object(3, ok::kMessage);
             talker[slot::kMessage] = 10;
             s.object(4, ok::kMonster)[slot::kMessage] = 7;
             setText(s.w.messages[7], "system");
             s.object(5, ok::kNormal)[slot::kMessage] = 10;  // a kind without a message names nothing
             s.object(6, ok::kScoreDisplay)[slot::kMessage] = 5000;
             s.w.objectLayer[0][0] = 3;
             s.w.objectLayer[0][1] = 4;
             s.w.objectLayer[0][2] = 5;
             s.w.objectLayer[0][3] = 6;
         },
         {"object part 2: error: names message 13, which is empty",
          "object part 3: error: shares message 10 with object part 1; editing one changes the other",
          "object part 4: warning: names message 7, an entry below 10 that the editor never hands out to parts",
          "object part 6: error: names message 5000, outside the table's 0-4999",
          "message 11: warning: no part names it"}},
        {"URL gates",
         [](SmallWorld& s) {
             s.object(3, ok::kUrlGate);
             s.background(2, bk::kUrlGate)[slot::kMessage] = 20;
             // A URL gate's message holds a URL line and a target line joined by CR LF; with only
             // the target there is no URL. Part 3 names no message and gets the shorter line,
             // while part 4, with both lines, gets none.
             setText(s.w.messages[20], "\r\n_blank");
             s.object(4, ok::kUrlGate)[slot::kMessage] = 21;
             setText(s.w.messages[21], "http://example.org/\r\n_blank");
             s.w.objectLayer[0][0] = 3;
             s.w.objectLayer[0][1] = 4;
             s.w.backgroundLayer[0][0] = 2;
         },
         {"object part 3: error: URL gate without a URL",
          "background part 2: error: URL gate without a URL (message 20 holds only a target)"}},
        {"parts never placed and never named",
         [](SmallWorld& s) {
             // Setting a kind puts a record in use; each of these is neither on a cell nor named
             // by another part, except part 5, which the door's item number names.
             s.object(3, ok::kNormal);
             SmallWorld::appear(s.object(4, ok::kMessage), 0, 4, 1, 1);  // naming itself does not count
             s.object(5, ok::kItem);
             s.w.objectParts[2][kItemNumber] = 5;  // named, never placed: fine
             s.background(2, bk::kWall);
             s.w.objectParts[3000][slot::kKind] = ok::kItem;  // not in use: nothing to say
         },
         {"object part 3: warning: never placed and never named", "object part 4: warning: never placed and never named",
          "background part 2: warning: never placed and never named"}},
    };
    // Each case starts from a fresh sound world, so its lines are exactly the findings its own
    // fault adds.
    for (const Case& c : cases) {
        SmallWorld s;
        soundWorld(s);
        c.fault(s);
        EXPECT_EQ(checkLines(s.w), c.lines) << c.name;
    }
}

TEST(ReferenceCheck, FindingsCarryTheirPlaceAndOnlyErrorsCount) {
    SmallWorld s;
    soundWorld(s);
    // Three findings in cell, part, message order: empty part 7 on 4,3; door 2 on 0,9 with X -1 in
    // slot 25, carrying that cell; and message 40 named by nobody, a warning.
    s.w.objectLayer[3][4] = 7;
    s.w.objectLayer[9][0] = 2;
    SmallWorld::appear(s.w.objectParts[2], 1, 1, 9999, 0);
    setText(s.w.messages[40], "left over");
    std::vector<Finding> findings = checkReferences(s.w, PartUsageIndex(s.w));
    // ASSERT stops the test here if the count differs, before findings[0..2] are read.
    ASSERT_EQ(findings.size(), 3u);

    const FindingPlace& cell = findings[0].place;
    EXPECT_EQ(findings[0].code, FindingCode::EmptyPartOnCell);
    EXPECT_EQ(cell.kind, PlaceKind::Cell);
    EXPECT_EQ(cell.table, PartFamily::Object);
    EXPECT_EQ(cell.part, 7);
    EXPECT_EQ(cell.cell.x, 4);
    EXPECT_EQ(cell.cell.y, 3);

    const FindingPlace& offset = findings[1].place;
    EXPECT_EQ(findings[1].code, FindingCode::OffsetLeadsOutside);
    EXPECT_EQ(offset.kind, PlaceKind::Part);
    EXPECT_EQ(offset.part, 2);
    EXPECT_EQ(offset.slot, 25);
    EXPECT_TRUE(offset.hasCell);
    EXPECT_EQ(offset.cell.x, 0);
    EXPECT_EQ(offset.cell.y, 9);

    EXPECT_EQ(findings[2].place.kind, PlaceKind::Message);
    EXPECT_EQ(findings[2].place.message, 40);
    EXPECT_EQ(findings[2].severity, Severity::Warning);
    EXPECT_TRUE(hasErrors(findings));
    // With both errors removed only the warning is left, and warnings alone do not make hasErrors
    // true.
    findings.erase(findings.begin(), findings.begin() + 2);
    EXPECT_FALSE(hasErrors(findings));
}

}  // namespace
}  // namespace zeb::world
