// The overview of the largest map: building its picture at 1 pixel a cell, and keeping it current
// after a one-cell edit; a memcpy of the map's two layers as the yardstick.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cstring>
#include <vector>

#include "graphics/imageset.h"
#include "graphics/overviewpicture.h"

namespace {

using namespace zeb;

void ensureApplication() {
    static int argc = 1;
    static char name[] = "gui_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

// A 400 x 800 picture of varied chips, part of each see-through grey.
const ImageSet& overviewImages() {
    static ImageSet images;
    static bool built = [] {
        QImage picture(400, 800, QImage::Format_RGB32);
        for (int y = 0; y < 800; ++y)
            for (int x = 0; x < 400; ++x)
                picture.setPixel(x, y, (x % 40 < 15) ? 0xFF9E9E9Eu : qRgb(x & 255, y & 255, (x ^ y) & 255));
        images.usePicture(picture, 0xFF9E9E9Eu);
        return true;
    }();
    (void)built;
    return images;
}

// The largest map: a background part in every cell, an object in one cell in five, 200 different
// chips among 400 parts of each table.
std::unique_ptr<World> largestWorld() {
    auto world = std::make_unique<World>();
    world->reset();
    world->mapSize = kMaxMapSize;
    for (int n = 1; n < 400; ++n) {
        world->backgroundParts[n][slot::kNumber] = n;
        world->backgroundParts[n][slot::kChipX] = 40 * (n % 10);
        world->backgroundParts[n][slot::kChipY] = 40 * (n / 10 % 20);
        world->objectParts[n][slot::kNumber] = n;
        world->objectParts[n][slot::kChipX] = 40 * ((n + 3) % 10);
        world->objectParts[n][slot::kChipY] = 40 * ((n + 7) / 10 % 20);
    }
    for (int y = 0; y < kMaxMapSize; ++y)
        for (int x = 0; x < kMaxMapSize; ++x) {
            world->backgroundLayer[y][x] = static_cast<std::int16_t>(1 + (x * 7 + y * 3) % 399);
            if ((x + 2 * y) % 5 == 0) world->objectLayer[y][x] = static_cast<std::int16_t>(1 + (x + y * 13) % 399);
        }
    world->playerStart = {500, 500};
    return world;
}

const QSize kWholeMap(kMaxMapSize, kMaxMapSize);

// From nothing: every part's chip shrunk to its colour once, then every cell.
void BM_OverviewBuildLargestMapAtOnePixel(benchmark::State& state) {
    ensureApplication();
    auto world = largestWorld();
    for (auto _ : state) {
        OverviewPicture overview(overviewImages());
        benchmark::DoNotOptimize(overview.frame(*world, 0, 1, {}, kWholeMap).constBits());
    }
}
BENCHMARK(BM_OverviewBuildLargestMapAtOnePixel)->Unit(benchmark::kMillisecond);

// Built anew after Undo, New map or a replace: the chips are known, every cell is drawn.
void BM_OverviewRebuildLargestMapAtOnePixel(benchmark::State& state) {
    ensureApplication();
    auto world = largestWorld();
    OverviewPicture overview(overviewImages());
    overview.frame(*world, 0, 1, {}, kWholeMap);
    for (auto _ : state) {
        overview.invalidate();
        benchmark::DoNotOptimize(overview.frame(*world, 0, 1, {}, kWholeMap).constBits());
    }
}
BENCHMARK(BM_OverviewRebuildLargestMapAtOnePixel)->Unit(benchmark::kMillisecond);

// A click that places a part: the cell is drawn again, then the window shows the frame.
void BM_OverviewOneCellEdit(benchmark::State& state) {
    ensureApplication();
    auto world = largestWorld();
    OverviewPicture overview(overviewImages());
    std::uint64_t revision = 0;
    overview.frame(*world, revision, static_cast<int>(state.range(0)), {}, kWholeMap);
    int n = 0;
    for (auto _ : state) {
        const int x = 100 + n % 700, y = 100 + n / 700 % 700;
        world->objectLayer[y][x] = static_cast<std::int16_t>(1 + n % 399);
        ++n;
        benchmark::DoNotOptimize(overview.cellsChanged(*world, ++revision, CellArea{x, y, x, y}));
        benchmark::DoNotOptimize(overview.frame(*world, revision, static_cast<int>(state.range(0)), {}, kWholeMap).constBits());
    }
}
BENCHMARK(BM_OverviewOneCellEdit)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

// The yardstick: copying both layers of the largest map once.
void BM_MemcpyBothLayers(benchmark::State& state) {
    const std::size_t bytes = 2 * sizeof(Layer);
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
    }
}
BENCHMARK(BM_MemcpyBothLayers)->Unit(benchmark::kMillisecond);

}  // namespace
