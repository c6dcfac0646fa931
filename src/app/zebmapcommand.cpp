// zebmap: the command-line app, the map loading and file writing its subcommands share, and `info`.
#include "zebmapcommand.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

#include "document/atomicfile.h"
#include "document/cp932.h"

namespace zeb {
namespace {

constexpr const char* kVersion = "zebmap 3.10";
constexpr const char* kUsage = "usage: zebmap COMMAND [OPTIONS] ARGS... (zebmap --help lists the commands)\n";

// Prints fixed keys in a fixed order. The version and record counts come from the load outcome,
// and the rest comes from the world, with its texts turned from CP932 into UTF-8. The pin line
// says only whether a PIN is set, never what it is.
void printInfo(const CommandMap& map, std::ostream& out) {
    const World& w = map.world();
    out << "version: " << map.outcome.file.version << "\n"
        << "map_size: " << w.mapSize << "\n"
        << "background_records: " << map.outcome.file.backgroundRecords << "\n"
        << "object_records: " << map.outcome.file.objectRecords << "\n"
        << "message_count: " << w.messageCount << "\n"
        << "pin: " << (isEmpty(w.mapPin) ? "no" : "yes") << "\n"
        << "world_name: " << cp932::toUtf8(textOf(w.worldName)) << "\n"
        << "gif_image: " << cp932::toUtf8(textOf(w.gifImageName)) << "\n"
        << "bmp_image: " << cp932::toUtf8(textOf(w.bmpImageName)) << "\n";
}

}  // namespace

// The line reads 'zebmap: PATH: cannot be written', with ': ' and the system's message added only
// when the error_code holds an error.
void reportUnwritable(const std::filesystem::path& path, const std::error_code& reason, std::ostream& err) {
    err << "zebmap: " << path.string() << ": cannot be written";
    if (reason) err << ": " << reason.message();
    err << "\n";
}

int writeReplacingFile(const std::filesystem::path& path, std::span<const unsigned char> bytes, std::ostream& err) {
    std::error_code reason;
    // On failure, the error_code that writeFileReplacing filled in becomes the reason given in the
    // message.
    if (writeFileReplacing(path, bytes, reason)) return kExitOk;
    reportUnwritable(path, reason, err);
    return kExitBadFile;
}

// The world is encoded with the session's codec first. An empty length means the data would be too
// large, so nothing is written and the status is kExitBadFile.
int writeCommandMap(CommandMap& map, const std::filesystem::path& path, std::ostream& err) {
    auto length = map.session->codec.write(map.world());
    if (!length) {
        err << "zebmap: " << path.string() << ": the map data would reach 6,144,000 bytes\n";
        return kExitBadFile;
    }
    return writeReplacingFile(path, map.session->codec.fileBytes(*length), err);
}

void addPinOption(CLI::App& command, std::optional<std::string>& pin) {
    command.add_option("--pin", pin, "the PIN of a protected map");
}

// Sets up a session as the editor would: a host that answers the PIN prompt, the folder and the
// file name, and then loads the file. Only NotRead and PinRefused are treated as failures; any
// other result hands back the map.
std::optional<CommandMap> loadCommandMap(const std::filesystem::path& path, const std::optional<std::string>& pin,
                                         CommandContext& context) {
    CommandMap map;
    // A missing --pin becomes an empty string, so the host always has some answer to give.
    map.host = std::make_unique<CommandLineHost>(cp932::fromUtf8(pin.value_or("")));
    // The session is built over the host, so the host is made first and kept in the same
    // CommandMap.
    map.session = std::make_unique<MapSession>(*map.host);
    // A bare name such as map.dat has no parent path, so its folder becomes the current directory
    // ".".
    map.session->folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // The file name is stored in CP932, as the map's other texts are.
    setText(map.session->doc.mapFileName, cp932::fromUtf8(path.filename().string()));

    map.outcome = loadMapFile(*map.session);
    if (map.outcome.result == LoadResult::NotRead) {
        context.err << "zebmap: " << path.string() << ": " << map.outcome.file.problem << "\n";
        context.status = kExitBadFile;
        return std::nullopt;
    }
    if (map.outcome.result == LoadResult::PinRefused) {
        // The three cases are chosen in order: a map whose PIN text reads as 0, then a PIN that
        // was given but refused, then no PIN given at all.
        context.err << "zebmap: " << path.string() << ": "
                    << (map.outcome.noPinOpens ? "the map's PIN text reads as 0, so no PIN can ever open it"
                        : pin                      ? "the PIN is wrong"
                                                   : "the map is protected by a PIN; give it with --pin")
                    << "\n";
        context.status = kExitPin;
        return std::nullopt;
    }
    return map;
}

void addInfoCommand(CLI::App& app, CommandContext& context) {
    struct Options {
        std::string file;
        std::optional<std::string> pin;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("info", "prints what the map data file holds, one 'key: value' line each");
    command->add_option("FILE", options->file, "the map data file")->required();
    addPinOption(*command, options->pin);
    // info prints only when the load succeeds; on failure the status that loadCommandMap set is
    // kept.
    command->callback([options, &context] {
        if (auto map = loadCommandMap(options->file, options->pin, context)) printInfo(*map, context.out);
    });
}

// Registers every subcommand over one shared context and parses the arguments. CLI11 runs the
// chosen subcommand's callback during the parse, and that callback leaves its status in the
// context.
int runZebmap(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    CommandContext context{out, err};
    CLI::App app{"zebmap: reads, checks and writes the map data files of Zeb Quest worlds", "zebmap"};
    app.set_version_flag("--version", kVersion);
    // Exactly one subcommand is required; giving none, or more than one, is a parse error and ends
    // with kExitUsage.
    app.require_subcommand(1);
    addInfoCommand(app, context);
    addConvertCommand(app, context);
    addCheckCommand(app, context);
    addFindCommand(app, context);
    addReplaceCommand(app, context);
    addExportCommand(app, context);
    addImportCommand(app, context);
    addRenderCommand(app, context);
    addPlayCommand(app, context);
    addPublishCommand(app, context);

    // CLI11 parses a C-style argv, so the program name is put back in front. The pointers stay
    // valid only while args lives, which covers the parse.
    std::vector<const char*> argv{"zebmap"};
    for (const auto& a : args) argv.push_back(a.c_str());
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help and --version as a ParseError with the success exit code; those
        // print their text and end with kExitOk.
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            app.exit(e, out, err);  // --help and --version print to standard output
            return kExitOk;
        }
        // Every other parse error ends with the message, the usage line and kExitUsage. That
        // includes a ValidationError thrown from a callback, such as convert's.
        err << "zebmap: " << e.what() << "\n" << kUsage;
        return kExitUsage;
    }
    // After a successful parse, the status is whatever the callback set, or kExitOk if it set
    // none.
    return context.status;
}

}  // namespace zeb
