// The play state beyond single rules: moving objects, randomness under a seed, battles against the
// calculator, system texts, waiting, and the world that playing must leave alone.
#include <gtest/gtest.h>

#include "document/cp932.h"
#include "document/mapfile.h"
#include "document/mapsession.h"
#include "parts/fields.h"
#include "parts/listtexts.h"
#include "play/playjson.h"
#include "play/playlog.h"
#include "play/playrandom.h"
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

// Writes the object number into row y, column x of the edited world's object layer, so every
// placement here is made before a PlayState copies the world.
void put(SmallWorld& s, int x, int y, int object) { test::putObject(s.w, x, y, object); }

// An object part that moves by `attribute` (a blocking normal object).
void mover(SmallWorld& s, int number, int attribute) { s.object(number, ok::kNormal)[ps::kMoveAttribute] = attribute; }

// Checks the first outputs for seeds 0 and 1 against fixed expected values, so any change to the
// generator shows up at once.
TEST(PlayRandom, IsSplitMix64) {
    play::PlayRandom zero(0);
    EXPECT_EQ(zero.next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(zero.next(), 0x6E789E6AA1B965F4ULL);
    play::PlayRandom one(1);
    EXPECT_EQ(one.next(), 0x910A2DEC89025CC1ULL);
    // below(n) is the remainder of the first number kept: 0xBEEB8DA1658EEC67 % 4 = 3.
    EXPECT_EQ(one.below(4), 3u);
    // Any number modulo 1 is 0, so below(1) is 0 whatever the generator gives.
    EXPECT_EQ(one.below(1), 0u);
}

// The player steps from (5, 5) to (6, 5). The follower at (9, 4) is 3 away in x and 1 in y, so it
// moves along x to (8, 4). The runaway at (7, 7) is 1 away in x and 2 in y, so it moves along y,
// away from the player, to (7, 8).
TEST(PlayMoves, FollowersComeAlongTheLongerAxisAndRunawaysFlee) {
    SmallWorld s;
    mover(s, 1, lv::kFollowsPlayer);
    mover(s, 2, lv::kRunsAway);
    put(s, 9, 4, 1);  // after the step to (6, 5): 3 to the right, 1 up
    put(s, 7, 7, 2);  // 1 to the right, 2 down
    PlayState play(s.w, {5, 5});
    ASSERT_TRUE(play.step(play::Direction::Right));
    EXPECT_EQ(play.world().object(8, 4), 1);
    EXPECT_EQ(play.world().object(7, 8), 2);
}

TEST(PlayMoves, ObjectsMoveInRowMajorOrderOfWhereTheyStood) {
    // Both want (6, 4) after the step to (6, 5): the upper one is first, the other goes down instead.
    SmallWorld s;
    mover(s, 1, lv::kFollowsPlayer);
    // The part at (6, 3) comes first in row order. It is 0 away in x and 2 in y, so it moves down
    // to (6, 4). That blocks the part at (7, 4), which ends at (7, 5).
    put(s, 6, 3, 1);
    put(s, 7, 4, 1);
    PlayState play(s.w, {5, 5});
    play.step(play::Direction::Right);
    EXPECT_EQ(play.world().object(6, 4), 1);
    EXPECT_EQ(play.world().object(7, 5), 1);
    EXPECT_EQ(play.world().object(6, 3), 0);
}

// Each case blocks (8, 5), the cell the follower at (9, 5) wants while the player stands at (6,
// 5). With no offset in y it has no other axis to try, so it must stay where it is.
TEST(PlayMoves, OnlyEmptyRoadsWithoutAnItemTestTakeAMove) {
    struct Case {
        const char* name;
        void (*build)(SmallWorld&);
    };
    const Case cases[] = {
        {"wall", [](SmallWorld& s) { s.background(1, bk::kWall); }},
        {"road that reacts to an item", [](SmallWorld& s) { s.background(1, bk::kRoad)[ps::kItemNumber] = 3; }},
        {"object there", [](SmallWorld& s) { s.object(3, ok::kNormal); put(s, 8, 5, 3); }},
    };
    for (const Case& c : cases) {
        SmallWorld s;
        c.build(s);
        // Every case puts background part 1 under (8, 5), so the case's builder alone decides what
        // that part is.
        s.w.backgroundLayer[5][8] = 1;
        mover(s, 1, lv::kFollowsPlayer);
        put(s, 9, 5, 1);
        PlayState play(s.w, {5, 5});
        play.step(play::Direction::Right);
        EXPECT_EQ(play.world().object(9, 5), 1) << c.name;
    }
}

// The follower is far off, and the random choice part has a move attribute it must ignore. Neither
// may move on the step.
TEST(PlayMoves, ObjectsOutOfViewAndRandomChoicesStandStill) {
    SmallWorld s;
    mover(s, 1, lv::kFollowsPlayer);
    put(s, 12, 5, 1);  // 6 cells from (6, 5)
    PartRecord& choice = s.object(2, ok::kRandomChoice);
    choice[ps::kFirstChoice] = 1;
    choice[ps::kMoveAttribute] = lv::kFollowsPlayer;  // the seventh part to choose from, not a move
    put(s, 9, 5, 2);
    PlayState play(s.w, {5, 5});
    play.step(play::Direction::Right);
    // A distance of six cells is enough to keep the follower still.
    EXPECT_EQ(play.world().object(12, 5), 1);
    EXPECT_EQ(play.world().object(9, 5), 2);
}

// A fresh PlayRandom with the same seed predicts the wanderer's draw. So the wanderer uses the
// first number from the play's generator, and nothing draws before it on this step.
TEST(PlayMoves, WanderersDrawTheirDirectionFromTheSeed) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SmallWorld s;
        mover(s, 1, lv::kWanders);
        put(s, 9, 9, 1);
        PlayState play(s.w, {5, 5}, seed);
        play.step(play::Direction::Right);
        // The rows are in index order for below(4): up, down, left, right.
        const int steps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
        const auto* d = steps[play::PlayRandom(seed).below(4)];
        EXPECT_EQ(play.world().object(9 + d[0], 9 + d[1]), 1) << "seed " << seed;
    }
}

