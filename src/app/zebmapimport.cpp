// zebmap import: a map data file from a world's JSON text, written as the editor saves it.
#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <string>

#include "document/inputfile.h"
#include "document/mapcodec.h"
#include "exchange/worldjson.h"
#include "zebmapcli.h"

namespace zeb {
namespace {

// Far above the JSON of the largest world (about 20 MB); a larger file is refused before it is read.
constexpr std::uintmax_t kLargestJsonBytes = 256u << 20;

// Reads IN whole, fills a fresh World from its JSON and encodes it before anything is written, so
// each refusal returns kExitBadFile while OUT is still untouched.
int importWorld(const std::string& inPath, const std::string& outPath, std::ostream& err) {
    std::error_code reason;
    const std::optional<std::string> json = readWholeInputFile(inPath, kLargestJsonBytes, reason);
    if (!json) {
        // The size limit is reported as file_too_large and gets its own message; any other reason
        // prints the system's text for it.
        if (reason == std::errc::file_too_large)
            err << "zebmap: " << inPath << ": larger than 256 MiB, far more than any world's JSON\n";
        else
            err << "zebmap: " << inPath << ": cannot be read: " << reason.message() << "\n";
        return kExitBadFile;
    }
    auto world = std::make_unique<World>();
    // A failed import carries its own problem text, which is printed after the path.
    exchange::ImportOutcome outcome = exchange::importWorldJson(*json, *world);
    if (!outcome.ok) {
        err << "zebmap: " << inPath << ": " << outcome.problem << "\n";
        return kExitBadFile;
    }
    MapCodec codec;
    // An empty length means the encoded map would not fit; otherwise the length picks how many of
    // the codec's bytes make up the file.
    auto length = codec.write(*world);
    if (!length) {
        err << "zebmap: " << inPath << ": the map data would reach 6,144,000 bytes\n";
        return kExitBadFile;
    }
    // The exit status is whatever writeReplacingFile returns, and err goes to it for its own
    // report.
    return writeReplacingFile(outPath, codec.fileBytes(*length), err);
}

}  // namespace

void addImportCommand(CLI::App& app, CommandContext& context) {
    struct Options {
        std::string in, out;
    };
    // The options are shared with the callback so that they outlive this function: CLI11 fills
    // them during the parse and runs the callback afterwards.
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand(
        "import", "reads a world's JSON text (as export writes it) and writes OUT as the editor saves it (version 31)");
    command->add_option("IN", options->in, "the JSON file to read")->required();
    command->add_option("OUT", options->out, "the map data file to write; replaced through a temporary file, "
                                             "untouched when IN has a problem")
        ->required();
    // The context is captured by reference, so it must outlive the parse of app.
    command->callback([options, &context] { context.status = importWorld(options->in, options->out, context.err); });
}

}  // namespace zeb
