// The world the render benchmarks draw: 1001 x 1001 cells, a background part in every cell, an
// object in one cell in five, 200 different chips from a 400 x 800 picture of at most 218 colours.
#pragma once
#include <QImage>
#include <cstdint>
#include <memory>

#include "document/mapdocument.h"
#include "graphics/gifpicture.h"

namespace zeb::bench {

inline constexpr int kBenchChips = 200;
inline constexpr int kBackgroundChips = 100;  // chips 0..99 are backgrounds, 100..199 objects
inline constexpr int kObjectEvery = 5;

// Repeatable scatter of bits, so every run draws the same world.
inline std::uint32_t mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    return x ^ (x >> 16);
}

// A colour of the 6 x 6 x 6 cube (each channel a multiple of 51).
inline QRgb cubeColour(int r, int g, int b) {
    auto level = [](int v) { return std::clamp(v, 0, 5) * 51; };
    return qRgb(level(r), level(g), level(b));
}

// Backgrounds: a textured ground of three neighbouring colours. Objects: a disc with a darker rim
// on the see-through grey.
inline QImage benchChipPicture() {
    QImage picture(400, 800, QImage::Format_RGB32);
    picture.fill(kGifTransparentFill);
    for (int chip = 0; chip < kBenchChips; ++chip) {
        const int left = 40 * (chip % 10), top = 40 * (chip / 10);
        const std::uint32_t h = mix(std::uint32_t(chip) + 1);
        const int r = h % 6, g = (h >> 3) % 6, b = (h >> 6) % 6;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                QRgb c;
                if (chip < kBackgroundChips) {
                    const int shade = int(mix(std::uint32_t(chip * 1600 + y * 40 + x)) % 7);
                    c = shade == 0 ? cubeColour(r + 1, g, b) : shade == 1 ? cubeColour(r, g + 1, b - 1) : cubeColour(r, g, b);
                } else {
                    const int dx = x - 20, dy = y - 20, d2 = dx * dx + dy * dy;
                    const int radius = 8 + int(h % 10);
                    if (d2 > radius * radius) continue;
                    c = d2 > (radius - 2) * (radius - 2) ? cubeColour(r - 2, g - 2, b - 2) : cubeColour(r, g, b);
                }
                picture.setPixel(left + x, top + y, c);
            }
    }
    return picture;
}

inline int backgroundChipAt(int x, int y) { return int(mix(std::uint32_t(y * 1001 + x)) % kBackgroundChips); }
// -1: no object in the cell.
inline int objectChipAt(int x, int y) {
    const std::uint32_t h = mix(std::uint32_t(y * 1001 + x) ^ 0x9e3779b9u);
    return h % kObjectEvery == 0 ? kBackgroundChips + int((h / kObjectEvery) % (kBenchChips - kBackgroundChips)) : -1;
}

// Background part k + 1 shows chip k; object part k + 1 shows chip 100 + k.
inline std::unique_ptr<World> benchWorld() {
    auto world = std::make_unique<World>();
    world->reset();
    world->mapSize = kMaxMapSize;
    auto place = [](PartRecord& part, int number, int chip) {
        part[slot::kNumber] = number;
        part[slot::kChipX] = 40 * (chip % 10);
        part[slot::kChipY] = 40 * (chip / 10);
    };
    for (int k = 0; k < kBackgroundChips; ++k) place(world->backgroundParts[k + 1], k + 1, k);
    for (int k = 0; k < kBenchChips - kBackgroundChips; ++k)
        place(world->objectParts[k + 1], k + 1, kBackgroundChips + k);
    for (int y = 0; y < kMaxMapSize; ++y)
        for (int x = 0; x < kMaxMapSize; ++x) {
            world->backgroundLayer[y][x] = static_cast<std::int16_t>(backgroundChipAt(x, y) + 1);
            const int object = objectChipAt(x, y);
            world->objectLayer[y][x] = static_cast<std::int16_t>(object < 0 ? 0 : object - kBackgroundChips + 1);
        }
    world->playerStart = {500, 500};
    return world;
}

}  // namespace zeb::bench
