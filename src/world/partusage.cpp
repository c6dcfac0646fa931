// Building the part-usage index: a counting sort of each layer's cells and of the references by the
// part they name, so that a look-up is two offsets into one array.
#include "world/partusage.h"

#include <algorithm>

#include "parts/parttable.h"

namespace zeb::world {
namespace {

constexpr std::size_t kGroups = kMaxParts;

bool isPartNumber(int n) { return n >= 0 && n < kMaxParts; }

// Counts the layer's cells per part, then places each cell at its part's next free position.
void indexLayer(const Layer& layer, int mapSize, std::vector<std::uint32_t>& start, std::vector<CellPosition>& cells) {
    std::vector<std::uint32_t> count(kGroups + 1, 0);
    for (int y = 0; y < mapSize; ++y) {
        const LayerRow& row = layer[y];
        for (int x = 0; x < mapSize; ++x) {
            const int n = row[x];
            if (isPartNumber(n)) ++count[n + 1];
        }
    }
    for (std::size_t n = 1; n <= kGroups; ++n) count[n] += count[n - 1];
    start = count;
    cells.resize(count[kGroups]);
    for (int y = 0; y < mapSize; ++y) {
        const LayerRow& row = layer[y];
        for (int x = 0; x < mapSize; ++x) {
            const int n = row[x];
            if (isPartNumber(n)) cells[count[n]++] = {x, y};
        }
    }
}

}  // namespace

template <typename T>
std::span<const T> PartUsageIndex::Grouped<T>::of(int part) const {
    if (!isPartNumber(part) || start.empty()) return {};
    return {entries.data() + start[part], entries.data() + start[part + 1]};
}

void PartUsageIndex::rebuild(const World& world) {
    mapSize_ = std::clamp(world.mapSize, 0, kMaxMapSize);
    indexLayer(world.objectLayer, mapSize_, objectCells_.start, objectCells_.entries);
    indexLayer(world.backgroundLayer, mapSize_, backgroundCells_.start, backgroundCells_.entries);

    std::vector<PartReference> all;
    forEachPartReference(world, [&all](const PartReference& r) {
        if (r.named > 0 && r.named < kMaxParts) all.push_back(r);
    });
    for (PartFamily family : {PartFamily::Object, PartFamily::Background}) {
        Grouped<PartReference>& grouped = family == PartFamily::Object ? objectReferences_ : backgroundReferences_;
        std::vector<std::uint32_t> count(kGroups + 1, 0);
        for (const PartReference& r : all)
            if (r.namedTable == family) ++count[r.named + 1];
        for (std::size_t n = 1; n <= kGroups; ++n) count[n] += count[n - 1];
        grouped.start = count;
        grouped.entries.resize(count[kGroups]);
        for (const PartReference& r : all)
            if (r.namedTable == family) grouped.entries[count[r.named]++] = r;
    }
}

std::span<const CellPosition> PartUsageIndex::cells(PartFamily layer, int part) const {
    return (layer == PartFamily::Object ? objectCells_ : backgroundCells_).of(part);
}

std::span<const PartReference> PartUsageIndex::references(PartFamily table, int part) const {
    return (table == PartFamily::Object ? objectReferences_ : backgroundReferences_).of(part);
}

}  // namespace zeb::world
