// A chip picture of solid, easily told chips and a world that uses them, for the painters' tests.
#pragma once
#include <QImage>
#include <memory>

#include "document/mapdocument.h"
#include "graphics/gifpicture.h"
#include "graphics/imageset.h"

namespace zeb::test {

inline constexpr QRgb kGrass = 0xFF20A020u;     // chip (0, 0)
inline constexpr QRgb kStone = 0xFF606060u;     // chip (0, 40)
inline constexpr QRgb kCoin = 0xFFFFE000u;      // centre 20 x 20 of chip (80, 0)
inline constexpr QRgb kMarker = 0xFFFF00FFu;    // centre 4 x 4 of chip (160, 0)

// 400 x 80: chip (40, 0) and the rest of the object chips are the see-through grey.
inline QImage testPicture() {
    QImage picture(400, 80, QImage::Format_RGB32);
    picture.fill(kGifTransparentFill);
    auto fill = [&](int x, int y, int w, int h, QRgb c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) picture.setPixel(i, j, c);
    };
    fill(0, 0, 40, 40, kGrass);
    fill(0, 40, 40, 40, kStone);
    fill(90, 10, 20, 20, kCoin);
    fill(178, 18, 4, 4, kMarker);
    return picture;
}

inline void loadTestPicture(ImageSet& images) { images.usePicture(testPicture(), kGifTransparentFill); }

// Background part 1 is grass, 2 stone; object part 1 the coin.
inline std::unique_ptr<World> testWorld() {
    auto world = std::make_unique<World>();
    world->reset();
    world->backgroundParts[2][slot::kChipY] = 40;
    world->objectParts[1][slot::kChipX] = 80;
    world->objectParts[0][slot::kChipX] = 80;  // a part 0 in a cell must still draw nothing
    for (auto& row : world->backgroundLayer) row.fill(1);
    world->playerStart = {500, 500};
    return world;
}

}  // namespace zeb::test
