// The undo snapshot of the largest world (map size 1001, 4000 records a table), taken on every
// press in the map view, beside one plain memcpy of the same number of bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "document/mapdocument.h"
#include "shell/undosnapshot.h"

namespace {

using namespace zeb;

constexpr std::size_t kSnapshotBytes = 2 * sizeof(Layer) + 2 * sizeof(PartTable);

struct LargestDocument {
    MapDocument doc;
    LargestDocument() {
        World& w = *doc.world;
        w.mapSize = kMaxMapSize;
        doc.backgroundCapacity = kMaxParts;
        doc.objectCapacity = kMaxParts;
        for (int y = 0; y < kMaxMapSize; ++y)
            for (int x = 0; x < kMaxMapSize; ++x) w.backgroundLayer[y][x] = static_cast<std::int16_t>((x + y) % 4000);
        for (int n = 0; n < kMaxParts; ++n) w.objectParts[n][0] = n;
    }
};

void BM_TakeUndoSnapshot(benchmark::State& state) {
    LargestDocument largest;
    UndoSnapshot snapshot;
    for (auto _ : state) {
        snapshot.take(largest.doc);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSnapshotBytes));
}
BENCHMARK(BM_TakeUndoSnapshot)->Unit(benchmark::kMicrosecond);

void BM_MemcpySnapshotBytes(benchmark::State& state) {
    std::vector<char> from(kSnapshotBytes, 1), to(kSnapshotBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kSnapshotBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSnapshotBytes));
}
BENCHMARK(BM_MemcpySnapshotBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
