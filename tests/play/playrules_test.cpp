// The rules of play, one tiny world per rule: the player starts at (5, 5) of a 20 × 20 world of
// roads with life 100, attack 10, defence 0 and gold 50, and "R" meets the cell (6, 5).
#include <gtest/gtest.h>

#include "parts/fields.h"
#include "parts/listtexts.h"
#include "parts/valueencoding.h"
#include "play/playstate.h"
#include "play/playtexts.h"
#include "settings/battlecalculator.h"
#include "support/smallworld.h"
#include "play/playtestdriver.h"

namespace zeb {
namespace {

using play::PlayState;
using test::SmallWorld;
using Shown = std::vector<std::string>;
namespace ok = parts::objectKind;
namespace bk = parts::backgroundKind;
namespace ps = parts::partSlot;
namespace lv = parts::listValue;

// Every case starts the player here; kGameOver is the cell a fallen player is sent to.
constexpr CellPosition kStart{5, 5};
constexpr CellPosition kGameOver{1, 1};

// Runs before each case's build step, so a build may override any of these, as the game-over case
// does with the initial life.
void defaults(SmallWorld& s) {
    s.w.initialStatus = {100, 10, 0, 50};
    s.w.gameOver = kGameOver;
}

void put(SmallWorld& s, int x, int y, int object) { test::putObject(s.w, x, y, object); }
// The background layer is indexed row first, [y][x], and the part number is narrowed to
// std::int16_t.
void ground(SmallWorld& s, int x, int y, int part) { s.w.backgroundLayer[y][x] = static_cast<std::int16_t>(part); }
// Points the record at message index message and stores the text there, so the record and the
// world's message table agree.
void say(SmallWorld& s, PartRecord& r, int message, const char* text) {
    r[slot::kMessage] = message;
    setText(s.w.messages[message], text);
}
// Makes object number an item with the given use and box place, then puts it at (x, y). Items left
// at place 0 end up in the first free box place in the cases below.
PartRecord& item(SmallWorld& s, int number, int x, int y, int use = lv::kStandsStill, int place = 0) {
    PartRecord& r = s.object(number, ok::kItem);
    r[ps::kListValue] = use;
    r[ps::kItemBoxPosition] = place;
    put(s, x, y, number);
    return r;
}
// A message character at (6, 5) with message 10 "hello".
PartRecord& speaker(SmallWorld& s) {
    PartRecord& r = s.object(1, ok::kMessage);
    say(s, r, 10, "hello");
    put(s, 6, 5, 1);
    // Object 2 is made a normal object so that part 2, which the appearing entries place, has a
    // record in use.
    s.object(2, ok::kNormal);
    return r;
}
PartRecord& monster(SmallWorld& s, int life, int attack, int defence, int gold = 0) {
    // The monster is always object 6 at (6, 5), the cell "R" meets; its gold defaults to 0.
    PartRecord& r = s.object(6, ok::kMonster);
    r[ps::kLife] = life;
    r[ps::kAttack] = attack;
    r[ps::kDefence] = defence;
    r[ps::kGold] = gold;
    put(s, 6, 5, 6);
    return r;
}

// A two-way choice at (6, 5) that puts o2 at (8, 8) on YES and at (9, 9) on NO.
void twoWayChoice(SmallWorld& s) {
    PartRecord& r = s.object(9, ok::kTwoWayChoice);
    // Entries 0 and 5 are used because a yes answer makes entries from the first five appear and a
    // no answer entries from the last five, as the two choice cases check.
    SmallWorld::appear(r, 0, 2, 8, 8);
    SmallWorld::appear(r, 5, 2, 9, 9);
    s.object(2, ok::kNormal);
    put(s, 6, 5, 9);
}

struct RuleCase {
    const char* rule;
    void (*build)(SmallWorld&);
    const char* keys;
    CellPosition end;
    const char* events;  // the logged kinds in order
    // Runs after the checks common to every case, and only where a case sets it.
    void (*check)(const PlayState&, const Shown&) = nullptr;
};

// Each case builds a world, plays its keys, and names the expected end cell and event kinds.
// Relative offsets are stored around 10000, so 10002, 9999 met at (6, 5) gives (8, 4), while 9990,
// 5 would give x = -4, off the map, and that entry is skipped.
const RuleCase kRules[] = {
    // Normal objects and parts not in use.
    {"a passable normal object is stepped onto",
     [](SmallWorld& s) { s.object(1, ok::kNormal)[ps::kListValue] = lv::kPassable; put(s, 6, 5, 1); }, "R", {6, 5}, ""},
    {"a normal object blocks", [](SmallWorld& s) { s.object(1, ok::kNormal); put(s, 6, 5, 1); }, "R", {5, 5}, ""},
    {"a number whose record is not in use is no object", [](SmallWorld& s) { put(s, 6, 5, 9); }, "R", {6, 5}, ""},
    {"a kind no table names blocks", [](SmallWorld& s) { s.object(1, 7); put(s, 6, 5, 1); }, "R", {5, 5}, ""},

    // Messages and appearing parts.
    {"a message character speaks, blocks and makes its parts appear at an absolute cell",
     [](SmallWorld& s) { SmallWorld::appear(speaker(s), 0, 2, 8, 8); }, "R", {5, 5}, "message appeared",
     [](const PlayState& p, const Shown& shown) {
         // The absolute cell (8, 8) gets part 2 on the object layer, and the message is the only
         // text shown.
         EXPECT_EQ(p.world().object(8, 8), 2);
         EXPECT_EQ(shown, Shown{"hello"});
     }},
    {"a relative appearing cell is counted from the met part",
     [](SmallWorld& s) { SmallWorld::appear(speaker(s), 0, 2, 10002, 9999); }, "R", {5, 5}, "message appeared",
     [](const PlayState& p, const Shown&) { EXPECT_EQ(p.world().object(8, 4), 2); }},
    {"the P marker is the player's cell and a non-zero flag the background layer",
     [](SmallWorld& s) { SmallWorld::appear(speaker(s), 0, 2, 9000, 9000, 1); }, "R", {5, 5}, "message appeared",
     [](const PlayState& p, const Shown&) {
         // With the flag set, part 2 goes to the background layer at the player's own cell (5, 5),
         // and the last event is logged for the background table.
         EXPECT_EQ(p.world().background(5, 5), 2);
         EXPECT_EQ(p.events().back().table, PartFamily::Background);
     }},
    {"an appearing cell off the map is skipped",
     [](SmallWorld& s) { SmallWorld::appear(speaker(s), 0, 2, 9990, 5); }, "R", {5, 5}, "message"},
    {"object part 0 erases the object there",
     [](SmallWorld& s) { SmallWorld::appear(speaker(s), 0, 0, 7, 5); put(s, 7, 5, 2); }, "R", {5, 5},
     "message appeared", [](const PlayState& p, const Shown&) { EXPECT_EQ(p.world().object(7, 5), 0); }},
    {"a message character that reacts to an item is silent without it",
     [](SmallWorld& s) { speaker(s)[ps::kItemNumber] = 3; }, "R", {5, 5}, ""},
    {"a message character that reacts to an item speaks to its holder",
     [](SmallWorld& s) { speaker(s)[ps::kItemNumber] = 3; item(s, 3, 4, 5); }, "L R R", {5, 5}, "item_taken message"},

    // Battles.
    {"a fallen monster pays its gold and leaves the cell empty", [](SmallWorld& s) { monster(s, 25, 5, 0, 30); }, "R",
     {5, 5}, "battle_won", [](const PlayState& p, const Shown&) {
         // Life 25 at 10 points a turn falls in the third turn. The 10 damage the player takes is
         // two of the monster's 5-point blows, and gold rises by 30 to 80.
         EXPECT_EQ(p.player().life, 90);
         EXPECT_EQ(p.player().gold, 80);
         EXPECT_EQ(p.world().object(6, 5), 0);
         EXPECT_EQ(p.events()[0].turns, 3);
         EXPECT_EQ(p.events()[0].damage, 10);
     }},
    {"a fallen monster leaves the object of slot 14, then speaks and makes its parts appear",
     [](SmallWorld& s) {
         // Life 5 against attack 10 falls at once. Item number 4 is left on the monster's cell,
         // and the appear entry 10000, 10001 counts from (6, 5) to (6, 6).
         PartRecord& m = monster(s, 5, 0, 0);
         m[ps::kItemNumber] = 4;
         say(s, m, 11, "argh");
         SmallWorld::appear(m, 0, 4, 10000, 10001);
     },
     "R", {5, 5}, "battle_won message appeared",
     [](const PlayState& p, const Shown&) {
         EXPECT_EQ(p.world().object(6, 5), 4);
         EXPECT_EQ(p.world().object(6, 6), 4);
     }},
    {"a fallen monster whose item number no layer can hold leaves the cell empty",
     [](SmallWorld& s) { monster(s, 5, 0, 0)[ps::kItemNumber] = 65535; }, "R", {5, 5}, "battle_won",
     [](const PlayState& p, const Shown&) { EXPECT_EQ(p.world().object(6, 5), 0); }},
    {"a player who falls is sent to the game-over position with the initial life",
     [](SmallWorld& s) {
         // Against attack 200 the player falls. Life returns to the raised initial 150, gold stays
         // 50, and the monster stays on its cell.
         monster(s, 1000, 200, 0);
         s.w.initialStatus.life = 150;
     },
     "R", kGameOver, "battle_lost game_over", [](const PlayState& p, const Shown& shown) {
         EXPECT_EQ(p.player().life, 150);
         EXPECT_EQ(p.player().gold, 50);
         EXPECT_EQ(p.player().gameOvers, 1);
         EXPECT_EQ(p.world().object(6, 5), 6);
         EXPECT_EQ(shown, Shown{std::string(text::kPlayGameOver)});
     }},
    {"a fight that cannot end changes nothing and says so", [](SmallWorld& s) { monster(s, 10, 0, 10); }, "R", {5, 5},
     "battle_endless", [](const PlayState& p, const Shown& shown) {
         // Attack 10 against defence 10 and attack 0 against defence 0 are expected to end
         // nowhere, so life is untouched and only the endless-battle text shows.
         EXPECT_EQ(p.player().life, 100);
         EXPECT_EQ(shown, Shown{std::string(text::kPlayEndlessBattle)});
     }},
    {"the items in the box fight with the player",
     [](SmallWorld& s) {
         // Defence 15 exceeds the player's own attack 10; the win here comes with the item's
         // attack 20, taken first by stepping L and back R.
         monster(s, 10, 0, 15);
         item(s, 3, 4, 5)[ps::kAttack] = 20;
     },
     "L R R", {5, 5}, "item_taken battle_won"},

    // Items.
    {"an item goes into its own place and the player steps onto its cell", [](SmallWorld& s) { item(s, 3, 6, 5, 0, 3); },
     "R", {6, 5}, "item_taken", [](const PlayState& p, const Shown&) {
         // Place 3 fills box[2], so places count from 1, and the item's cell is emptied as the
         // player steps on it.
         EXPECT_EQ(p.player().box[2], 3);
         EXPECT_EQ(p.world().object(6, 5), 0);
     }},
    {"an item whose place is taken goes into the first free place",
     [](SmallWorld& s) {
         // Both items want place 2: item 3 takes box[1], and item 4, finding it taken, goes to
         // box[0].
         item(s, 3, 4, 5, 0, 2);
         item(s, 4, 6, 5, 0, 2);
     },
     "L R R", {6, 5}, "item_taken item_taken", [](const PlayState& p, const Shown&) {
         EXPECT_EQ(p.player().box[1], 3);
         EXPECT_EQ(p.player().box[0], 4);
     }},
    {"with a full box the item stays and blocks",
     [](SmallWorld& s) {
         // Items 3 to 15 lie at x 6 to 18. Twelve steps fill the twelve places and leave the
         // player at (17, 5), and the thirteenth step meets item 15 with a full box.
         for (int i = 0; i < 13; ++i) item(s, 3 + i, 6 + i, 5);
     },
     "R R R R R R R R R R R R R", {17, 5},
     "item_taken item_taken item_taken item_taken item_taken item_taken item_taken item_taken item_taken item_taken "
     "item_taken item_taken box_full",
     [](const PlayState& p, const Shown& shown) {
         EXPECT_EQ(p.world().object(18, 5), 15);
         EXPECT_EQ(shown, Shown{std::string(text::kPlayItemsFull)});
     }},
    {"the notice about click items comes with the first one only",
     [](SmallWorld& s) {
         // Two click items taken in a row show the click notice only once.
         item(s, 3, 6, 5, lv::kClickToUse);
         item(s, 4, 7, 5, lv::kClickToUse);
     },
     "R R", {7, 5}, "item_taken item_taken",
     [](const PlayState&, const Shown& shown) { EXPECT_EQ(shown, Shown{std::string(text::kPlayClickItemTaken)}); }},
    {"a click item used from the box speaks and makes its parts appear from the player's cell, then is gone",
     [](SmallWorld& s) {
         // Taking the item already logs an appearance. After D to (6, 6), using it with I1 and Y
         // makes part 2 appear at offset +1, 0 from the player's cell, (7, 6), and empties box[0].
         // Questions are shown with a leading "?".
         PartRecord& r = item(s, 3, 6, 5, lv::kClickToUse);
         SmallWorld::appear(r, 0, 2, 10001, 10000);
         s.object(2, ok::kNormal);
         setText(s.w.systemTexts[0], "BLANK");
     },
     "R D I1 Y", {6, 6}, "item_taken appeared yes item_used appeared", [](const PlayState& p, const Shown& shown) {
         EXPECT_EQ(p.world().object(7, 6), 2);
         EXPECT_EQ(p.player().box[0], 0);
         EXPECT_EQ(shown, Shown{"?" + std::string(text::kPlayItemUseConfirmation)});
     }},
    {"an item not used up stays in the box", [](SmallWorld& s) { item(s, 3, 6, 5, lv::kNotUsedUp); }, "R I1 Y", {6, 5},
     "item_taken yes item_used", [](const PlayState& p, const Shown&) { EXPECT_EQ(p.player().box[0], 3); }},
    {"no to the use keeps the item", [](SmallWorld& s) { item(s, 3, 6, 5, lv::kClickToUse); }, "R I1 N", {6, 5},
     "item_taken no", [](const PlayState& p, const Shown&) { EXPECT_EQ(p.player().box[0], 3); }},
    {"a plain item cannot be used", [](SmallWorld& s) { item(s, 3, 6, 5); }, "R I1", {6, 5}, "item_taken"},

    // Doors.
    {"a door opens with its key and uses it up; the next step goes through",
     [](SmallWorld& s) {
         // Key item 3 is taken at (4, 5). Meeting the door uses up the key and clears the door
         // cell, but the player stays at (5, 5) on that step.
         item(s, 3, 4, 5);
         PartRecord& d = s.object(5, ok::kDoor);
         d[ps::kItemNumber] = 3;
         d[ps::kListValue] = lv::kKeyUsedUp;
         put(s, 6, 5, 5);
     },
     "L R R", {5, 5}, "item_taken door_opened", [](const PlayState& p, const Shown&) {
         EXPECT_EQ(p.player().box[0], 0);
         EXPECT_EQ(p.world().object(6, 5), 0);
     }},
    {"a door of the other type keeps its key",
     [](SmallWorld& s) {
         // With a kept key the door still opens, the fourth step goes through to (6, 5), and
         // box[0] still holds 3.
         item(s, 3, 4, 5);
         PartRecord& d = s.object(5, ok::kDoor);
         d[ps::kItemNumber] = 3;
         d[ps::kListValue] = lv::kKeyKept;
         put(s, 6, 5, 5);
     },
     "L R R R", {6, 5}, "item_taken door_opened", [](const PlayState& p, const Shown&) { EXPECT_EQ(p.player().box[0], 3); }},
    {"a door without its key blocks and names the key",
     [](SmallWorld& s) {
         // The shown text must name the key by its number, 3, between blanks.
         s.object(5, ok::kDoor)[ps::kItemNumber] = 3;
         put(s, 6, 5, 5);
     },
     "R", {5, 5}, "door_locked", [](const PlayState&, const Shown& shown) {
         ASSERT_EQ(shown.size(), 1u);
         EXPECT_NE(shown[0].find(" 3 "), std::string::npos) << shown[0];
     }},
    {"a passable door is stepped onto",
     [](SmallWorld& s) {
         // Passability alone lets the player onto the door cell, with no key and no event.
         PartRecord& d = s.object(5, ok::kDoor);
         d[ps::kItemNumber] = 3;
         d[ps::kDoorPassability] = lv::kPassable;
         put(s, 6, 5, 5);
     },
     "R", {6, 5}, ""},

    // Status changes.
    {"a status change adds its amounts, life up to the limit, attack not below 0",
     [](SmallWorld& s) {
         // Life 100 + 30 = 130 is capped at the limit 120, so the event logs +20. Attack 10 - 15
         // stops at 0, logged as -10, and gold 50 - 5 = 45. The part leaves the cell as the player
         // steps on it.
         PartRecord& r = s.object(4, ok::kStatusChange);
         r[ps::kLife] = 30;
         r[ps::kAttack] = parts::encodeSignedAmount(-15);
         r[ps::kDefence] = 2;
         r[ps::kGold] = parts::encodeSignedAmount(-5);
         put(s, 6, 5, 4);
         s.w.lifeLimit = 120;
     },
     "R", {6, 5}, "status_changed", [](const PlayState& p, const Shown&) {
         EXPECT_EQ(p.player().life, 120);
         EXPECT_EQ(p.player().attack, 0);
         EXPECT_EQ(p.player().defence, 2);
         EXPECT_EQ(p.player().gold, 45);
         EXPECT_EQ(p.events()[0].life, 20);
         EXPECT_EQ(p.events()[0].attack, -10);
         EXPECT_EQ(p.world().object(6, 5), 0);
     }},
    {"a status change that takes all life is game over",
     [](SmallWorld& s) {
         // Life 100 - 100 reaches 0, which sends the player to kGameOver.
         s.object(4, ok::kStatusChange)[ps::kLife] = parts::encodeSignedAmount(-100);
         put(s, 6, 5, 4);
     },
     "R", kGameOver, "status_changed game_over"},

    // Sellers and buyers.
    {"a seller paid sells its item and status",
     [](SmallWorld& s) {
         // Paying 20 of 50 gold leaves 30. The item lands in box[0], life becomes 100 - 5 = 95 and
         // attack 10 + 2 = 12, and the seller's own message is the question.
         PartRecord& r = s.object(5, ok::kSeller);
         r[ps::kGold] = 20;
         r[ps::kItemNumber] = 3;
         r[ps::kLife] = parts::encodeSignedAmount(-5);
         r[ps::kAttack] = 2;
         say(s, r, 11, "a sword for 20?");
         s.object(3, ok::kItem);
         put(s, 6, 5, 5);
     },
     "R Y", {5, 5}, "yes bought", [](const PlayState& p, const Shown& shown) {
         EXPECT_EQ(p.player().gold, 30);
         EXPECT_EQ(p.player().box[0], 3);
         EXPECT_EQ(p.player().life, 95);
         EXPECT_EQ(p.player().attack, 12);
         EXPECT_EQ(shown, Shown{"?a sword for 20?"});
     }},
    {"a seller without enough gold says so and sells nothing",
     [](SmallWorld& s) {
         // The price of 80 exceeds the gold of 50. Without a message of its own the seller asks
         // kPlayBuyQuestion, and the too-little notice follows.
         PartRecord& r = s.object(5, ok::kSeller);
         r[ps::kGold] = 80;
         r[ps::kItemNumber] = 3;
         put(s, 6, 5, 5);
     },
     "R Y", {5, 5}, "yes gold_too_little", [](const PlayState& p, const Shown& shown) {
         EXPECT_EQ(p.player().gold, 50);
         EXPECT_EQ(p.player().box[0], 0);
         EXPECT_EQ(shown, (Shown{"?" + std::string(text::kPlayBuyQuestion), std::string(text::kPlayGoldTooLittle)}));
     }},
    {"no to a seller buys nothing",
     [](SmallWorld& s) {
         s.object(5, ok::kSeller)[ps::kGold] = 20;
         put(s, 6, 5, 5);
     },
     "R N", {5, 5}, "no", [](const PlayState& p, const Shown&) { EXPECT_EQ(p.player().gold, 50); }},
    {"a buyer takes its item for gold",
     [](SmallWorld& s) {
         // Item 3, taken first, is sold: gold becomes 50 + 40 = 90, and box[0] is empty again.
         item(s, 3, 4, 5);
         PartRecord& r = s.object(5, ok::kBuyer);
         r[ps::kItemNumber] = 3;
         r[ps::kGold] = 40;
         put(s, 6, 5, 5);
     },
     "L R R Y", {5, 5}, "item_taken yes sold", [](const PlayState& p, const Shown&) {
         EXPECT_EQ(p.player().gold, 90);
         EXPECT_EQ(p.player().box[0], 0);
     }},
    {"a buyer without the item speaks and says the item is not held",
     [](SmallWorld& s) {
         // Not holding item 3, the player hears the buyer's message and then the not-held notice,
         // with no question asked.
         PartRecord& r = s.object(5, ok::kBuyer);
         r[ps::kItemNumber] = 3;
         say(s, r, 11, "got a gem?");
         put(s, 6, 5, 5);
     },
     "R", {5, 5}, "item_not_held", [](const PlayState&, const Shown& shown) {
         EXPECT_EQ(shown, (Shown{"got a gem?", std::string(text::kPlayItemNotHeld)}));
     }},

    // Gates, score, choices.
    {"a URL gate offers its link after the confirmation",
     [](SmallWorld& s) {
         // The link event joins the URL and the target with a blank where the stored text has CR
         // LF.
         say(s, s.object(7, ok::kUrlGate), 12, "http://example.org/\r\n_blank");
         put(s, 6, 5, 7);
     },
     "R Y", {5, 5}, "yes link", [](const PlayState& p, const Shown& shown) {
         EXPECT_EQ(p.events().back().text, "http://example.org/ _blank");
         EXPECT_EQ(shown, Shown{"?" + std::string(text::kPlayLinkConfirmation)});
     }},
    {"a score display shows the weighted sum of the status",
     [](SmallWorld& s) {
         // Weights 1, 2, 3 and 4 on life 100, attack 10, defence 0 and gold 50 give 100 + 20 + 0 +
         // 200 = 320.
         PartRecord& r = s.object(8, ok::kScoreDisplay);
         r[ps::kLife] = 1, r[ps::kAttack] = 2, r[ps::kDefence] = 3, r[ps::kGold] = 4;
         put(s, 6, 5, 8);
     },
     "R", {5, 5}, "score", [](const PlayState& p, const Shown&) { EXPECT_EQ(p.events()[0].score, 100 + 20 + 0 + 200); }},
    {"a two-way choice answered yes makes the first five entries appear",
     twoWayChoice,
     "R Y", {5, 5}, "yes appeared", [](const PlayState& p, const Shown&) {
         // Yes places only the part of entry 0, at (8, 8).
         EXPECT_EQ(p.world().object(8, 8), 2);
         EXPECT_EQ(p.world().object(9, 9), 0);
     }},
    {"a two-way choice answered no makes the last five entries appear",
     twoWayChoice,
     "R N", {5, 5}, "no appeared", [](const PlayState& p, const Shown&) {
         // No places only the part of entry 5, at (9, 9).
         EXPECT_EQ(p.world().object(8, 8), 0);
         EXPECT_EQ(p.world().object(9, 9), 2);
     }},
    {"a jump gate moves the player on to an absolute cell",
     [](SmallWorld& s) {
         PartRecord& r = s.object(10, ok::kJumpGate);
         // Values outside the offset band are absolute cells, so the player ends on (15, 12).
         r[ps::kDestinationX] = 15, r[ps::kDestinationY] = 12;
         put(s, 6, 5, 10);
     },
     "R", {15, 12}, "jump"},
    {"a jump gate's relative destination is counted from the gate",
     [](SmallWorld& s) {
         PartRecord& r = s.object(10, ok::kJumpGate);
         // 10003, 9998 counts +3, -2 from the gate at (6, 5), giving (9, 3).
         r[ps::kDestinationX] = 10003, r[ps::kDestinationY] = 9998;
         put(s, 6, 5, 10);
     },
     "R", {9, 3}, "jump"},
    {"a jump off the map leaves the player on the gate",
     [](SmallWorld& s) {
         PartRecord& r = s.object(10, ok::kJumpGate);
         // +100 from x 6 is 106, off the 20-cell map, so no jump is logged and the player stays on
         // the gate cell.
         r[ps::kDestinationX] = 10100, r[ps::kDestinationY] = 10000;
         put(s, 6, 5, 10);
     },
     "R", {6, 5}, ""},

    // Background parts.
    {"a road speaks each time it is stepped onto",
     [](SmallWorld& s) {
         // R, L, R steps onto the road twice, and each of those steps logs a message.
         say(s, s.background(1, bk::kRoad), 14, "road");
         ground(s, 6, 5, 1);
     },
     "R L R", {6, 5}, "message message"},
    {"a road that reacts to an item is silent without it",
     [](SmallWorld& s) {
         PartRecord& r = s.background(1, bk::kRoad);
         say(s, r, 14, "road");
         r[ps::kItemNumber] = 3;
         ground(s, 6, 5, 1);
     },
     "R", {6, 5}, ""},
    {"a wall blocks, speaks and may open a passage",
     [](SmallWorld& s) {
         // The wall blocks the first R. Its entry puts background part 0 at offset 0, 0, its own
         // cell, so the second R passes onto (6, 5).
         PartRecord& r = s.background(2, bk::kWall);
         say(s, r, 14, "wall");
         SmallWorld::appear(r, 0, 0, 10000, 10000, 1);
         ground(s, 6, 5, 2);
     },
     "R R", {6, 5}, "message appeared"},
    {"an item branch without its item blocks like a wall",
     [](SmallWorld& s) {
         // Without item 3 the branch blocks silently, like a wall.
         s.background(3, bk::kItemBranch)[ps::kItemNumber] = 3;
         ground(s, 6, 5, 3);
     },
     "R", {5, 5}, ""},
    {"an item branch lets the holder of its item through",
     [](SmallWorld& s) {
         // Carrying item 3 from (4, 5), the player passes onto the branch and hears its message.
         PartRecord& r = s.background(3, bk::kItemBranch);
         r[ps::kItemNumber] = 3;
         say(s, r, 14, "pass");
         ground(s, 6, 5, 3);
         item(s, 3, 4, 5);
     },
     "L R R", {6, 5}, "item_taken message"},
    {"a background jump gate moves the player on",
     [](SmallWorld& s) {
         PartRecord& r = s.background(4, bk::kJumpGate);
         r[ps::kDestinationX] = 2, r[ps::kDestinationY] = 3;
         ground(s, 6, 5, 4);
     },
     "R", {2, 3}, "jump"},
    {"a background URL gate asks before its link",
     [](SmallWorld& s) {
         // Answering N to the first question gives no link; meeting the gate again and answering Y
         // gives it.
         say(s, s.background(5, bk::kUrlGate), 12, "http://example.org/");
         ground(s, 6, 5, 5);
     },
     "R N R Y", {5, 5}, "no yes link"},
};

// The rule's words, where gtest would print the case's bytes (addresses that change on every run).
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.rule; }

// Parameterised over kRules, so each entry becomes one test named by ruleName.
class PlayRules : public ::testing::TestWithParam<RuleCase> {};

// Each case gets a fresh world with the defaults, its own build, and a PlayState starting at
// kStart. After the keys no question may be left waiting, so the keys must answer every question a
// case raises.
TEST_P(PlayRules, PlaysTheRule) {
    const RuleCase& c = GetParam();
    SmallWorld s;
    defaults(s);
    c.build(s);
    PlayState play(s.w, kStart);
    const Shown shown = test::playKeys(play, c.keys);
    EXPECT_EQ(play.player().cell.x, c.end.x);
    EXPECT_EQ(play.player().cell.y, c.end.y);
    EXPECT_EQ(test::eventKinds(play), c.events);
    EXPECT_EQ(play.waiting(), play::Waiting::None);
    if (c.check) c.check(play, shown);
}

// Builds a name from the rule's letters and digits, capitalising the first letter of each word and
// dropping everything else. "a normal object blocks" becomes "ANormalObjectBlocks", and the
// apostrophe in "player's" starts a new word, giving "PlayerSCell".
std::string ruleName(const ::testing::TestParamInfo<RuleCase>& info) {
    std::string name;
    bool upper = true;
    for (const char* at = info.param.rule; *at; ++at) {
        const char ch = *at;
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) {
            name += upper && ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Play, PlayRules, ::testing::ValuesIn(kRules), ruleName);

}  // namespace
}  // namespace zeb
