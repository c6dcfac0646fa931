// replacePart: the index names every place, so the replace only writes.
#include "world/partreplace.h"

#include <algorithm>

#include "parts/parttable.h"

namespace zeb::world {

// Intersects the run's columns with the region's and checks its row. For example, a region at x 10
// with width 5 covers columns 10..14; a run at x 8 of length 4 covers 8..11; that gives first 10
// and end min(12, 15) = 12, so the result is {10, y, 2}.
CellRun CellRegion::clip(CellRun run) const {
    // In 64 bits: a region may reach as far as an int goes.
    const std::int64_t first = std::max<std::int64_t>(run.x, x);
    const std::int64_t end = std::min<std::int64_t>(run.x + run.length, std::int64_t{x} + width);
    if (run.y < y || std::int64_t{run.y} - y >= height || end <= first) return {run.x, run.y, 0};
    return {static_cast<std::uint16_t>(first), run.y, static_cast<std::uint16_t>(end - first)};
}

ReplaceCount replacePart(World& world, const PartUsageIndex& index, const ReplaceRequest& request) {
    ReplaceCount count;
    auto isPartNumber = [](int n) { return n >= 0 && n < kMaxParts; };
    if (request.from == request.to || !isPartNumber(request.from) || !isPartNumber(request.to)) return count;

    Layer& layer = request.layer == PartFamily::Object ? world.objectLayer : world.backgroundLayer;
    const auto to = static_cast<std::int16_t>(request.to);
    for (CellRun run : index.runs(request.layer, request.from)) {
        if (request.region) run = request.region->clip(run);
        // A run clipped away has length 0, so nothing is written and the count does not grow.
        std::fill_n(layer[run.y].begin() + run.x, run.length, to);
        count.cells += run.length;
    }
    if (request.references) {
        for (const PartReference& r : index.references(request.layer, request.from)) {
            // The region is not applied here. The index holds no references naming part 0, so
            // replacing from 0 changes cells only.
            parts::partTable(world, r.table)[r.part][r.slot] = request.to;
            ++count.fields;
        }
    }
    return count;
}

}  // namespace zeb::world
