// replacePart: the index names every place, so the replace only writes.
#include "world/partreplace.h"

#include "parts/parttable.h"

namespace zeb::world {

ReplaceCount replacePart(World& world, const PartUsageIndex& index, const ReplaceRequest& request) {
    ReplaceCount count;
    auto isPartNumber = [](int n) { return n >= 0 && n < kMaxParts; };
    if (request.from == request.to || !isPartNumber(request.from) || !isPartNumber(request.to)) return count;

    Layer& layer = request.layer == PartFamily::Object ? world.objectLayer : world.backgroundLayer;
    const auto to = static_cast<std::int16_t>(request.to);
    for (CellPosition cell : index.cells(request.layer, request.from)) {
        if (request.region && !request.region->contains(cell)) continue;
        layer[cell.y][cell.x] = to;
        ++count.cells;
    }
    if (request.references) {
        for (const PartReference& r : index.references(request.layer, request.from)) {
            parts::partTable(world, r.table)[r.part][r.slot] = request.to;
            ++count.fields;
        }
    }
    return count;
}

}  // namespace zeb::world
