// The play benchmarks' world: the largest map, with a crowd of wanderers around the player's start.
// The engine's benchmark plays on it; bench/makeplayworld writes it as a map for the web player's.
#pragma once
#include <memory>

#include "benchmessages.h"
#include "document/mapcodec.h"
#include "parts/fields.h"
#include "parts/kinds.h"
#include "parts/listtexts.h"

namespace zeb::bench {

inline constexpr CellPosition kCentre{500, 500};
inline constexpr int kCrowdReach = 20;  // the crowd of wanderers reaches this far around the centre

// Map size 1001, a background part in every cell and an object in one cell in five, 4000 records
// in use in each table with a message each, and the message table filled to the file's limit. Around
// the centre, a crowd of passable wanderers fills every cell of the player's view wherever the
// benchmarks' steps (right, left, right, …) take them.
inline const World& largestWorld() {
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

}  // namespace zeb::bench
