// The play engine on the largest world: one step with 121 moving objects in view, and starting a
// playtest (copying the world's used bytes) beside a memcpy of that many bytes as the yardstick.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "playbenchworld.h"
#include "play/playstate.h"

namespace {

using namespace zeb;
using bench::kCentre;
using bench::largestWorld;

void BM_PlayStepWith121MovingObjectsInView(benchmark::State& state) {
    play::PlayState play(largestWorld(), kCentre);
    bool right = true;
    for (auto _ : state) {
        play.step(right ? play::Direction::Right : play::Direction::Left);
        right = !right;
        benchmark::DoNotOptimize(play.player().cell);
    }
    if (!play.events().empty() || play.waiting() != play::Waiting::None) state.SkipWithError("the steps met something");
}
BENCHMARK(BM_PlayStepWith121MovingObjectsInView);

void BM_PlayStartOnTheLargestWorld(benchmark::State& state) {
    const World& world = largestWorld();
    for (auto _ : state) {
        play::PlayState play(world, world.playerStart);
        benchmark::DoNotOptimize(play.world().objectLayer.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * play::usedBytes(world)));
    state.counters["used_bytes"] = static_cast<double>(play::usedBytes(world));
}
BENCHMARK(BM_PlayStartOnTheLargestWorld)->Unit(benchmark::kMillisecond);

// Reading the same world's file, as the web player's benchmark reads it in the page
// (bench/web_vs_native.py).
void BM_ReadThePlayWorldsFile(benchmark::State& state) {
    auto world = std::make_unique<World>(largestWorld());
    auto codec = std::make_unique<MapCodec>();
    const std::size_t length = codec->write(*world).value_or(0);
    for (auto _ : state) {
        if (!codec->read(length, *world).ok) state.SkipWithError("the world's file did not read back");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * length));
    state.counters["file_bytes"] = static_cast<double>(length);
}
BENCHMARK(BM_ReadThePlayWorldsFile)->Unit(benchmark::kMillisecond);

// The yardstick: one memcpy of as many bytes as starting copies.
void BM_MemcpyOfTheUsedBytes(benchmark::State& state) {
    const std::size_t bytes = play::usedBytes(largestWorld());
    std::vector<char> from(bytes, 'x'), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_MemcpyOfTheUsedBytes)->Unit(benchmark::kMillisecond);

}  // namespace