// Only the three filled slots count, in slot order. below(3) picks one of them, and the picked
// item goes into the first box place.
TEST(PlayRandomChoice, MeetsThePartTheSeedChooses) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SmallWorld s;
        PartRecord& choice = s.object(2, ok::kRandomChoice);
        choice[ps::kFirstChoice + 1] = 3;  // empty slots are passed over
        choice[ps::kFirstChoice + 4] = 4;
        choice[ps::kFirstChoice + 9] = 5;
        for (int n : {3, 4, 5}) s.object(n, ok::kItem);
        put(s, 6, 5, 2);
        PlayState play(s.w, {5, 5}, seed);
        test::playKeys(play, "R");
        const int expected = std::array{3, 4, 5}[play::PlayRandom(seed).below(3)];
        EXPECT_EQ(test::eventKinds(play), "random_choice item_taken");
        EXPECT_EQ(play.player().box[0], expected) << "seed " << seed;
    }
}

// Part 2 names itself as its only choice. The step stops without moving the player and still logs
// at least one event.
TEST(PlayRandomChoice, ChoicesThatChooseEachOtherEndTheStep) {
    SmallWorld s;
    s.object(2, ok::kRandomChoice)[ps::kFirstChoice] = 2;
    put(s, 6, 5, 2);
    PlayState play(s.w, {5, 5});
    test::playKeys(play, "R");
    EXPECT_EQ(play.player().cell.x, 5);
    EXPECT_FALSE(play.events().empty());
}

