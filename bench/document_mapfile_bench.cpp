// The map data file codec on the largest map, beside a plain memcpy of the file's bytes; reading and
// writing maps of 101 and 1001 cells a side, whose costs should follow their sizes; and storeMessage
// handing out the last free number of a nearly full table.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "benchmessages.h"
#include "largestlayers.h"
#include "document/cp932.h"
#include "document/mapcodec.h"
#include "document/messagetable.h"

namespace {

using namespace zeb;

// Map size 1001, 4000 records in each table, and messages up to just below the file's size limit.
struct LargestMap {
    std::unique_ptr<World> world = std::make_unique<World>();
    MapCodec codec;
    std::size_t fileLength = 0;

    LargestMap() {
        World& w = *world;
        w.reset();
        bench::fillLargestLayers(w);
        for (PartTable* table : {&w.backgroundParts, &w.objectParts})
            for (int n = 0; n < kMaxParts; ++n)
                for (int s = 0; s < kSlotCount; ++s) (*table)[n][s] = s == 0 ? n : (n * 31 + s * 7) % 60000;
        bench::fillMessagesToTheFileLimit(w, codec, "ゼブの村へようこそ。Welcome to the village! ");
        fileLength = *codec.write(w);
    }
};

LargestMap& largestMap() {
    static LargestMap map;
    return map;
}

void BM_WriteLargestMap(benchmark::State& state) {
    LargestMap& map = largestMap();
    for (auto _ : state) benchmark::DoNotOptimize(map.codec.write(*map.world));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * map.fileLength));
    state.counters["file_bytes"] = static_cast<double>(map.fileLength);
}
BENCHMARK(BM_WriteLargestMap)->Unit(benchmark::kMillisecond);

void BM_ReadLargestMap(benchmark::State& state) {
    LargestMap& map = largestMap();
    map.codec.write(*map.world);
    for (auto _ : state) {
        ReadOutcome read = map.codec.read(map.fileLength, *map.world);
        if (!read.ok) state.SkipWithError("the largest map did not read back");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * map.fileLength));
}
BENCHMARK(BM_ReadLargestMap)->Unit(benchmark::kMillisecond);

// The yardstick for both: copying the same number of bytes once.
void BM_MemcpyLargestMapBytes(benchmark::State& state) {
    std::size_t n = largestMap().fileLength;
    std::vector<unsigned char> from(n, 1), to(n);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), n);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(BM_MemcpyLargestMapBytes)->Unit(benchmark::kMillisecond);

// A map of `mapSize` cells a side with a few parts and messages, as a file in `codec`'s buffer.
struct SizedMap {
    MapCodec codec;
    std::unique_ptr<World> world = std::make_unique<World>();
    std::size_t fileLength = 0;

    explicit SizedMap(int mapSize) {
        World& w = *world;
        w.reset();
        for (int y = 0; y < mapSize; y += 3)
            for (int x = 0; x < mapSize; x += 2) w.backgroundLayer[y][x] = static_cast<std::int16_t>(1 + (x + y) % 50);
        w.objectLayer[mapSize - 1][mapSize - 1] = 7;
        for (int n = 1; n <= 50; ++n) {
            w.objectParts[n][slot::kNumber] = n;
            w.objectParts[n][slot::kMessage] = 10 + n;
            setText(w.messages[10 + n], cp932::fromUtf8("宝箱を開けた。Gold +10"));
        }
        fileLength = *codec.write(w);
    }
};

SizedMap& sizedMap(int mapSize) {
    static SizedMap small(101), large(1001);
    return mapSize == 101 ? small : large;
}

// Reading into the codec's scratch world, which last held the same map.
void BM_ReadMap(benchmark::State& state) {
    SizedMap& map = sizedMap(static_cast<int>(state.range(0)));
    map.codec.write(*map.world);
    for (auto _ : state)
        if (!map.codec.read(map.fileLength, *map.world).ok) state.SkipWithError("the map did not read back");
    state.counters["file_bytes"] = static_cast<double>(map.fileLength);
}
BENCHMARK(BM_ReadMap)->Arg(101)->Arg(1001)->Unit(benchmark::kMicrosecond);

// Writing the scratch world as the last read left it: the codec knows how far its content reaches.
void BM_WriteScratchMap(benchmark::State& state) {
    SizedMap& map = sizedMap(static_cast<int>(state.range(0)));
    map.codec.write(*map.world);
    if (!map.codec.read(map.fileLength, *map.world).ok) state.SkipWithError("the map did not read back");
    for (auto _ : state) benchmark::DoNotOptimize(map.codec.writeScratch());
}
BENCHMARK(BM_WriteScratchMap)->Arg(101)->Arg(1001)->Unit(benchmark::kMicrosecond);

// Writing a world edited elsewhere, as a save does: the map size is searched over the whole layers.
void BM_WriteEditedMap(benchmark::State& state) {
    SizedMap& map = sizedMap(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(map.codec.write(*map.world));
}
BENCHMARK(BM_WriteEditedMap)->Arg(101)->Arg(1001)->Unit(benchmark::kMicrosecond);

void BM_StoreMessageLastFreeNumber(benchmark::State& state) {
    auto world = std::make_unique<World>();
    world->reset();
    // 4,989 numbers taken (10..4998), spread over both tables; 4999 is the only one left.
    int n = 10;
    for (int r = 1; r < kMaxParts && n < 4999; ++r) world->objectParts[r][slot::kMessage] = n++;
    for (int r = 1; r < kMaxParts && n < 4999; ++r) world->backgroundParts[r][slot::kMessage] = n++;
    QuietHost host;
    for (auto _ : state) {
        std::int32_t slot = 0;
        std::string text = "last";
        storeMessage(*world, slot, text, host);
        if (slot != 4999) state.SkipWithError("did not find the last free number");
    }
}
BENCHMARK(BM_StoreMessageLastFreeNumber)->Unit(benchmark::kMicrosecond);

}  // namespace
