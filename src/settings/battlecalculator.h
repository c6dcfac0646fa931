// The battle calculator (dialog 105): a fight between the player and a monster played out by the
// game's rule. Totals are kept in 64 bits, so 10,001 hits of up to 2^32 are counted exactly.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "document/fields.h"

namespace zeb {

namespace battleId {
inline constexpr int kCalculate = 1;
inline constexpr int kClose = 2;
inline constexpr int kPlayerLife = 1003;
inline constexpr int kPlayerAttack = 1004;
inline constexpr int kPlayerDefence = 1005;
inline constexpr int kMonsterLife = 1006;
inline constexpr int kMonsterDefence = 1007;
inline constexpr int kMonsterAttack = 1008;
inline constexpr int kTurns = 1033;
inline constexpr int kPlayerDamageTaken = 1034;
inline constexpr int kMonsterDamageTaken = 1035;
inline constexpr int kPlayerHit = 1036;
inline constexpr int kMonsterHit = 1037;
}  // namespace battleId

// A battle that neither side wins within this many turns has no end.
inline constexpr int kBattleTurnLimit = 10000;
inline constexpr std::size_t kBattleNumberChars = 49;

struct Fighters {
    std::int32_t playerLife = 0, playerAttack = 0, playerDefence = 0;
    std::int32_t monsterLife = 0, monsterAttack = 0, monsterDefence = 0;
};

struct BattleResult {
    std::optional<std::int64_t> turns;  // none: the battle has no end
    std::int64_t playerDamageTaken = 0;
    std::int64_t monsterDamageTaken = 0;
    std::int64_t playerHit = 0;   // damage the player deals per attack
    std::int64_t monsterHit = 0;  // damage the monster deals per attack
};

BattleResult playBattle(const Fighters& fighters);

// The five result texts (code page 932) for controls 1033-1037, in that order.
std::array<std::string, 5> battleResultTexts(const BattleResult& result);

// Opening the calculator: player life 1000, everything else 0.
void fillBattleCalculator(Fields& fields);
// The calculate button: reads the six numbers and writes the five results.
void runBattleCalculation(Fields& fields);

}  // namespace zeb
