// The battle loop and the calculator's texts.
#include "settings/battlecalculator.h"

#include <algorithm>

#include "document/cp932.h"
#include "document/decimal.h"

namespace zeb {

// Each hit is attack minus the other's defence, floored at 0. When both are 0 the result returns
// at once with turns unset. With player attack 30 and defence 5 against a monster with life 50,
// attack 20 and defence 10, hits are 20 and 15; the monster falls in turn 3 (60 damage taken)
// after the player took 30.
BattleResult playBattle(const Fighters& f) {
    BattleResult r;
    // The differences of two 32-bit values need 33 bits.
    r.playerHit = std::max<std::int64_t>(0, std::int64_t{f.playerAttack} - f.monsterDefence);
    r.monsterHit = std::max<std::int64_t>(0, std::int64_t{f.monsterAttack} - f.playerDefence);
    if (r.playerHit == 0 && r.monsterHit == 0) return r;

    std::int64_t monsterLife = f.monsterLife;
    std::int64_t playerLife = f.playerLife;
    for (std::int64_t turn = 1;; ++turn) {
        monsterLife -= r.playerHit;
        r.monsterDamageTaken += r.playerHit;
        // Checked before the monster strikes, so a monster killed this turn deals no damage.
        if (monsterLife <= 0) {
            r.turns = turn;  // the monster falls before it strikes back
            return r;
        }
        playerLife -= r.monsterHit;
        r.playerDamageTaken += r.monsterHit;
        if (playerLife <= 0) {
            r.turns = turn;
            return r;
        }
        // The loop runs kBattleTurnLimit + 1 turns before giving up with turns unset, for example
        // when one side's hit is 0 and the other's is too small to finish in time.
        if (turn > kBattleTurnLimit) return r;
    }
}

std::array<std::string, 5> battleResultTexts(const BattleResult& r) {
    // The gap is one ideographic space.
    auto line = [](std::string_view label, std::string_view value) {
        return cp932::fromUtf8(std::string(label) + "　" + std::string(value));
    };
    // Unset turns show as "--". The order must match the controls array in runBattleCalculation.
    return {
        line("攻撃ターン数", r.turns ? decimalText(*r.turns) : "--"),
        line("プレーヤー", decimalText(r.playerDamageTaken)),
        line("モンスター", decimalText(r.monsterDamageTaken)),
        line("プレーヤー", decimalText(r.playerHit)),
        line("モンスター", decimalText(r.monsterHit)),
    };
}

void fillBattleCalculator(Fields& fields) {
    namespace id = battleId;
    fields.setText(id::kPlayerLife, "1000");
    for (int control : {id::kPlayerAttack, id::kPlayerDefence, id::kMonsterLife, id::kMonsterDefence, id::kMonsterAttack})
        fields.setText(control, "0");
}

void runBattleCalculation(Fields& fields) {
    namespace id = battleId;
    // Each number is the leading integer of at most kBattleNumberChars characters of its field.
    auto number = [&](int control) { return leadingInteger(fields.text(control, kBattleNumberChars)); };
    Fighters f;
    f.playerLife = number(id::kPlayerLife);
    f.playerAttack = number(id::kPlayerAttack);
    f.playerDefence = number(id::kPlayerDefence);
    f.monsterLife = number(id::kMonsterLife);
    f.monsterAttack = number(id::kMonsterAttack);
    f.monsterDefence = number(id::kMonsterDefence);
    auto texts = battleResultTexts(playBattle(f));
    // Same order as the texts from battleResultTexts: turns, the two damages taken, then the two
    // hits.
    const int controls[] = {id::kTurns, id::kPlayerDamageTaken, id::kMonsterDamageTaken, id::kPlayerHit, id::kMonsterHit};
    for (int i = 0; i < 5; ++i) fields.setText(controls[i], texts[static_cast<std::size_t>(i)]);
}

}  // namespace zeb
