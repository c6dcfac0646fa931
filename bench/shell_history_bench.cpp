// The undo history on the largest world (map size 1001, 4000 records a table, messages in use):
// a snapshot point, taken on every press in the map view, beside one memcpy of the world's used
// bytes; and the memory that 100 one-cell steps hold beyond the world kept at the last point.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstring>
#include <memory>
#include <vector>

#include "document/mapsession.h"
#include "shell/history.h"

namespace {

using namespace zeb;

struct LargestWorld {
    QuietHost host;
    std::unique_ptr<MapSession> session = std::make_unique<MapSession>(host);
    LargestWorld() {
        World& w = *session->doc.world;
        w.mapSize = kMaxMapSize;
        session->doc.backgroundCapacity = kMaxParts;
        session->doc.objectCapacity = kMaxParts;
        for (int y = 0; y < kMaxMapSize; ++y)
            for (int x = 0; x < kMaxMapSize; ++x) {
                w.backgroundLayer[y][x] = static_cast<std::int16_t>((x + y) % 4000);
                w.objectLayer[y][x] = static_cast<std::int16_t>((x * y) % 4000);
            }
        for (int n = 0; n < kMaxParts; ++n) {
            for (int s = 0; s < kSlotCount; ++s) w.objectParts[n][s] = w.backgroundParts[n][s] = n + s;
        }
        const std::string text(200, 'a');
        for (int m = 10; m < 2010; ++m) setText(w.messages[m], text);
    }
    // What a memcpy of the world's state would have to move: the whole used square of both
    // layers, the records within the capacities and the texts up to their ends.
    std::size_t usedBytes() const {
        const World& w = *session->doc.world;
        std::size_t n = 2 * sizeof(Layer) + 2 * kMaxParts * sizeof(PartRecord);
        for (const auto& m : w.messages) n += textOf(m).size() + 1;
        for (const auto& m : w.systemTexts) n += textOf(m).size() + 1;
        return n;
    }
    void flipCell(int i) {
        std::int16_t& cell = session->doc.world->objectLayer[(i * 7) % kMaxMapSize][(i * 13) % kMaxMapSize];
        cell = static_cast<std::int16_t>(cell + 1);
    }
};

void BM_SnapshotPointAfterOneCell(benchmark::State& state) {
    LargestWorld largest;
    History history;
    history.reset(*largest.session);
    int i = 0;
    for (auto _ : state) {
        largest.flipCell(i++);
        history.checkpoint(*largest.session);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * largest.usedBytes()));
}
BENCHMARK(BM_SnapshotPointAfterOneCell)->Unit(benchmark::kMicrosecond);

void BM_SnapshotPointWithoutChange(benchmark::State& state) {
    LargestWorld largest;
    History history;
    history.reset(*largest.session);
    for (auto _ : state) {
        history.checkpoint(*largest.session);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * largest.usedBytes()));
}
BENCHMARK(BM_SnapshotPointWithoutChange)->Unit(benchmark::kMicrosecond);

// The yardstick: the used bytes copied once, as a full snapshot would.
void BM_MemcpyUsedBytes(benchmark::State& state) {
    LargestWorld largest;
    const std::size_t bytes = largest.usedBytes();
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_MemcpyUsedBytes)->Unit(benchmark::kMicrosecond);

// Heap in use after 100 one-cell steps, less the heap in use with the history at its base.
void BM_HundredOneCellStepsMemory(benchmark::State& state) {
    for (auto _ : state) {
        LargestWorld largest;
        History history;
        history.reset(*largest.session);
        const std::size_t before = mallinfo2().uordblks;
        for (int i = 0; i < 100; ++i) {
            largest.flipCell(i);
            history.checkpoint(*largest.session);
        }
        const std::size_t after = mallinfo2().uordblks;
        state.counters["heap_MiB"] = static_cast<double>(after - before) / (1 << 20);
        state.counters["step_KiB"] = static_cast<double>(history.stepBytes()) / 1024;
        state.counters["steps"] = static_cast<double>(history.undoSteps());
    }
}
BENCHMARK(BM_HundredOneCellStepsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// New map over the largest world: the step holds the world that was (its rows as runs where they
// are runs), and once undone, the empty world it can redo; how many such steps the limit keeps.
void BM_NewMapOverLargestWorldMemory(benchmark::State& state) {
    for (auto _ : state) {
        LargestWorld largest;
        History history;
        history.reset(*largest.session);
        World& w = *largest.session->doc.world;
        w.clearLayers();
        w.clearPartTables();
        w.clearMessages();
        history.checkpointReplacing(*largest.session, MapFileIdentity::of(*largest.session));
        const double mib = 1 << 20;
        const std::size_t step = history.stepBytes();
        state.counters["step_MiB"] = static_cast<double>(step) / mib;
        state.counters["steps_kept"] = static_cast<double>(History::kMaxStepBytes / step);
        history.undo(*largest.session);
        state.counters["undone_MiB"] = static_cast<double>(history.stepBytes()) / mib;
    }
}
BENCHMARK(BM_NewMapOverLargestWorldMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
