// find on the largest map (building the part-usage index, then one look-up), the look-up alone, and
// the reference check, beside a copy of both layers' bytes as the yardstick.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "parts/kinds.h"
#include "world/partusage.h"
#include "world/referencecheck.h"

namespace {

using namespace zeb;

// Map size 1001, a background part in every cell, an object in one cell in five, 4000 records in
// each table, every record in use with its kind's fields and a full appearing table.
struct LargestWorld {
    std::unique_ptr<World> world = std::make_unique<World>();

    LargestWorld() {
        World& w = *world;
        w.reset();
        w.mapSize = kMaxMapSize;
        for (int y = 0; y < kMaxMapSize; ++y)
            for (int x = 0; x < kMaxMapSize; ++x) {
                w.backgroundLayer[y][x] = static_cast<std::int16_t>(1 + (x / 8 + y) % 3999);
                if ((x + y) % 5 == 0) w.objectLayer[y][x] = static_cast<std::int16_t>(1 + (x * 7 + y) % 3999);
            }
        for (PartFamily f : {PartFamily::Object, PartFamily::Background}) {
            auto kinds = parts::kinds(f);
            PartTable& table = f == PartFamily::Object ? w.objectParts : w.backgroundParts;
            for (int n = 1; n < kMaxParts; ++n) {
                PartRecord& r = table[n];
                r[slot::kNumber] = n;
                r[slot::kKind] = kinds[n % kinds.size()].code;
                for (int s = 10; s < 20; ++s) r[s] = 1 + (n * 13 + s) % 3999;
                for (int i = 0; i < 10; ++i) {
                    r[slot::kAppearing + 4 * i] = 1 + (n * 17 + i) % 3999;
                    r[slot::kAppearing + 4 * i + 1] = 10000 + i - 5;
                    r[slot::kAppearing + 4 * i + 2] = (n + i) % kMaxMapSize;
                    r[slot::kAppearing + 4 * i + 3] = i % 2;
                }
            }
        }
    }
};

const World& largestWorld() {
    static LargestWorld world;
    return *world.world;
}

// What `zebmap find` does once the map is read: index the world, then list one part's uses.
void BM_FindOnLargestMap(benchmark::State& state) {
    const World& w = largestWorld();
    for (auto _ : state) {
        world::PartUsageIndex index(w);
        benchmark::DoNotOptimize(index.cellCount(PartFamily::Background, 1234));
        benchmark::DoNotOptimize(index.references(PartFamily::Object, 1234).size());
    }
}
BENCHMARK(BM_FindOnLargestMap)->Unit(benchmark::kMillisecond);

// What the editor pays to bring its index up to date after an edit: the storage is kept.
void BM_RebuildIndexOnLargestMap(benchmark::State& state) {
    world::PartUsageIndex index(largestWorld());
    for (auto _ : state) index.rebuild(largestWorld());
}
BENCHMARK(BM_RebuildIndexOnLargestMap)->Unit(benchmark::kMillisecond);

// What the editor pays per look-up once it keeps an index.
void BM_LookUpInIndex(benchmark::State& state) {
    world::PartUsageIndex index(largestWorld());
    int part = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.cellCount(PartFamily::Background, part));
        benchmark::DoNotOptimize(index.references(PartFamily::Object, part).size());
        part = part % 3999 + 1;
    }
}
BENCHMARK(BM_LookUpInIndex);

void BM_CheckLargestMap(benchmark::State& state) {
    const World& w = largestWorld();
    world::PartUsageIndex index(w);
    for (auto _ : state) benchmark::DoNotOptimize(world::checkReferences(w, index).size());
}
BENCHMARK(BM_CheckLargestMap)->Unit(benchmark::kMillisecond);

// The yardstick: copying both layers once.
void BM_MemcpyBothLayers(benchmark::State& state) {
    const World& w = largestWorld();
    std::vector<unsigned char> to(2 * sizeof(Layer));
    for (auto _ : state) {
        std::memcpy(to.data(), &w.backgroundLayer, sizeof(Layer));
        std::memcpy(to.data() + sizeof(Layer), &w.objectLayer, sizeof(Layer));
        benchmark::DoNotOptimize(to.data());
    }
}
BENCHMARK(BM_MemcpyBothLayers)->Unit(benchmark::kMillisecond);

}  // namespace
