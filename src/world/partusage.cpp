// Building the part-usage index: a counting sort of each layer's runs and of the references by the
// part they name, so that a look-up is two offsets into one array.
#include "world/partusage.h"

#include <algorithm>

#include "parts/parttable.h"

namespace zeb::world {
namespace {

constexpr std::size_t kGroups = kMaxParts;

bool isPartNumber(int n) { return n >= 0 && n < kMaxParts; }

}  // namespace

template <typename T>
T* PartUsageIndex::Grouped<T>::reserve(std::size_t n) {
    if (n > capacity) {
        entries = std::make_unique_for_overwrite<T[]>(n);
        capacity = n;
    }
    return entries.get();
}

namespace {

// Calls `run(part, x, y, length)` for the longest runs of one part along each row of the map.
template <typename Run>
void forEachRun(const Layer& layer, int mapSize, Run&& run) {
    for (int y = 0; y < mapSize; ++y) {
        const LayerRow& row = layer[y];
        for (int x = 0; x < mapSize;) {
            const int n = row[x];
            int end = x + 1;
            while (end < mapSize && row[end] == n) ++end;
            if (isPartNumber(n)) run(n, x, y, end - x);
            x = end;
        }
    }
}

// Counts the layer's runs per part, then puts each at its part's next free position.
template <typename Grouped>
void indexLayer(const Layer& layer, int mapSize, Grouped& grouped) {
    std::vector<std::uint32_t> count(kGroups + 1, 0);
    forEachRun(layer, mapSize, [&count](int n, int, int, int) { ++count[n + 1]; });
    for (std::size_t n = 1; n <= kGroups; ++n) count[n] += count[n - 1];
    grouped.start = count;
    CellRun* runs = grouped.reserve(count[kGroups]);
    forEachRun(layer, mapSize, [&count, runs](int n, int x, int y, int length) {
        runs[count[n]++] = {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
                            static_cast<std::uint16_t>(length)};
    });
}

}  // namespace

template <typename T>
std::span<const T> PartUsageIndex::Grouped<T>::of(int part) const {
    if (!isPartNumber(part) || start.empty()) return {};
    return {entries.get() + start[part], entries.get() + start[part + 1]};
}

void PartUsageIndex::rebuild(const World& world) {
    mapSize_ = std::clamp(world.mapSize, 0, kMaxMapSize);
    indexLayer(world.objectLayer, mapSize_, objectRuns_);
    indexLayer(world.backgroundLayer, mapSize_, backgroundRuns_);

    // References the same way: counted per table and part, then placed.
    auto indexed = [](const PartReference& r) { return r.named > 0 && r.named < kMaxParts; };
    std::vector<std::uint32_t> objectCount(kGroups + 1, 0), backgroundCount(kGroups + 1, 0);
    visitPartReferences(world, [&](const PartReference& r) {
        if (indexed(r)) ++(r.namedTable == PartFamily::Object ? objectCount : backgroundCount)[r.named + 1];
    });
    for (std::size_t n = 1; n <= kGroups; ++n) {
        objectCount[n] += objectCount[n - 1];
        backgroundCount[n] += backgroundCount[n - 1];
    }
    objectReferences_.start = objectCount;
    backgroundReferences_.start = backgroundCount;
    PartReference* objectEntries = objectReferences_.reserve(objectCount[kGroups]);
    PartReference* backgroundEntries = backgroundReferences_.reserve(backgroundCount[kGroups]);
    visitPartReferences(world, [&](const PartReference& r) {
        if (!indexed(r)) return;
        if (r.namedTable == PartFamily::Object)
            objectEntries[objectCount[r.named]++] = r;
        else
            backgroundEntries[backgroundCount[r.named]++] = r;
    });
}

std::span<const CellRun> PartUsageIndex::runs(PartFamily layer, int part) const {
    return (layer == PartFamily::Object ? objectRuns_ : backgroundRuns_).of(part);
}

std::size_t PartUsageIndex::cellCount(PartFamily layer, int part) const {
    std::size_t cells = 0;
    for (const CellRun& r : runs(layer, part)) cells += r.length;
    return cells;
}

std::span<const PartReference> PartUsageIndex::references(PartFamily table, int part) const {
    return (table == PartFamily::Object ? objectReferences_ : backgroundReferences_).of(part);
}

}  // namespace zeb::world
