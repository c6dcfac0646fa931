// The layers of the largest map the file benchmarks write: every cell of the 1001 x 1001 map holds
// a background part, one in five an object, numbers spread over the whole table.
#pragma once
#include <cstdint>

#include "document/mapdocument.h"

namespace zeb::bench {

inline void fillLargestLayers(World& w) {
    for (int y = 0; y < kMaxMapSize; ++y)
        for (int x = 0; x < kMaxMapSize; ++x) {
            w.backgroundLayer[y][x] = static_cast<std::int16_t>((x / 8 + y) % 4000);
            if ((x + y) % 5 == 0) w.objectLayer[y][x] = static_cast<std::int16_t>((x * 7 + y) % 4000);
        }
}

}  // namespace zeb::bench
