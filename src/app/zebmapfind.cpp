// zebmap find: every cell showing a part and every field naming it, from the part-usage index.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "world/partusage.h"
#include "zebmapcli.h"

namespace zeb {
namespace {

// These are the JSON names for the reference kinds: ItemField prints as item_number and PartField
// as choice. A value outside the switch gives an empty string.
std::string_view referenceKindName(world::ReferenceKind kind) {
    switch (kind) {
    case world::ReferenceKind::AppearingEntry: return "appearing_entry";
    case world::ReferenceKind::ItemField: return "item_number";
    case world::ReferenceKind::PartField: return "choice";
    }
    return {};
}

// The index keeps cells as horizontal runs, which are expanded here into single x, y pairs. A run
// at x 4, y 2 with length 3 gives (4,2), (5,2) and (6,2).
void printJson(const world::PartUsageIndex& index, PartFamily table, int part, std::ostream& out) {
    const char* tableName = table == PartFamily::Object ? "object" : "background";
    nlohmann::ordered_json cells = nlohmann::ordered_json::array(), references = nlohmann::ordered_json::array();
    for (const world::CellRun& run : index.runs(table, part))
        for (int x = run.x; x < run.x + run.length; ++x) cells.push_back({{"x", x}, {"y", run.y}});
    // Each reference names the table and part whose field points at the searched part, with the
    // slot and the kind of field.
    for (const world::PartReference& r : index.references(table, part))
        references.push_back({{"table", r.table == PartFamily::Object ? "object" : "background"},
                              {"part", r.part},
                              {"slot", r.slot},
                              {"kind", referenceKindName(r.kind)}});
    nlohmann::ordered_json report{{"table", tableName}, {"part", part}, {"cells", std::move(cells)},
                                  {"references", std::move(references)}};
    out << report.dump(2) << "\n";
}

}  // namespace

// Exactly one of --object or --background picks the part, and each is limited to 0 through
// kMaxParts - 1. Plain output has one line per cell or reference; --json prints one object.
void addFindCommand(CLI::App& app, CommandContext& context) {
    struct Options {
        std::string file;
        std::optional<int> object, background;
        bool json = false;
        std::optional<std::string> pin;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand(
        "find",
        "lists the cells showing a part ('x,y' lines, row by row) and the parts naming it through appearing parts, "
        "random choices and item numbers ('object part N: item number (slot 14)')");
    command->add_option("MAP", options->file, "the map data file")->required();
    CLI::Option_group* which = command->add_option_group("part", "the part to find, one of");
    which->add_option("--object", options->object, "an object part number")->check(CLI::Range(0, kMaxParts - 1));
    which->add_option("--background", options->background, "a background part number")
        ->check(CLI::Range(0, kMaxParts - 1));
    // The group needs exactly one of its two options; giving both or neither is a parse error.
    which->require_option(1);
    command->add_flag("--json", options->json, "print one JSON object instead");
    addPinOption(*command, options->pin);
    command->callback([options, &context] {
        auto map = loadCommandMap(options->file, options->pin, context);
        if (!map) return;
        // Because the group allows exactly one option, --background holds a value whenever
        // --object is absent.
        const PartFamily table = options->object ? PartFamily::Object : PartFamily::Background;
        const int part = options->object ? *options->object : *options->background;
        world::PartUsageIndex index(map->world());
        if (options->json) {
            printJson(index, table, part, context.out);
            return;
        }
        // Cells come first, in the index's run order, then one line per reference with its part's
        // name and the reference text.
        for (const world::CellRun& run : index.runs(table, part))
            for (int x = run.x; x < run.x + run.length; ++x) context.out << x << "," << run.y << "\n";
        for (const world::PartReference& r : index.references(table, part))
            context.out << world::englishPartName(r.table, r.part) << ": " << world::englishReferenceText(r) << "\n";
    });
}

}  // namespace zeb
