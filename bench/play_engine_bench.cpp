// The play engine on the largest world: one step with 121 moving objects in view, and starting a
// playtest (copying the world's used bytes) beside a memcpy of that many bytes as the yardstick.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "benchmessages.h"
#include "document/mapcodec.h"
#include "parts/fields.h"
#include "parts/kinds.h"
#include "parts/listtexts.h"
#include "play/playstate.h"

namespace {

using namespace zeb;

constexpr CellPosition kCentre{500, 500};
constexpr int kCrowdReach = 20;  // the crowd of wanderers reaches this far around the centre

// Map size 1001, a background part in every cell and an object in one cell in five, 4000 records
// in use in each table with a message each, and the message table filled to the file's limit. Around
// the centre, a crowd of passable wanderers fills every cell of the player's view wherever the
// steps below take them.
const World& largestWorld() {
    static const std::unique_ptr<World> world = [] {
        auto w = std::make_unique<World>();
        w->reset();
        w->mapSize = kMaxMapSize;
        for (int y = 0; y < kMaxMapSize; ++y)
            for (int x = 0; x < kMaxMapSize; ++x) {
                w->backgroundLayer[y][x] = static_cast<std::int16_t>(1 + (x / 8 + y) % 3999);
                if ((x + y) % 5 == 0) w->objectLayer[y][x] = static_cast<std::int16_t>(2 + (x * 7 + y) % 3998);
            }
        for (PartFamily f : {PartFamily::Object, PartFamily::Background}) {
            PartTable& table = f == PartFamily::Object ? w->objectParts : w->backgroundParts;
            for (int n = 1; n < kMaxParts; ++n) {
                PartRecord& r = table[static_cast<std::size_t>(n)];
                r[slot::kNumber] = n;
                r[slot::kMessage] = 10 + (n + (f == PartFamily::Object ? 0 : kMaxParts)) % (kMessageEntries - 10);
            }
        }
        PartRecord& wanderer = w->objectParts[1];
        wanderer[slot::kKind] = parts::objectKind::kNormal;
        wanderer[parts::partSlot::kListValue] = parts::listValue::kPassable;
        wanderer[parts::partSlot::kMoveAttribute] = parts::listValue::kWanders;
        for (int y = kCentre.y - kCrowdReach; y <= kCentre.y + kCrowdReach; ++y)
            for (int x = kCentre.x - kCrowdReach; x <= kCentre.x + kCrowdReach; ++x) w->objectLayer[y][x] = 1;
        auto codec = std::make_unique<MapCodec>();
        bench::fillMessagesToTheFileLimit(*w, *codec, "プレーヤーはこの先の洞窟で宝を見つけるだろう。");
        w->playerStart = kCentre;
        return w;
    }();
    return *world;
}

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
