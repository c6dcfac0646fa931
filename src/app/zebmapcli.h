// What every zebmap subcommand shares: the exit statuses, the streams, the --pin option and the map
// loading each command starts with. A subcommand is one add…Command function over the core.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <system_error>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "document/mapfile.h"

namespace CLI {
class App;
}

namespace zeb {

class ImageSet;
namespace play {
class PlayState;
}

// Exit statuses of zebmap.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitBadFile = 2;
inline constexpr int kExitPin = 3;
inline constexpr int kExitFindings = 4;  // check found errors

// Where a subcommand writes and how it ends; its callback sets `status`.
struct CommandContext {
    std::ostream& out;
    std::ostream& err;
    int status = kExitOk;
};

// Adds `--pin PIN` to a subcommand, as every command that reads a map takes it.
void addPinOption(CLI::App& command, std::optional<std::string>& pin);

// The command line answers the PIN prompt with --pin and keeps the editor's messages to itself.
class CommandLineHost : public QuietHost {
public:
    explicit CommandLineHost(std::string pin) : pin_(std::move(pin)) {}
    std::string askPin() override { return pin_; }

private:
    std::string pin_;
};

// A map read exactly as the editor reads it.
struct CommandMap {
    std::unique_ptr<Host> host;  // answers the PIN prompt with --pin; outlives the session
    std::unique_ptr<MapSession> session;
    LoadOutcome outcome;
    World& world() const { return *session->doc.world; }
};

// Loads `path` with the PIN given on the command line. On failure writes one line naming the file to
// the error stream, sets the context's status (2 unreadable, 3 PIN) and returns nothing.
std::optional<CommandMap> loadCommandMap(const std::filesystem::path& path, const std::optional<std::string>& pin,
                                         CommandContext& context);

// Writes the map as the editor saves it (version 31), replacing `path` through a temporary file.
// On failure writes one line naming the file to `err` and gives kExitBadFile; else kExitOk.
int writeCommandMap(CommandMap& map, const std::filesystem::path& path, std::ostream& err);

// Replaces `path` with the bytes through a temporary file. On failure writes one line naming the
// file and saying why, and returns the status for it (2); otherwise 0.
int writeReplacingFile(const std::filesystem::path& path, std::span<const unsigned char> bytes, std::ostream& err);
// The line for a file that could not be written, with the system's reason when there is one.
void reportUnwritable(const std::filesystem::path& path, const std::error_code& reason, std::ostream& err);

// Reads the map's chip picture from its folder as the editor does; on failure names the file that
// could not be read and sets the bad-file status.
bool loadChipPicture(const CommandMap& map, ImageSet& images, CommandContext& context);

// Writes the playtest window's frame of `state` (the view and the panel, first chips) as a PNG to
// `path`, through a temporary file; false, with the reason told and the status set, when the
// picture cannot be read or the file cannot be written.
bool writePlayFrame(const CommandMap& map, const play::PlayState& state, const std::filesystem::path& path,
                    CommandContext& context);

// The subcommands.
void addInfoCommand(CLI::App& app, CommandContext& context);
void addConvertCommand(CLI::App& app, CommandContext& context);
void addCheckCommand(CLI::App& app, CommandContext& context);
void addFindCommand(CLI::App& app, CommandContext& context);
void addReplaceCommand(CLI::App& app, CommandContext& context);
void addExportCommand(CLI::App& app, CommandContext& context);
void addImportCommand(CLI::App& app, CommandContext& context);
void addRenderCommand(CLI::App& app, CommandContext& context);
void addPlayCommand(CLI::App& app, CommandContext& context);
void addPublishCommand(CLI::App& app, CommandContext& context);

}  // namespace zeb
