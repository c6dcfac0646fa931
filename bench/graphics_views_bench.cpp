// Paint time of the map view with an object in every cell and the player marker, of a palette, and
// of the playtest's view and frame beside the map view's cells as their yardstick.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "benchapplication.h"
#include "graphics/imageset.h"
#include "graphics/mapview.h"
#include "graphics/palettepainter.h"
#include "graphics/playframe.h"

namespace {

using namespace zeb;
using bench::ensureApplication;

// A 400 x 800 picture of varied chips, half of each object chip see-through grey.
ImageSet& benchImages() {
    // Built once through the static initializer's lambda. Every benchmark below shares it.
    static ImageSet images;
    static bool built = [] {
        QImage picture(400, 800, QImage::Format_RGB32);
        // In each 40-pixel column the left 20 pixels are the grey that usePicture is told is
        // see-through. The rest vary with position, so chips differ from each other.
        for (int y = 0; y < 800; ++y)
            for (int x = 0; x < 400; ++x)
                picture.setPixel(x, y, (x % 40 < 20) ? 0xFF9E9E9Eu : qRgb(x & 255, y & 255, (x ^ y) & 255));
        images.usePicture(picture, 0xFF9E9E9Eu);
        return true;
    }();
    (void)built;
    return images;
}

// Parts 1..199 get chips in both tables; object chips are shifted from background chips. Only the
// top-left 20 x 20 cells are filled. For example, n = 199 gives a background chip at (360, 760).
std::unique_ptr<World> fullWorld() {
    auto world = std::make_unique<World>();
    world->reset();
    for (int n = 1; n < 200; ++n) {
        world->backgroundParts[n][slot::kChipX] = 40 * (n % 10);
        // The % 20 keeps the chip row below 20, so chip tops stay within the 800-pixel picture.
        world->backgroundParts[n][slot::kChipY] = 40 * (n / 10 % 20);
        world->objectParts[n][slot::kChipX] = 40 * ((n + 3) % 10);
        world->objectParts[n][slot::kChipY] = 40 * ((n + 7) / 10 % 20);
    }
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // The % 199 keeps every cell's number in 1..199, the parts set above.
            world->backgroundLayer[y][x] = static_cast<std::int16_t>(1 + (x * 7 + y) % 199);
            world->objectLayer[y][x] = static_cast<std::int16_t>(1 + (x + y * 13) % 199);
        }
    // Inside the filled corner, so the player marker falls among drawn cells.
    world->playerStart = {5, 5};
    return world;
}

void BM_MapViewFullPaint(benchmark::State& state) {
    ensureApplication();
    auto world = fullWorld();
    EditorState editor;
    // A pointer marked as dragging from anchor (40, 40) to (200, 200), so the paint runs with a
    // drag in progress.
    PointerState pointer{.x = 200, .y = 200, .anchorX = 40, .anchorY = 40, .dragging = true};
    QImage frame(kClientWidth, kClientHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        // A new painter each iteration on the same frame. It is ended before the bits are read, so
        // painting is finished at that point.
        QPainter painter(&frame);
        paintMapView(painter, MapViewScene{*world, benchImages(), editor, pointer});
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_MapViewFullPaint)->Unit(benchmark::kMicrosecond);

// The mode bar on its own, with a pointer left at its default state.
void BM_ModeBarPaint(benchmark::State& state) {
    ensureApplication();
    auto world = fullWorld();
    EditorState editor;
    PointerState pointer;
    QImage frame(kClientWidth, kClientHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&frame);
        drawModeBar(painter, MapViewScene{*world, benchImages(), editor, pointer});
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_ModeBarPaint)->Unit(benchmark::kMicrosecond);

void BM_PalettePaint(benchmark::State& state) {
    ensureApplication();
    auto world = fullWorld();
    QImage window(400, 150, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&window);
        // Paints the object part table's palette into a 400 x 150 window.
        paintPalette(painter, PaletteScene{world->objectParts, benchImages(), 2, 25, true});
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
}
BENCHMARK(BM_PalettePaint)->Unit(benchmark::kMicrosecond);

// The playtest draws the same 121 cells as the map view, from the played copy's layers.
PlayScene fullPlayScene(const World& world) {
    PlayScene scene;
    scene.mapSize = kMaxMapSize;  // the layers' rows are kMaxMapSize cells apart
    // Spans cover the whole layers, not just the 20 x 20 corner. The row stride comes from mapSize
    // above.
    scene.backgroundLayer = {&world.backgroundLayer[0][0], std::size_t(kMaxMapSize) * kMaxMapSize};
    scene.objectLayer = {&world.objectLayer[0][0], std::size_t(kMaxMapSize) * kMaxMapSize};
    scene.backgroundParts = world.backgroundParts;
    scene.objectParts = world.objectParts;
    // The same cell as the world's playerStart.
    scene.player = {5, 5};
    // Every box place is given a value, 1 up to kPlayBoxPlaces.
    for (int i = 0; i < kPlayBoxPlaces; ++i) scene.box[std::size_t(i)] = 1 + i;
    return scene;
}

// The yardstick of the playtest's view: the map view's own 121 cells, without grid or mode bar.
void BM_MapViewCells(benchmark::State& state) {
    ensureApplication();
    auto world = fullWorld();
    EditorState editor;
    PointerState pointer;
    QImage frame(kClientWidth, kClientHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&frame);
        drawCells(painter, MapViewScene{*world, benchImages(), editor, pointer});
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_MapViewCells)->Unit(benchmark::kMicrosecond);

void BM_PlayViewPaint(benchmark::State& state) {
    ensureApplication();
    auto world = fullWorld();
    const PlayScene scene = fullPlayScene(*world);
    // Built once outside the loop, so only drawing is timed.
    const PlayFramePainter painter(benchImages());
    QImage frame(kPlayFrameWidth, kPlayFrameHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&frame);
        painter.drawView(p, scene);
        p.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_PlayViewPaint)->Unit(benchmark::kMicrosecond);

void BM_PlayFramePaint(benchmark::State& state) {
    ensureApplication();
    auto world = fullWorld();
    PlayScene scene = fullPlayScene(*world);
    // Two lines of text, so the frame draws a message of more than one line.
    scene.message = QStringLiteral("宝箱を見つけた。\n中には 30 ゴールド入っていた。");
    const PlayFramePainter painter(benchImages());
    QImage frame(kPlayFrameWidth, kPlayFrameHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&frame);
        painter.draw(p, scene);
        p.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_PlayFramePaint)->Unit(benchmark::kMicrosecond);

// A single-colour picture with no see-through grey, timing usePicture alone. The sprite surface is
// read so the work is kept.
void BM_ImageSetBuild(benchmark::State& state) {
    QImage picture(400, 800, QImage::Format_RGB32);
    picture.fill(0xFF336699u);
    for (auto _ : state) {
        ImageSet set;
        set.usePicture(picture, 0xFF9E9E9Eu);
        benchmark::DoNotOptimize(set.spriteSurface().constBits());
    }
}
BENCHMARK(BM_ImageSetBuild)->Unit(benchmark::kMillisecond);

}  // namespace
