// The cells of the play view and their chips.
#include "play/playview.h"

#include <algorithm>

#include "parts/fields.h"

namespace zeb::play {

// The view starts half a view before the player and is held in [0, last]. `last` is kept at 0 or
// above so the clamp range is never reversed. With an 11-cell view on a 100-cell map, a player at
// 3 gives -2, which clamps to 0; a player at 98 gives 93, which clamps to 89.
std::int32_t playViewOrigin(std::int32_t playerCoordinate, std::int32_t mapSize) {
    const std::int32_t last = std::max(0, mapSize - kViewCells);
    return std::clamp(playerCoordinate - kViewCells / 2, 0, last);
}

ChipPosition objectChipOf(const PlayWorld& world, int number) {
    const PartRecord& record = world.part(PartFamily::Object, number);
    return {record[slot::kChipX], record[slot::kChipY]};
}

PlayView playView(const PlayState& state) {
    const PlayWorld& world = state.world();
    const CellPosition player = state.player().cell;
    PlayView view;
    view.left = playViewOrigin(player.x, world.mapSize);
    view.top = playViewOrigin(player.y, world.mapSize);
    for (int r = 0; r < kViewCells; ++r) {
        for (int c = 0; c < kViewCells; ++c) {
            ViewCell& cell = view.cells[std::size_t(r * kViewCells + c)];
            const int x = view.left + c, y = view.top + r;
            // A cell past the map's edge keeps the default ViewCell: onMap false and no chips.
            if (!world.onMap(x, y)) continue;
            cell.onMap = true;
            int b = world.background(x, y);
            // An out-of-range background number is drawn as part 0.
            if (b < 0 || b >= kMaxParts) b = 0;
            const PartRecord& ground = world.part(PartFamily::Background, b);
            cell.background = {ground[slot::kChipX], ground[slot::kChipY]};
            // Object 0 is an empty cell. Both chips are read from the record so the drawer can
            // alternate them.
            if (const int o = world.object(x, y); o > 0 && o < kMaxParts) {
                const PartRecord& object = world.part(PartFamily::Object, o);
                cell.object = true;
                cell.objectChip = {object[slot::kChipX], object[slot::kChipY]};
                cell.objectSecondChip = {object[parts::partSlot::kSecondChipX], object[parts::partSlot::kSecondChipY]};
            }
            // Only the cell holding the player is flagged.
            cell.player = x == player.x && y == player.y;
        }
    }
    return view;
}

}  // namespace zeb::play