// Each fight is played out and also worked by playBattle. The event kind and the player's status
// must agree with the calculator in every branch.
TEST(PlayBattle, EveryOutcomeIsTheCalculators) {
    const Fighters fights[] = {
        {100, 10, 0, 25, 5, 0},     // won in 3
        {100, 7, 0, 0, 50, 0},      // a monster of no life falls at the first blow
        {1000, 0, 0, 50, 10, 0},    // the player cannot hurt it: lost
        {100, 5, 3, 100, 9, 0},     // lost after many turns
        {1, 1, 0, 10002, 0, 0},     // the turn limit: no end
        {1000, 0, 50, 10, 10, 0},   // neither hurts: no end
    };
    for (const Fighters& f : fights) {
        SmallWorld s;
        // The fields run life, attack, defence, gold, as the JSON test's {100, 10, 0, 7} showing
        // gold 7 confirms.
        s.w.initialStatus = {f.playerLife, f.playerAttack, f.playerDefence, 0};
        PartRecord& m = s.object(6, ok::kMonster);
        m[ps::kLife] = f.monsterLife, m[ps::kAttack] = f.monsterAttack, m[ps::kDefence] = f.monsterDefence;
        put(s, 6, 5, 6);
        PlayState play(s.w, {5, 5});
        test::playKeys(play, "R");
        const BattleResult expected = playBattle(f);
        const play::PlayEvent& e = play.events().front();
        // If there is no turn count, the fight never ends and life is untouched. If the monster
        // took at least its life in damage, the player won and keeps life minus the damage taken.
        // Anything else is a loss, which counts one game over.
        if (!expected.turns) {
            EXPECT_EQ(e.kind, play::EventKind::BattleEndless);
            EXPECT_EQ(play.player().life, f.playerLife);
        } else if (expected.monsterDamageTaken >= f.monsterLife) {
            EXPECT_EQ(e.kind, play::EventKind::BattleWon);
            EXPECT_EQ(play.player().life, f.playerLife - expected.playerDamageTaken);
        } else {
            EXPECT_EQ(e.kind, play::EventKind::BattleLost);
            EXPECT_EQ(play.player().gameOvers, 1);
        }
        if (expected.turns) {
            EXPECT_EQ(e.turns, *expected.turns);
            EXPECT_EQ(e.damage, expected.playerDamageTaken);
        }
    }
}

// Message 7 holds the system text for an item the player lacks. The buyer's own text is shown
// first, and the player starts with an empty box.
TEST(PlaySystemTexts, EmptyShowsTheStandardTextBlankShowsNothing) {
    struct Case {
        const char* stored;
        Shown shown;
    };
    const Case cases[] = {
        {"", {"buy?", std::string(text::kPlayItemNotHeld)}},
        {"not here", {"buy?", "not here"}},
        {"BLANK", {"buy?"}},
    };
    for (const Case& c : cases) {
        SmallWorld s;
        setText(s.w.messages[7], c.stored);
        PartRecord& buyer = s.object(5, ok::kBuyer);
        buyer[ps::kItemNumber] = 3;
        buyer[slot::kMessage] = 11;
        setText(s.w.messages[11], "buy?");
        put(s, 6, 5, 5);
        PlayState play(s.w, {5, 5});
        EXPECT_EQ(test::playKeys(play, "R"), c.shown) << c.stored;
    }
}

// Message 5 is the confirmation a URL gate asks. When it is BLANK, meeting the gate logs the link
// at once and nothing waits.
TEST(PlaySystemTexts, ABlankConfirmationIsNotAsked) {
    SmallWorld s;
    setText(s.w.messages[5], "BLANK");
    PartRecord& gate = s.object(7, ok::kUrlGate);
    gate[slot::kMessage] = 12;
    setText(s.w.messages[12], "http://example.org/");
    put(s, 6, 5, 7);
    PlayState play(s.w, {5, 5});
    test::playKeys(play, "R");
    EXPECT_EQ(play.waiting(), play::Waiting::None);
    EXPECT_EQ(test::eventKinds(play), "link");
}

// While a message or question waits, step, useItem and the wrong answer call return false and
// change nothing. closeMessage succeeds only once per message.
TEST(PlayState, WhatWaitsMustBeAnsweredBeforeTheNextKey) {
    SmallWorld s;
    PartRecord& talker = s.object(1, ok::kMessage);
    talker[slot::kMessage] = 10;
    setText(s.w.messages[10], "hi");
    put(s, 6, 5, 1);
    s.object(9, ok::kTwoWayChoice);
    put(s, 5, 6, 9);
    PlayState play(s.w, {5, 5});

    ASSERT_TRUE(play.step(play::Direction::Right));
    EXPECT_EQ(play.waiting(), play::Waiting::Message);
    EXPECT_EQ(play.shownText(), "hi");
    EXPECT_FALSE(play.step(play::Direction::Down));
    EXPECT_FALSE(play.answer(true));
    EXPECT_TRUE(play.closeMessage());
    EXPECT_FALSE(play.closeMessage());

    // The player never left (5, 5), since the talker did not give way. This step meets the choice
    // at (5, 6), and both meetings count as steps.
    ASSERT_TRUE(play.step(play::Direction::Down));
    EXPECT_EQ(play.waiting(), play::Waiting::Question);
    EXPECT_FALSE(play.step(play::Direction::Up));
    EXPECT_FALSE(play.useItem(1));
    EXPECT_TRUE(play.answer(false));
    EXPECT_EQ(play.waiting(), play::Waiting::None);
    EXPECT_EQ(play.player().steps, 2);
}

