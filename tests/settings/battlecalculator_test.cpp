// The battle calculator: the game's fight loop, its turn limit and the result texts.
#include "settings/battlecalculator.h"

#include <gtest/gtest.h>

#include "support/memoryfields.h"

namespace zeb {
namespace {

// One fight to play, with the result expected from it.
struct BattleCase {
    const char* name;
    Fighters fighters;  // player life, attack, defence; monster life, attack, defence
    // Empty when the fight ends with neither side fallen; the texts then show "--".
    std::optional<std::int64_t> turns;
    // 64-bit, because totals and single hits can go past 32 bits.
    std::int64_t playerTaken, monsterTaken, playerHit, monsterHit;
};

// Each turn the player strikes first, and the monster strikes back only if it still lives. Trace
// for the second case: the hits are 10 - 0 = 10 and 5 - 0 = 5, the monster's 25 life is gone after
// 3 strikes (30), and it struck twice for 10. Negative hits count as 0, and at most 10001 turns
// are played.
TEST(BattleCalculator, PlaysTheFightOut) {
    const BattleCase cases[] = {
        {"initial values", {1000, 0, 0, 0, 0, 0}, std::nullopt, 0, 0, 0, 0},
        {"monster falls before its third strike", {100, 10, 0, 25, 5, 0}, 3, 10, 30, 10, 5},
        {"monster already dead", {100, 7, 0, 0, 50, 0}, 1, 0, 7, 7, 50},
        {"player cannot hurt the monster", {1000, 0, 0, 50, 10, 0}, 100, 1000, 0, 0, 10},
        {"falls on the turn after the limit", {1, 1, 0, 10001, 0, 0}, 10001, 0, 10001, 1, 0},
        {"turn limit stops the loop", {1, 1, 0, 10002, 0, 0}, std::nullopt, 0, 10001, 1, 0},
        {"negative attack is no hit", {100, -50, 0, 10, 5, 20}, 20, 100, 0, 0, 5},
        // Totals and hits beyond 32 bits are shown as they are.
        {"totals beyond 32 bits", {INT32_MAX, 1000000, 0, INT32_MAX, 1000000, 0}, 2148, 2147000000LL,
         2148000000LL, 1000000, 1000000},
        {"hit beyond 32 bits", {1, INT32_MAX, 0, INT32_MAX, 0, INT32_MIN}, 1, 0, 4294967295LL, 4294967295LL, 0},
    };
    for (const BattleCase& c : cases) {
        BattleResult r = playBattle(c.fighters);
        EXPECT_EQ(r.turns, c.turns) << c.name;
        EXPECT_EQ(r.playerDamageTaken, c.playerTaken) << c.name;
        EXPECT_EQ(r.monsterDamageTaken, c.monsterTaken) << c.name;
        EXPECT_EQ(r.playerHit, c.playerHit) << c.name;
        EXPECT_EQ(r.monsterHit, c.monsterHit) << c.name;
    }
}

// The fill shows the default fighters, which give no result. Typed numbers are read as leading
// integers, so "5 points" counts as 5, and each result is written as a label, an ideographic space
// and the value.
TEST(BattleCalculator, WritesTheResultTextsWithAnIdeographicSpace) {
    test::MemoryFields fields;
    fillBattleCalculator(fields);
    EXPECT_EQ(fields.utf8(battleId::kPlayerLife), "1000");
    EXPECT_EQ(fields.utf8(battleId::kMonsterAttack), "0");

    runBattleCalculation(fields);
    EXPECT_EQ(fields.utf8(battleId::kTurns), "攻撃ターン数　--");

    fields.type(battleId::kPlayerLife, "100");
    fields.type(battleId::kPlayerAttack, "10");
    fields.type(battleId::kMonsterLife, "25");
    fields.type(battleId::kMonsterAttack, "5 points");
    runBattleCalculation(fields);
    EXPECT_EQ(fields.utf8(battleId::kTurns), "攻撃ターン数　3");
    EXPECT_EQ(fields.utf8(battleId::kPlayerDamageTaken), "プレーヤー　10");
    EXPECT_EQ(fields.utf8(battleId::kMonsterDamageTaken), "モンスター　30");
    EXPECT_EQ(fields.utf8(battleId::kPlayerHit), "プレーヤー　10");
    EXPECT_EQ(fields.utf8(battleId::kMonsterHit), "モンスター　5");
}

}  // namespace
}  // namespace zeb
