// Drawing and writing the 1001 x 1001 benchmark world at 4 pixels a cell (4004 x 4004), piece by
// piece: shrinking the chips, drawing the cells, and the PNG writer against libspng and libpng
// streaming the same rows, each at its fastest setting and at its default. CPU is that of every
// thread, wall time beside it: the writer spreads the same deflating over the cores.
#include <benchmark/benchmark.h>
#include <png.h>
#include <spng.h>

#include <cstring>

#include "benchworld.h"
#include "graphics/imageset.h"
#include "graphics/maprender.h"

namespace {

using namespace zeb;

// Each map cell becomes 4 x 4 pixels, so the picture is 1001 x 4 = 4004 pixels a side, which
// width() returns.
constexpr int kCell = 4;

// Everything the timed loops share, built once through scene(): the world, its chips, and the
// whole picture already drawn and turned into PNG scanlines, so the encoder benchmarks time
// compression alone and not drawing.
struct Scene {
    std::unique_ptr<World> world = bench::benchWorld();
    ImageSet images;
    MapPicture picture;
    std::vector<std::vector<unsigned char>> bands;  // the picture's scanlines, band by band
    std::size_t bytes = 0;

    Scene() {
        images.usePicture(bench::benchChipPicture(), kGifTransparentFill);
        picture.cells = QRect(0, 0, kMaxMapSize, kMaxMapSize);
        picture.cellPixels = kCell;
        const CellPainter cells(images, kCell, world.get());
        // Draws the picture band by band, the same way BM_DrawCells does. The min() shortens the
        // last band so it stops at the map's last cell row.
        const int bandRows = pictureBandRows(picture, 2);
        for (int first = 0; first < kMaxMapSize; first += bandRows) {
            const QImage band = drawPictureBand(cells, *world, picture, first, std::min(bandRows, kMaxMapSize - first));
            std::vector<unsigned char> rows;
            for (int y = 0; y < band.height(); ++y)
                appendPngScanline(rows, reinterpret_cast<const std::uint32_t*>(band.constScanLine(y)), band.width(), false);
            // The total of all scanline bytes, reported as bytes processed by the encoder
            // benchmarks. With 4004 rows of 12013 bytes this is about 48 MB.
            bytes += rows.size();
            bands.push_back(std::move(rows));
        }
    }
    int width() const { return kMaxMapSize * kCell; }
    // One leading byte and then 3 bytes of RGB per pixel: 1 + 4004 x 3 = 12013 bytes. The libspng
    // and libpng loops skip that first byte and pass only the pixels.
    std::size_t scanline() const { return 1 + std::size_t(width()) * 3; }
};

// A function-local static, so the costly setup runs on the first call, outside every timing loop,
// and is shared by all benchmarks here.
Scene& scene() {
    static Scene s;
    return s;
}

// The written bytes are counted, not kept: the writers are measured, not the disk.
struct Counter {
    std::size_t bytes = 0;
};

// Times building a CellPainter on its own. BM_DrawCells builds it once, outside its loop.
void BM_ShrinkChips(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        CellPainter cells(s.images, kCell, s.world.get());
        benchmark::DoNotOptimize(cells);
    }
}
BENCHMARK(BM_ShrinkChips)->Unit(benchmark::kMillisecond);

void BM_DrawCells(benchmark::State& state) {
    Scene& s = scene();
    const CellPainter cells(s.images, kCell, s.world.get());
    const int bandRows = pictureBandRows(s.picture, 2);
    for (auto _ : state)
        for (int first = 0; first < kMaxMapSize; first += bandRows)
            benchmark::DoNotOptimize(drawPictureBand(cells, *s.world, s.picture, first, std::min(bandRows, kMaxMapSize - first)));
    // One item per map cell: 1001 x 1001 = 1,002,001 per iteration.
    state.SetItemsProcessed(state.iterations() * kMaxMapSize * kMaxMapSize);
}
BENCHMARK(BM_DrawCells)->Unit(benchmark::kMillisecond);

