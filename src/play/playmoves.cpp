// Moving objects: after each step of the player, the objects in the player's view take one move.
#include <array>
#include <cstdlib>

#include "parts/fields.h"
#include "parts/listtexts.h"
#include "play/playstate.h"

namespace zeb::play {
namespace {

namespace ps = parts::partSlot;
namespace lv = parts::listValue;

constexpr int kViewReach = kViewCells / 2;  // the view reaches this many cells each side of the player
constexpr int kKindCodes = 32;              // kind codes the kind table can name are below this

// Whether the kind's slot 16 is the move attribute: its field table has that list there (the
// random choice's and the jump gate's slot 16 mean something else).
bool hasMoveAttribute(int kind) {
    static const std::array<bool, kKindCodes> kMoving = [] {
        std::array<bool, kKindCodes> moving{};
        for (int k = 0; k < kKindCodes; ++k)
            for (const parts::FieldRow& row : parts::fieldRows(PartFamily::Object, k))
                if (row.slot == ps::kMoveAttribute && row.form == parts::FieldForm::List &&
                    row.list == parts::ListName::MoveAttribute)
                    moving[static_cast<std::size_t>(k)] = true;
        return moving;
    }();
    return kind >= 0 && kind < kKindCodes && kMoving[static_cast<std::size_t>(kind)];
}

int sign(int v) { return (v > 0) - (v < 0); }

struct Mover {
    int x, y, attribute;
};

}  // namespace

// An object goes only onto an empty road cell of the map that does not react to an item and is
// not the player's. Objects move in row-major order of where they stood before any moved; one
// that follows or runs away tries the axis with the larger distance first (the horizontal one on
// a tie) and the other axis when the first is closed; a wanderer draws one of the four directions
// (0 up, 1 down, 2 left, 3 right) whether or not it can go there.
void PlayState::moveObjects() {
    const int px = player_.cell.x, py = player_.cell.y;
    std::array<Mover, kViewCells * kViewCells> movers;
    std::size_t count = 0;
    for (int y = py - kViewReach; y <= py + kViewReach; ++y) {
        for (int x = px - kViewReach; x <= px + kViewReach; ++x) {
            if (!world_.onMap(x, y)) continue;
            const int number = world_.object(x, y);
            if (!world_.objectInUse(number)) continue;
            const PartRecord& r = world_.part(PartFamily::Object, number);
            if (!hasMoveAttribute(r[slot::kKind])) continue;
            const int attribute = r[ps::kMoveAttribute];
            if (attribute == lv::kFollowsPlayer || attribute == lv::kRunsAway || attribute == lv::kWanders)
                movers[count++] = {x, y, attribute};
        }
    }

    auto open = [&](int x, int y) {
        if (!world_.onMap(x, y) || (x == px && y == py) || world_.object(x, y) != 0) return false;
        const PartRecord& ground = world_.part(PartFamily::Background, world_.background(x, y));
        return ground[slot::kKind] == parts::backgroundKind::kRoad && ground[ps::kItemNumber] == 0;
    };
    auto move = [&](const Mover& m, int dx, int dy) {
        if ((dx == 0 && dy == 0) || !open(m.x + dx, m.y + dy)) return false;
        auto& layer = world_.objectLayer;
        layer[world_.cellIndex(m.x + dx, m.y + dy)] = layer[world_.cellIndex(m.x, m.y)];
        layer[world_.cellIndex(m.x, m.y)] = 0;
        return true;
    };

    for (std::size_t i = 0; i < count; ++i) {
        const Mover& m = movers[i];
        if (m.attribute == lv::kWanders) {
            static constexpr int kSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
            const auto* d = kSteps[random_.below(4)];
            move(m, d[0], d[1]);
            continue;
        }
        const int away = m.attribute == lv::kRunsAway ? -1 : 1;
        const int dx = px - m.x, dy = py - m.y;
        const int sx = away * sign(dx), sy = away * sign(dy);
        if (std::abs(dx) >= std::abs(dy)) {
            if (!move(m, sx, 0)) move(m, 0, sy);
        } else if (!move(m, 0, sy)) {
            move(m, sx, 0);
        }
    }
}

}  // namespace zeb::play
