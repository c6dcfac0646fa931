// Paint time of the map view with an object in every cell and the player marker, and of a palette.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "graphics/imageset.h"
#include "graphics/mapview.h"
#include "graphics/palettepainter.h"

namespace {

using namespace zeb;

// Text drawing needs the application object; the benchmarks run without a display.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "gui_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

// A 400 x 800 picture of varied chips, half of each object chip see-through grey.
ImageSet& benchImages() {
    static ImageSet images;
    static bool built = [] {
        QImage picture(400, 800, QImage::Format_RGB32);
        for (int y = 0; y < 800; ++y)
            for (int x = 0; x < 400; ++x)
                picture.setPixel(x, y, (x % 40 < 20) ? 0xFF9E9E9Eu : qRgb(x & 255, y & 255, (x ^ y) & 255));
        images.usePicture(picture, 0xFF9E9E9Eu);
        return true;
    }();
    (void)built;
    return images;
}

std::unique_ptr<World> fullWorld() {
    auto world = std::make_unique<World>();
    world->reset();
    for (int n = 1; n < 200; ++n) {
        world->backgroundParts[n][slot::kChipX] = 40 * (n % 10);
        world->backgroundParts[n][slot::kChipY] = 40 * (n / 10 % 20);
        world->objectParts[n][slot::kChipX] = 40 * ((n + 3) % 10);
        world->objectParts[n][slot::kChipY] = 40 * ((n + 7) / 10 % 20);
    }
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            world->backgroundLayer[y][x] = static_cast<std::int16_t>(1 + (x * 7 + y) % 199);
            world->objectLayer[y][x] = static_cast<std::int16_t>(1 + (x + y * 13) % 199);
        }
    world->playerStart = {5, 5};
    return world;
}

void BM_MapViewFullPaint(benchmark::State& state) {
    ensureApplication();
    auto world = fullWorld();
    EditorState editor;
    PointerState pointer{.x = 200, .y = 200, .anchorX = 40, .anchorY = 40, .dragging = true};
    QImage frame(kClientWidth, kClientHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&frame);
        paintMapView(painter, MapViewScene{*world, benchImages(), editor, pointer});
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_MapViewFullPaint)->Unit(benchmark::kMicrosecond);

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
        paintPalette(painter, PaletteScene{world->objectParts, benchImages(), 2, 25, true});
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
}
BENCHMARK(BM_PalettePaint)->Unit(benchmark::kMicrosecond);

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
