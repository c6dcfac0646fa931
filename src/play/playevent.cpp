// The event kinds' names.
#include "play/playevent.h"

namespace zeb::play {

// These strings are the `kind` values in the play state's JSON, so renaming one changes that
// output for anything reading it.
std::string_view eventKindKey(EventKind kind) {
    switch (kind) {
        case EventKind::Message: return "message";
        case EventKind::Yes: return "yes";
        case EventKind::No: return "no";
        case EventKind::BattleWon: return "battle_won";
        case EventKind::BattleLost: return "battle_lost";
        case EventKind::BattleEndless: return "battle_endless";
        case EventKind::GameOver: return "game_over";
        case EventKind::ItemTaken: return "item_taken";
        case EventKind::BoxFull: return "box_full";
        case EventKind::ItemUsed: return "item_used";
        case EventKind::DoorOpened: return "door_opened";
        case EventKind::DoorLocked: return "door_locked";
        case EventKind::StatusChanged: return "status_changed";
        case EventKind::Bought: return "bought";
        case EventKind::GoldTooLittle: return "gold_too_little";
        case EventKind::Sold: return "sold";
        case EventKind::ItemNotHeld: return "item_not_held";
        case EventKind::Link: return "link";
        case EventKind::Score: return "score";
        case EventKind::RandomChoice: return "random_choice";
        case EventKind::Jump: return "jump";
        case EventKind::Appeared: return "appeared";
    }
    // Reached only for a value outside the 22 named kinds, each of which has its case above, such
    // as an out-of-range number cast to EventKind.
    return "unknown";
}

}  // namespace zeb::play
