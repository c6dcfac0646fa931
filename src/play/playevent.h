// One entry of a playtest's event log: what happened, to which part, where, and by how much.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "document/mapdocument.h"
#include "parts/kinds.h"

namespace zeb::play {

enum class EventKind : std::uint8_t {
    Message,        // the part's message was shown (`message`: its number, `text`: the message)
    Yes,            // the question of the part was answered はい
    No,             // … いいえ
    BattleWon,      // `turns`, `damage` taken, `gold` gained, `item`: what the monster left on its cell
    BattleLost,     // `turns`, `damage` taken; a GameOver follows
    BattleEndless,  // neither side can win: nothing changed, the monster blocks
    GameOver,       // `to`: where the player went back to, `life`: the life they start again with
    ItemTaken,      // `item` went into the box at `place`
    BoxFull,        // `item` stayed where it was: the box has no free place
    ItemUsed,       // the item at box `place` was used (`item`: its number)
    DoorOpened,     // `item`: the key (0: none needed); `place`: the box place it was used up from, 0 if kept
    DoorLocked,     // `item`: the key the door waits for
    StatusChanged,  // `life`, `attack`, `defence`, `gold`: the changes as they took effect
    Bought,         // `item` (0: status only) for `gold` (negative: paid); `life`, `attack`, `defence`
    GoldTooLittle,  // `gold`: the price
    Sold,           // `item` left the box for `gold`
    ItemNotHeld,    // `item`: what the buyer wanted
    Link,           // `text`: the link's address and target (code page 932), offered to the browser
    Score,          // `score`
    RandomChoice,   // the cell became part `item`, met at once
    Jump,           // `to`: where the player went on to
    Appeared,       // the event's part was put at its cell (object part 0: the object there was erased)
};

// The kind's stable lower_snake_case English name, as `zebmap play --json` writes it.
std::string_view eventKindKey(EventKind kind);

struct PlayEvent {
    EventKind kind = EventKind::Message;
    PartFamily table = PartFamily::Object;
    std::int32_t part = 0;
    CellPosition cell;        // where the part stood (for Appeared: where it appeared)
    std::int64_t step = 0;    // the player's step count when it happened
    // The numbers the kind names above; 0 elsewhere.
    std::int64_t turns = 0;
    std::int64_t damage = 0;
    std::int64_t score = 0;
    std::int32_t life = 0;
    std::int32_t attack = 0;
    std::int32_t defence = 0;
    std::int32_t gold = 0;
    std::int32_t item = 0;
    std::int32_t place = 0;
    std::int32_t message = 0;
    CellPosition to;
    std::string text;
};

}  // namespace zeb::play
