// zebmap replace: one part by another on its layer, optionally within a region and in the fields
// naming it; writes OUT as the editor saves.
#include <CLI/CLI.hpp>
#include "parts/parttable.h"
#include "world/partreplace.h"
#include "zebmapcli.h"
#include "zebmapnumbers.h"

namespace zeb {
namespace {

// "A=B", both part numbers.
std::pair<int, int> parseSwap(const std::string& text) {
    // Both parts must lie from 0 to kMaxParts - 1. The exception is thrown from inside the
    // command's callback and leaves through the parse.
    const auto pair = parsePartPair(text);
    if (!pair || pair->first < 0 || pair->second < 0 || pair->first >= kMaxParts || pair->second >= kMaxParts)
        throw CLI::ValidationError("replace", "'" + text + "' is not A=B with two part numbers from 0 to 3999");
    return *pair;
}

// "X,Y,W,H" in cells.
world::CellRegion parseCellRegion(const std::string& text) {
    // Only a negative origin or an empty size is refused here; the extent is not checked against
    // the map.
    const auto r = parseRegion(text);
    if (!r || r->x < 0 || r->y < 0 || r->width < 1 || r->height < 1)
        throw CLI::ValidationError("--region", "'" + text + "' is not X,Y,W,H with X, Y from 0 and W, H from 1");
    return *r;
}

}  // namespace

void addReplaceCommand(CLI::App& app, CommandContext& context) {
    // The options are local to this command; exactly one of object and background is set after the
    // parse.
    struct Options {
        std::string in, out;
        std::optional<std::string> object, background, region;
        bool references = false;
        std::optional<std::string> pin;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand(
        "replace",
        "puts part B wherever part A stands on its layer and writes OUT as the editor saves it; prints how many cells "
        "and fields changed");
    command->add_option("IN", options->in, "the map data file to read")->required();
    command->add_option("OUT", options->out, "the file to write; replaced through a temporary file")->required();
    CLI::Option_group* which = command->add_option_group("parts", "the layer and the two parts, one of");
    which->add_option("--object", options->object, "A=B: object part A becomes object part B");
    which->add_option("--background", options->background, "A=B: background part A becomes background part B");
    // The group needs exactly one of --object and --background, so the callback's choice between
    // them always has a value.
    which->require_option(1);
    command->add_option("--region", options->region, "X,Y,W,H: only the cells of this rectangle");
    command->add_flag("--references", options->references,
                      "also the appearing-parts entries, random choices and item numbers that name A");
    addPinOption(*command, options->pin);
    command->callback([options, &context] {
        world::ReplaceRequest request;
        // --object wins the layer choice; otherwise --background must have been the one given.
        request.layer = options->object ? PartFamily::Object : PartFamily::Background;
        std::tie(request.from, request.to) = parseSwap(options->object ? *options->object : *options->background);
        if (options->region) request.region = parseCellRegion(*options->region);
        request.references = options->references;

        auto map = loadCommandMap(options->in, options->pin, context);
        if (!map) return;
        World& w = map->world();
        // Only the top-left cell is checked against the map here. For example, 95,95,10,10 on a
        // 100-cell map passes this test.
        if (request.region && (request.region->x >= w.mapSize || request.region->y >= w.mapSize)) {
            context.err << "zebmap: --region " << *options->region << " lies outside the " << w.mapSize
                        << "-cell map\n";
            context.status = kExitUsage;
            return;
        }
        // The usage index is built from the world before anything is replaced; count holds how
        // many cells and fields changed.
        world::ReplaceCount count = world::replacePart(w, world::PartUsageIndex(w), request);
        // The map is written before the report, so the count is printed only when OUT was written.
        context.status = writeCommandMap(*map, options->out, context.err);
        if (context.status != kExitOk) return;
        // The plurals follow the numbers, so 1 cell and 1 field are printed in the singular.
        context.out << world::englishPartName(request.layer, request.from) << " -> " << request.to << ": " << count.cells
                    << (count.cells == 1 ? " cell, " : " cells, ") << count.fields
                    << (count.fields == 1 ? " field" : " fields") << " changed\n";
        // Part 0 is exempt from the warning. The warning goes to err but leaves the status at
        // kExitOk, because OUT has already been written.
        if (request.to != 0 && !world::isInUse(parts::partTable(w, request.layer), request.to))
            context.err << "zebmap: warning: " << world::englishPartName(request.layer, request.to)
                        << "'s record is empty\n";
    });
}

}  // namespace zeb
