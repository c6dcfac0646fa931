// Replacing one part by another: on its layer, everywhere or within a region, and optionally in the
// fields that name it.
#pragma once
#include <optional>

#include "document/mapdocument.h"
#include "world/partusage.h"

namespace zeb::world {

// A rectangle of cells: columns x .. x + width - 1, rows y .. y + height - 1.
struct CellRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The part of a run inside the region; length 0 when none is.
    CellRun clip(CellRun run) const;
};

struct ReplaceRequest {
    PartFamily layer = PartFamily::Object;  // the layer, and the table the two numbers belong to
    int from = 0;                           // 0..3999
    int to = 0;                             // 0..3999
    std::optional<CellRegion> region;       // none: the whole map; limits the cells, never the fields
    bool references = false;                // also the appearing entries and part-number fields naming `from`
};

struct ReplaceCount {
    int cells = 0;
    int fields = 0;
};

// Puts `to` wherever `from` was, as the index saw the world, and says how many cells and fields
// changed (nothing changes when from == to or either number lies outside 0..3999). The index
// describes the world before the replace: rebuild it afterwards. Does not touch the unsaved flag.
ReplaceCount replacePart(World& world, const PartUsageIndex& index, const ReplaceRequest& request);

}  // namespace zeb::world
