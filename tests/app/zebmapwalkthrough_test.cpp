// The sample world as an adventure: mapdata/walkthrough.keys played by zebmap play ends it, the
// fort's guard is beaten only with what the world gives, and the world stays free of errors.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "document/mapfile.h"
#include "document/mapsession.h"
#include "parts/fields.h"
#include "parts/kinds.h"
#include "parts/valueencoding.h"
#include "settings/battlecalculator.h"
#include "support/zebmaprun.h"

namespace zeb {
namespace {

using test::zebmap;
namespace ps = parts::partSlot;
namespace ok = parts::objectKind;

// Paths into the source tree's mapdata, so the tests read the sample world and keys file there.
const std::string kSampleFolder = std::string(ZEB_SOURCE_DIR) + "/mapdata";
const std::string kSampleMap = kSampleFolder + "/zebmap.dat";
const std::string kWalkthrough = kSampleFolder + "/walkthrough.keys";

// Where the adventure's places are in the sample world.
constexpr CellPosition kVillager{10, 6}, kForestKey{24, 10}, kForestChest{27, 12}, kSeller{13, 3}, kFortDoor{34, 8},
    kFortGuard{33, 11}, kFisherman{10, 23}, kBeachLanding{14, 23}, kVillageReturn{10, 7};

// An event kind and the cell its x and y must name; only these two are matched.
struct Milestone {
    const char* kind;
    CellPosition cell;
};

TEST(ZebmapWalkthrough, PlaysTheAdventureToItsEndInTheVillage) {
    // --json gives the final state and the full event list as one object to parse.
    const auto run = zebmap({"play", kSampleMap, "--keys-file", kWalkthrough, "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json state = nlohmann::json::parse(run.out);

    // The walk ends at kVillageReturn, (10, 7), one row below the villager.
    EXPECT_EQ(state["x"], kVillageReturn.x);
    EXPECT_EQ(state["y"], kVillageReturn.y);
    EXPECT_EQ(state["waiting"], "none");
    EXPECT_EQ(state["game_overs"], 0);
    // 100 life: 50 lost to the guard, 50 back from the potion. 70 gold: 50 to start, +100 from the chest, -100
    // for the sword, +20 from the guard.
    EXPECT_EQ(state["life"], 100);
    EXPECT_EQ(state["gold"], 70);
    EXPECT_EQ(state["attack"], 10);
    EXPECT_EQ(state["defence"], 10);
    // The door kept the key (place 1); the sword is at place 2; the scroll (place 4) was read up.
    EXPECT_EQ(state["box"], nlohmann::json::parse("[6, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]"));

    // The adventure's events, in this order (others may come between them).
    const Milestone milestones[] = {
        {"message", kVillager},     {"item_taken", kForestKey}, {"status_changed", kForestChest},
        {"bought", kSeller},        {"door_opened", kFortDoor}, {"battle_won", kFortGuard},
        {"item_taken", kFortGuard}, {"status_changed", {33, 15}}, {"item_used", {36, 16}},
        {"jump", {36, 19}},         {"yes", kFisherman},        {"jump", {10, 24}},
    };
    const nlohmann::json& events = state["events"];
    // next is shared across milestones: each search starts after the last match, so milestones
    // must appear in this order, with any events between.
    std::size_t next = 0;
    for (const Milestone& m : milestones) {
        while (next < events.size() &&
               !(events[next]["kind"] == m.kind && events[next]["x"] == m.cell.x && events[next]["y"] == m.cell.y))
            ++next;
        // ASSERT stops the test at the first milestone not found, before events[next] could index
        // past the end.
        ASSERT_LT(next, events.size()) << "no " << m.kind << " at " << m.cell.x << "," << m.cell.y << " in order";
        // Incrementing next consumes the match, so a later milestone cannot match the same event.
        const nlohmann::json& e = events[next++];
        const std::string kind = m.kind;
        // Six turns and 50 damage: half the 100 starting life, which the potion later gives back.
        if (kind == "battle_won") {
            EXPECT_EQ(e["turns"], 6);
            EXPECT_EQ(e["damage"], 50);
        }
        if (kind == "item_used") {
            EXPECT_EQ(e["place"], 4);
        }
        // Only the jump from (36, 19) has its target checked: it must land at kBeachLanding, (14,
        // 23).
        if (kind == "jump" && m.cell.x == 36) {
            EXPECT_EQ(e["to_x"], kBeachLanding.x);
            EXPECT_EQ(e["to_y"], kBeachLanding.y);
        }
    }
    // No setback of these kinds may appear anywhere in the log, not only between milestones.
    for (const nlohmann::json& e : events)
        for (const char* setback : {"battle_lost", "game_over", "door_locked", "gold_too_little", "box_full"})
            EXPECT_NE(e["kind"], setback) << e.dump();
}

// The sample world as the editor loads it.
std::unique_ptr<MapSession> loadSample(QuietHost& host) {
    auto session = std::make_unique<MapSession>(host);
    session->folder = kSampleFolder;
    setText(session->doc.mapFileName, "zebmap.dat");
    // EXPECT, not ASSERT, because this function returns a value; the session comes back even when
    // loading fails.
    EXPECT_EQ(loadMapFile(*session).result, LoadResult::Loaded);
    return session;
}

TEST(ZebmapWalkthrough, TheFortsGuardFallsOnlyToTheSwordTheForestsGoldBuys) {
    QuietHost host;
    auto session = loadSample(host);
    const World& w = *session->doc.world;
    // objectLayer is indexed row first and gives the part number that picks the guard's record
    // from objectParts.
    const PartRecord& guard = w.objectParts[w.objectLayer[kFortGuard.y][kFortGuard.x]];
    ASSERT_EQ(guard[slot::kKind], ok::kMonster);
    const PartRecord& seller = w.objectParts[w.objectLayer[kSeller.y][kSeller.x]];
    ASSERT_EQ(seller[slot::kKind], ok::kSeller);
    // The seller's item slot holds the sword's part number, which the sum below leaves out.
    const int sword = seller[ps::kItemNumber];

    // Every fight starts from the world's starting life and the guard's own numbers; only the
    // player's attack and defence vary.
    auto fight = [&](std::int32_t attack, std::int32_t defence) {
        Fighters f;
        f.playerLife = w.initialStatus.life;
        f.playerAttack = attack;
        f.playerDefence = defence;
        f.monsterLife = guard[ps::kLife];
        f.monsterAttack = guard[ps::kAttack];
        f.monsterDefence = guard[ps::kDefence];
        return playBattle(f);
    };

    // Everything else the world gives, all at once, is not enough.
    std::int32_t attack = w.initialStatus.attack, defence = w.initialStatus.defence;
    // Part 0 is skipped, as are records whose number slot is 0.
    for (int part = 1; part < kMaxParts; ++part) {
        const PartRecord& r = w.objectParts[part];
        if (r[slot::kNumber] == 0 || part == sword) continue;
        // Items add their attack and defence as stored; status changes and sellers store amounts
        // that shownSignedAmount turns into signed values, and only gains are added, so this sums
        // every gain the other parts offer at once.
        if (r[slot::kKind] == ok::kItem) {
            attack += r[ps::kAttack];
            defence += r[ps::kDefence];
        } else if (r[slot::kKind] == ok::kStatusChange || r[slot::kKind] == ok::kSeller) {
            attack += std::max(0, parts::shownSignedAmount(r[ps::kAttack]));
            defence += std::max(0, parts::shownSignedAmount(r[ps::kDefence]));
        }
    }
    const BattleResult without = fight(attack, defence);
    // Damage below the guard's life means the guard survives.
    EXPECT_LT(without.monsterDamageTaken, guard[ps::kLife]) << "the guard falls without the sword";

    // The sword alone on top of the starting status, with nothing else picked up.
    const BattleResult with = fight(w.initialStatus.attack + w.objectParts[sword][ps::kAttack], w.initialStatus.defence);
    EXPECT_GE(with.monsterDamageTaken, guard[ps::kLife]) << "the sword is not enough";
    // The player must also live through the fight.
    EXPECT_LT(with.playerDamageTaken, w.initialStatus.life);
    const PartRecord& chest = w.objectParts[w.objectLayer[kForestChest.y][kForestChest.x]];
    // Starting gold is below the sword's price, so the forest chest's gold, decoded and added on
    // the next line, is what makes the sword affordable.
    EXPECT_LT(w.initialStatus.gold, seller[ps::kGold]) << "the sword is bought without the forest's gold";
    EXPECT_GE(w.initialStatus.gold + parts::shownSignedAmount(chest[ps::kGold]), seller[ps::kGold]);
}

// check prints nothing and exits 0 when it finds no error.
TEST(ZebmapWalkthrough, CheckFindsNothingInTheSampleWorld) {
    const auto run = zebmap({"check", kSampleMap});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace zeb
