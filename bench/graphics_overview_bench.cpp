// The overview of the largest map: building its picture at 1 pixel a cell, and keeping it current
// after a one-cell edit; a memcpy of the map's two layers as the yardstick.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstring>
#include <vector>

#include "benchapplication.h"
#include "benchworld.h"
#include "graphics/imageset.h"
#include "graphics/overviewpicture.h"

namespace {

using namespace zeb;
using bench::ensureApplication;

// The benchmark world's chips: backgrounds of three colours, objects a disc on see-through grey.
const ImageSet& overviewImages() {
    static ImageSet images;
    static bool built = [] {
        images.usePicture(bench::benchChipPicture(), kGifTransparentFill);
        return true;
    }();
    (void)built;
    return images;
}

const QSize kWholeMap(kMaxMapSize, kMaxMapSize);

// From nothing: every part's chip shrunk to its colour once, then every cell.
void BM_OverviewBuildLargestMapAtOnePixel(benchmark::State& state) {
    ensureApplication();
    auto world = bench::benchWorld();
    for (auto _ : state) {
        OverviewPicture overview(overviewImages());
        benchmark::DoNotOptimize(overview.frame(*world, 0, 1, {}, kWholeMap).constBits());
    }
}
BENCHMARK(BM_OverviewBuildLargestMapAtOnePixel)->Unit(benchmark::kMillisecond);

// Built anew after Undo, New map or a replace: the chips are known, every cell is drawn.
void BM_OverviewRebuildLargestMapAtOnePixel(benchmark::State& state) {
    ensureApplication();
    auto world = bench::benchWorld();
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
    auto world = bench::benchWorld();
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
