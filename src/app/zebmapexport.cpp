// zebmap export: the map's world as JSON text (docs/json-format.md).
#include <CLI/CLI.hpp>
#include <memory>
#include <span>

#include "document/atomicfile.h"
#include "exchange/worldjson.h"
#include "zebmapcli.h"

namespace zeb {

// Loads MAP, turns its whole world into JSON text, and sends that text either to standard output
// or to a file replaced through a temporary file.
void addExportCommand(CLI::App& app, CommandContext& context) {
    struct Options {
        std::string map, out;
        std::optional<std::string> pin;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand(
        "export", "writes the whole world of MAP as JSON text (settings, texts, parts, layers), as docs/json-format.md says");
    command->add_option("MAP", options->map, "the map data file to read")->required();
    command->add_option("OUT", options->out, "the JSON file to write, replaced through a temporary file; - writes to standard output")->required();
    addPinOption(*command, options->pin);
    command->callback([options, &context] {
        auto map = loadCommandMap(options->map, options->pin, context);
        if (!map) return;
        const std::string json = exchange::exportWorldJson(map->world());
        // With "-" as OUT, the text goes to standard output and the status stays kExitOk.
        if (options->out == "-") {
            context.out << json;
            return;
        }
        // The string's characters are viewed as unsigned bytes without copying, because
        // writeReplacingFile takes a byte span.
        std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(json.data()), json.size());
        context.status = writeReplacingFile(options->out, bytes, context.err);
    });
}

}  // namespace zeb