// Stepping off the map returns true but leaves the cell and the step count as they were.
TEST(PlayState, AStepOffTheMapDoesNothing) {
    SmallWorld s;
    PlayState play(s.w, {0, 0});
    EXPECT_TRUE(play.step(play::Direction::Up));
    EXPECT_TRUE(play.step(play::Direction::Left));
    EXPECT_EQ(play.player().cell.x, 0);
    EXPECT_EQ(play.player().cell.y, 0);
    EXPECT_EQ(play.player().steps, 0);
}

// D meets the talker and R takes the item. The play's copy must show both changes, while the
// edited layer still equals the snapshot taken before play began.
TEST(PlayState, PlayingLeavesTheEditedWorldAlone) {
    SmallWorld s;
    s.object(3, ok::kItem);
    put(s, 6, 5, 3);
    PartRecord& talker = s.object(1, ok::kMessage);
    SmallWorld::appear(talker, 0, 3, 9, 9);
    put(s, 5, 6, 1);
    const auto before = std::make_unique<World>(s.w);
    PlayState play(s.w, {5, 5});
    test::playKeys(play, "D R");
    EXPECT_EQ(play.world().object(6, 5), 0);
    EXPECT_EQ(play.world().object(9, 9), 3);
    EXPECT_TRUE(s.w.objectLayer == before->objectLayer);
}

// The map is 20 × 20, so the write at (20, 20) falls outside and is not copied. Parts are kept up
// to the highest one in use, and texts only when a part names them or they are system texts.
TEST(PlayWorldCopy, CopiesTheMapSquarePartsInUseAndTheirTexts) {
    SmallWorld s;
    s.w.objectLayer[19][19] = 7;
    s.w.objectLayer[20][20] = 8;  // outside the 20 × 20 map
    s.object(30, ok::kMessage)[slot::kMessage] = 40;
    setText(s.w.messages[40], "named");
    setText(s.w.messages[41], "not named");
    setText(s.w.messages[6], "poor");
    const play::PlayWorld p = play::copyPlayWorld(s.w);
    EXPECT_EQ(p.objectLayer.size(), 400u);
    EXPECT_EQ(p.object(19, 19), 7);
    EXPECT_EQ(p.objectParts.size(), 31u);
    EXPECT_EQ(p.backgroundParts.size(), 1u);
    EXPECT_EQ(p.message(40), "named");
    EXPECT_EQ(p.message(41), "");
    EXPECT_EQ(p.message(6), "poor");
    // Asking for a part number beyond the copied table gives a record of kind 0.
    EXPECT_EQ(p.part(PartFamily::Object, 3000)[slot::kKind], 0);
    // Two layers of 400 cells at 2 bytes each, plus 32 part records (31 object parts and 1
    // background part), plus 5 bytes for "named" and 4 for "poor".
    EXPECT_EQ(play::usedBytes(s.w), 2 * 400 * 2 + 32 * sizeof(PartRecord) + 5 + 4);
}

// With 10 attack against 25 life, the player needs 3 blows. The monster strikes twice for 5 each,
// which gives the 10 damage logged. The win is followed by the monster's message and then its
// appearance.
TEST(PlayLog, NamesThePartAndWhatHappened) {
    SmallWorld s;
    s.w.initialStatus = {100, 10, 0, 0};
    PartRecord& m = s.object(12, ok::kMonster);
    m[ps::kLife] = 25, m[ps::kAttack] = 5, m[ps::kGold] = 30;
    put(s, 6, 5, 12);
    SmallWorld::appear(m, 0, 0, 10000, 10001, 1);
    m[slot::kMessage] = 10;
    setText(s.w.messages[10], "You won!\r\nWell done.");
    PlayState play(s.w, {5, 5});
    test::playKeys(play, "R");
    ASSERT_EQ(play.events().size(), 3u);
    auto line = [&](int i) { return cp932::toUtf8(play::eventLine(play.events()[static_cast<std::size_t>(i)], play.world())); };
    EXPECT_EQ(line(0), "o12 モンスター: 3 ターンで勝利 (受けたダメージ 10, 所持金 +30)");
    EXPECT_EQ(line(1), "o12 モンスター: メッセージ 10「You won!…」");
    // The logged message is cut at its first line break and ends with an ellipsis.
    EXPECT_EQ(line(2), "m0: (6, 6) に出現");
}