void BM_PngStream(benchmark::State& state) {
    Scene& s = scene();
    Counter counter;
    for (auto _ : state) {
        // Reset on each iteration so png_MB reports the size of one encoded file, not a running
        // total.
        counter.bytes = 0;
        // The sink only counts bytes and returns true so the stream goes on. The argument is
        // passed through as the stream's last parameter.
        PngStream png([&](std::span<const unsigned char> b) { counter.bytes += b.size(); return true; }, s.width(),
                      s.width(), false, static_cast<int>(state.range(0)));
        for (const auto& band : s.bands) png.addRows(band);
        png.finish();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(s.bytes));
    state.counters["png_MB"] = double(counter.bytes) / 1e6;
}
// CPU time is summed over the whole process, so work on helper threads is counted, while the
// reported time is wall time.
BENCHMARK(BM_PngStream)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// libspng, rows streamed in; level -1 is its default (zlib's 6, every filter tried).
void BM_Libspng(benchmark::State& state) {
    Scene& s = scene();
    const int level = static_cast<int>(state.range(0));
    Counter counter;
    for (auto _ : state) {
        counter.bytes = 0;
        // A fresh encoder for each iteration, freed at its end, so no state carries over between
        // runs.
        spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
        spng_set_png_stream(
            ctx,
            [](spng_ctx*, void* user, void* data, size_t n) {
                static_cast<Counter*>(user)->bytes += n;
                (void)data;
                // Returning 0 tells libspng the write succeeded.
                return 0;
            },
            &counter);
        spng_ihdr header{};
        header.width = static_cast<std::uint32_t>(s.width());
        header.height = static_cast<std::uint32_t>(s.width());
        header.bit_depth = 8;
        header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
        spng_set_ihdr(ctx, &header);
        // With a level given, compression is set to it and filtering is turned off. With -1 both
        // are left at libspng's defaults.
        if (level >= 0) {
            spng_set_option(ctx, SPNG_IMG_COMPRESSION_LEVEL, level);
            spng_set_option(ctx, SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_NONE);
        }
        // Progressive mode writes the header and then takes rows one at a time through
        // spng_encode_row. FINALIZE ends the stream after the last row.
        spng_encode_image(ctx, nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);
        for (const auto& band : s.bands)
            for (std::size_t at = 0; at < band.size(); at += s.scanline())
                spng_encode_row(ctx, band.data() + at + 1, s.scanline() - 1);
        spng_ctx_free(ctx);
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(s.bytes));
    state.counters["png_MB"] = double(counter.bytes) / 1e6;
}
BENCHMARK(BM_Libspng)->Arg(1)->Arg(-1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_Libpng(benchmark::State& state) {
    Scene& s = scene();
    const int level = static_cast<int>(state.range(0));
    Counter counter;
    for (auto _ : state) {
        counter.bytes = 0;
        // The write and info structs are made and destroyed on each iteration, matching the
        // libspng case.
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        // Output goes to the counter through the io pointer. No flush function is given.
        png_set_write_fn(
            png, &counter,
            [](png_structp p, png_bytep, png_size_t n) { static_cast<Counter*>(png_get_io_ptr(p))->bytes += n; },
            nullptr);
        // Same settings as the libspng case: the given level and no filtering, or libpng's
        // defaults for -1.
        if (level >= 0) {
            png_set_compression_level(png, level);
            png_set_filter(png, 0, PNG_FILTER_NONE);
        }
        // 8-bit RGB, matching the scanlines' 3 bytes per pixel.
        png_set_IHDR(png, info, png_uint_32(s.width()), png_uint_32(s.width()), 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (const auto& band : s.bands)
            for (std::size_t at = 0; at < band.size(); at += s.scanline())
                png_write_row(png, band.data() + at + 1);
        png_write_end(png, info);
        png_destroy_write_struct(&png, &info);
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(s.bytes));
    state.counters["png_MB"] = double(counter.bytes) / 1e6;
}
BENCHMARK(BM_Libpng)->Arg(1)->Arg(-1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The whole picture as `zebmap render --cell 4` makes it once the map and chip picture are read.
void BM_WritePicturePng(benchmark::State& state) {
    // The whole pipeline from world to PNG bytes. The Scene's prepared bands are not used here, so
    // no bytes-processed figure is set.
    Scene& s = scene();
    Counter counter;
    for (auto _ : state) {
        counter.bytes = 0;
        writePicturePng(*s.world, s.images, s.picture,
                        [&](std::span<const unsigned char> b) { counter.bytes += b.size(); return true; },
                        static_cast<int>(state.range(0)));
    }
    state.counters["png_MB"] = double(counter.bytes) / 1e6;
}
BENCHMARK(BM_WritePicturePng)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
