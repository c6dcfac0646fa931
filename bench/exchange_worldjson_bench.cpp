// zebmap export and import on the largest map: the world to JSON text and back, each beside
// writing and reading the same world's map data file.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "benchmessages.h"
#include "largestlayers.h"
#include "document/mapcodec.h"
#include "exchange/worldjson.h"
#include "parts/kinds.h"

namespace {

using namespace zeb;

// Map size 1001 with a background part in every cell and an object in one cell in five, 4000
// records of every kind in each table, and messages up to just below the file's size limit.
struct LargestWorld {
    std::unique_ptr<World> world = std::make_unique<World>();
    MapCodec codec;
    std::string json;

    LargestWorld() {
        World& w = *world;
        w.reset();
        bench::fillLargestLayers(w);
        std::mt19937 random(31);
        std::uniform_int_distribution<int> value(0, 12000);
        for (auto [table, family] : {std::pair{&w.objectParts, PartFamily::Object},
                                     std::pair{&w.backgroundParts, PartFamily::Background}}) {
            auto kinds = parts::kinds(family);
            for (int n = 0; n < kMaxParts; ++n) {
                PartRecord& r = (*table)[n];
                for (auto& s : r) s = value(random);
                r[0] = n;
                r[3] = kinds[static_cast<std::size_t>(n) % kinds.size()].code;
            }
        }
        bench::fillMessagesToTheFileLimit(w, codec, "ゼブの村へようこそ。Welcome to the village!\r\n");
        json = exchange::exportWorldJson(w);
    }
};

LargestWorld& largestWorld() {
    static LargestWorld world;
    return world;
}

void BM_ExportLargestWorld(benchmark::State& state) {
    LargestWorld& l = largestWorld();
    for (auto _ : state) benchmark::DoNotOptimize(exchange::exportWorldJson(*l.world));
    state.counters["json_bytes"] = static_cast<double>(l.json.size());
}
BENCHMARK(BM_ExportLargestWorld)->Unit(benchmark::kMillisecond);

void BM_ImportLargestWorld(benchmark::State& state) {
    LargestWorld& l = largestWorld();
    auto target = std::make_unique<World>();
    for (auto _ : state) {
        if (!exchange::importWorldJson(l.json, *target).ok) state.SkipWithError("the largest world did not import");
    }
    state.counters["json_bytes"] = static_cast<double>(l.json.size());
}
BENCHMARK(BM_ImportLargestWorld)->Unit(benchmark::kMillisecond);

// The yardstick: the same world through the map data file's writer and reader.
void BM_FileWriteAndReadLargestWorld(benchmark::State& state) {
    LargestWorld& l = largestWorld();
    for (auto _ : state) {
        auto length = l.codec.write(*l.world);
        if (!length || !l.codec.read(*length, *l.world).ok) state.SkipWithError("the file did not read back");
    }
}
BENCHMARK(BM_FileWriteAndReadLargestWorld)->Unit(benchmark::kMillisecond);

}  // namespace