// Before the answer, the gate waits with a question, the player stays at (5, 5) with one step
// counted, and the event list is still empty.
TEST(PlayJson, WritesTheStateAndItsEvents) {
    SmallWorld s;
    s.w.initialStatus = {100, 10, 0, 7};
    PartRecord& gate = s.object(7, ok::kUrlGate);
    gate[slot::kMessage] = 12;
    setText(s.w.messages[12], "http://x/\"q\"\r\n_blank");
    put(s, 6, 5, 7);
    PlayState play(s.w, {5, 5});
    test::playKeys(play, "R");
    EXPECT_EQ(play::stateJson(play),
              R"({"x":5,"y":5,"life":100,"attack":10,"defence":0,"gold":7,"box":[0,0,0,0,0,0,0,0,0,0,0,0],)"
              R"("steps":1,"game_overs":0,"waiting":"question","events":[]})");
    play.answer(true);
    const std::string json = play::stateJson(play);
    EXPECT_NE(json.find(R"({"step":1,"kind":"yes","table":"object","part":7,"x":6,"y":5,)"), std::string::npos) << json;
    // The quotes are escaped and CR LF becomes a single space in the logged text.
    EXPECT_NE(json.find(R"("text":"http://x/\"q\" _blank"})"), std::string::npos) << json;
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A long walk through the sample world, answering every question and trying every box place:
// whatever the parts do, the player stays on the map and the status within its bounds.
TEST(PlaySampleWorld, ALongWalkKeepsThePlayerOnTheMapAndTheStatusInBounds) {
    // Loads the bundled sample map from the source tree. The test fails outright if the map does
    // not load.
    QuietHost host;
    MapSession session(host);
    session.folder = std::string(ZEB_SOURCE_DIR) + "/mapdata";
    setText(session.doc.mapFileName, "zebmap.dat");
    ASSERT_EQ(loadMapFile(session).result, LoadResult::Loaded);
    const World& world = *session.doc.world;
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        PlayState play(world, world.playerStart, seed);
        // Keys come from a second generator seeded apart from the play's own, so choosing keys
        // never disturbs the draws the play makes.
        play::PlayRandom keys(seed + 100);
        for (int i = 0; i < 5000; ++i) {
            // closeMessage returns true as long as a message was closed, so this loop drains every
            // waiting message.
            while (play.closeMessage()) {
            }
            if (play.waiting() == play::Waiting::Question) {
                // A question takes its answer in place of a key. The loop index still advances.
                play.answer(keys.below(2) == 0);
                continue;
            }
            // About one key in ten uses an item at place 1 to 12. The rest are steps, with
            // below(4) giving 0 to 3, cast straight to a Direction.
            if (keys.below(10) == 0) play.useItem(static_cast<int>(keys.below(12)) + 1);
            else play.step(static_cast<play::Direction>(keys.below(4)));
            const play::Player& p = play.player();
            ASSERT_TRUE(play.world().onMap(p.cell.x, p.cell.y)) << "seed " << seed << " key " << i;
            ASSERT_GE(p.attack, 0);
            ASSERT_GE(p.defence, 0);
            ASSERT_GE(p.gold, 0);
            // The bound is checked only when a life limit is set, and a starting life above that
            // limit is allowed.
            if (world.lifeLimit > 0) {
                ASSERT_LE(p.life, std::max(world.lifeLimit, world.initialStatus.life));
            }
        }
        // Over 5000 keys, well over a thousand must become counted steps, so questions and
        // messages cannot swallow the walk.
        EXPECT_GT(play.player().steps, 1000);
        EXPECT_FALSE(play.events().empty());
    }
}

}  // namespace
}  // namespace zeb
