// zebmap render: a picture of the map (or a block of it) as PNG, drawn as the map view draws it.
#include <CLI/CLI.hpp>

#include <thread>

#include "document/atomicfile.h"
#include "document/cp932.h"
#include "document/fixedtext.h"
#include "graphics/imageset.h"
#include "graphics/maprender.h"
#include "zebmapcli.h"
#include "zebmapnumbers.h"

namespace zeb {

namespace {

// The options of render; cell starts at the largest size, and layers holds one of the three names
// that --layers accepts.
struct RenderOptions {
    std::string map, out;
    std::optional<std::string> pin;
    std::optional<std::string> region;
    int cell = kMaxCellPixels;
    std::string layers = "both";
    bool grid = false;
    bool marker = false;
};

void render(const RenderOptions& options, CommandContext& context) {
    MapPicture picture;
    picture.cellPixels = options.cell;
    // The background is drawn unless the layers are "objects", and the objects unless they are
    // "background"; "both" draws both, and the marker follows --marker.
    picture.layers = {options.layers != "objects", options.layers != "background", options.marker};
    picture.grid = options.grid;
    std::optional<world::CellRegion> region;
    if (options.region) {
        region = parseRegion(*options.region);
        // The region's form and a width and height of at least 1 are checked before the map loads;
        // its position can only be checked once the map's size is known.
        if (!region || region->width < 1 || region->height < 1) {
            context.err << "zebmap: --region " << *options.region
                        << ": give the cells as X,Y,W,H (left column, top row, width and height, at least 1)\n";
            context.status = kExitUsage;
            return;
        }
    }

    auto map = loadCommandMap(options.map, options.pin, context);
    if (!map) return;
    const int size = map->world().mapSize;
    // Without --region the whole square map is drawn, so the bounds test below always passes and
    // *options.region is never read.
    const world::CellRegion r = region.value_or(world::CellRegion{0, 0, size, size});
    // Compared in 64 bits: a wild width must not wrap around.
    if (r.x < 0 || r.y < 0 || std::int64_t(r.x) + r.width > size || std::int64_t(r.y) + r.height > size) {
        context.err << "zebmap: --region " << *options.region << " reaches outside the " << size << " x " << size
                    << " map\n";
        context.status = kExitUsage;
        return;
    }
    picture.cells = QRect(r.x, r.y, r.width, r.height);

    ImageSet images;
    // The chip picture is loaded only after the region has been accepted; loadChipPicture reports
    // its own failure.
    if (!loadChipPicture(*map, images, context)) return;

    // The PNG goes through a temporary file, and the sink forwards each chunk to it.
    ReplacingFile out(options.out);
    const ByteSink sink = [&out](std::span<const unsigned char> bytes) { return out.write(bytes); };
    // hardware_concurrency may return 0, so at least one thread is used.
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Short-circuiting commits only a picture that was written whole. Otherwise the
    // ReplacingFile's destructor removes the temporary, and the file at OUT stays as it was.
    if (!out.ok() || !writePicturePng(map->world(), images, picture, sink, threads) || !out.commit()) {
        reportUnwritable(options.out, out.reason(), context.err);
        context.status = kExitBadFile;
    }
}

}  // namespace

void addRenderCommand(CLI::App& app, CommandContext& context) {
    auto options = std::make_shared<RenderOptions>();
    CLI::App* command = app.add_subcommand(
        "render", "draws the map as the map view does (background, objects with transparency) into a PNG picture");
    command->add_option("MAP", options->map, "the map data file; the chip picture is read from its folder")->required();
    command->add_option("OUT", options->out, "the PNG file to write; replaced through a temporary file")->required();
    command->add_option("--region", options->region, "only the cells X,Y,W,H (left column, top row, width, height)");
    // CLI::Range refuses a size outside the range during the parse, before the callback runs.
    command->add_option("--cell", options->cell, "pixels per cell, 1 to 40 (40: the chips' own size)")
        ->check(CLI::Range(kMinCellPixels, kMaxCellPixels));
    command->add_option("--layers", options->layers, "background, objects (over transparency) or both")
        ->check(CLI::IsMember({"background", "objects", "both"}));
    command->add_flag("--grid", options->grid, "the view's blue grid and red lines through every 10th column and row");
    command->add_flag("--marker", options->marker, "the player marker on the start cell");
    addPinOption(*command, options->pin);
    command->callback([options, &context] { render(*options, context); });
}

}  // namespace zeb
