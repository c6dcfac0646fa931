// zebmap play: plays the world from a list of keys and prints what happened and where it ended.
#include <CLI/CLI.hpp>

#include "document/cp932.h"
#include "document/inputfile.h"
#include "play/playjson.h"
#include "play/playkeys.h"
#include "play/playlog.h"
#include "play/playstate.h"
#include "zebmapcli.h"
#include "zebmapnumbers.h"

namespace zeb {
namespace {

// A keys file is a few letters a step; anything this large is not one.
constexpr std::uintmax_t kLargestKeysBytes = 64u << 20;

// Exactly one of keys and keysFile can be given, because addPlayCommand makes them exclude each
// other; with neither, the key text is empty.
struct PlayOptions {
    std::string map;
    std::optional<std::string> pin;
    std::optional<std::string> keys;
    std::optional<std::string> keysFile;
    std::optional<std::string> from;
    std::uint64_t seed = 1;
    bool json = false;
    std::optional<std::string> frame;
};

// Prints the events one line each, then the player as "name: value" lines. The box items follow
// "box:" each after a space, so items 3, 0 and 7 print as "box: 3 0 7".
void printPlain(const play::PlayState& state, std::ostream& out) {
    for (const play::PlayEvent& e : state.events()) out << cp932::toUtf8(play::eventLine(e, state.world())) << "\n";
    const play::Player& p = state.player();
    out << "x: " << p.cell.x << "\n"
        << "y: " << p.cell.y << "\n"
        << "life: " << p.life << "\n"
        << "attack: " << p.attack << "\n"
        << "defence: " << p.defence << "\n"
        << "gold: " << p.gold << "\n"
        << "box:";
    for (std::int32_t item : p.box) out << " " << item;
    out << "\n"
        << "steps: " << p.steps << "\n"
        << "game_overs: " << p.gameOvers << "\n"
        << "waiting: " << (state.waiting() == play::Waiting::Question ? "question" : "none") << "\n";
}

// The keys and --from are read and checked before the map loads, so a bad option fails with
// kExitUsage without the map being opened. An unreadable keys file is kExitBadFile instead.
void playWorld(const PlayOptions& options, CommandContext& context) {
    std::string keyText = options.keys.value_or("");
    if (options.keysFile) {
        std::error_code reason;
        // A file's text replaces the empty text from --keys, which cannot be given as well.
        auto text = readWholeInputFile(*options.keysFile, kLargestKeysBytes, reason);
        if (!text) {
            context.err << "zebmap: " << *options.keysFile << ": cannot be read: " << reason.message() << "\n";
            context.status = kExitBadFile;
            return;
        }
        keyText = std::move(*text);
    }
    const play::ParsedKeys keys = play::parsePlayKeys(keyText);
    // The parse reports its own error text, which is printed after "--keys:".
    if (keys.error) {
        context.err << "zebmap: --keys: " << *keys.error << "\n";
        context.status = kExitUsage;
        return;
    }
    std::optional<std::pair<int, int>> from;
    // from is set only when the text parses, so "3,x" or "3" leaves it empty and stops here.
    if (options.from && !(from = parseCellPair(*options.from))) {
        context.err << "zebmap: --from " << *options.from << ": give the cell as X,Y (column, row)\n";
        context.status = kExitUsage;
        return;
    }

    auto map = loadCommandMap(options.map, options.pin, context);
    if (!map) return;
    const World& world = map->world();
    // Both axes are checked against the one mapSize, and the world's own start position is checked
    // too. For example, mapSize 100 accepts 0 to 99 on each axis.
    const CellPosition start = from ? CellPosition{from->first, from->second} : world.playerStart;
    if (start.x < 0 || start.y < 0 || start.x >= world.mapSize || start.y >= world.mapSize) {
        context.err << "zebmap: the start cell " << start.x << "," << start.y << " lies outside the " << world.mapSize
                    << " x " << world.mapSize << " map\n";
        context.status = kExitUsage;
        return;
    }

    play::PlayState state(world, start, options.seed);
    // Messages are closed as they come: the log keeps them.
    if (const auto refused = play::pressPlayKeys(state, keys.keys)) {
        context.err << "zebmap: " << *refused << "\n";
        context.status = kExitUsage;
        return;
    }
    if (options.json) context.out << play::stateJson(state) << "\n";
    else printPlain(state, context.out);
    // The frame is written only after the state has been printed.
    if (options.frame) writePlayFrame(*map, state, *options.frame, context);
}

}  // namespace

void addPlayCommand(CLI::App& app, CommandContext& context) {
    auto options = std::make_shared<PlayOptions>();
    CLI::App* command = app.add_subcommand(
        "play", "plays the world from a list of keys: prints every event, one line each, then where the player ended");
    command->add_option("MAP", options->map, "the map data file")->required();
    CLI::Option* keys = command->add_option(
        "--keys", options->keys,
        "U, D, L, R (a step), Y, N (the answer to the question that waits), I1 … I12 (use the item at that box "
        "place); blanks, commas and line breaks between them are ignored. Messages close by themselves");
    CLI::Option* keysFile = command->add_option("--keys-file", options->keysFile, "the keys, read from a file");
    keys->excludes(keysFile);
    command->add_option("--from", options->from, "the start cell X,Y (default: the world's start position)");
    // capture_default_str puts the default seed, 1, in the help text.
    command->add_option("--seed", options->seed, "the seed of random choices and wandering objects")
        ->capture_default_str();
    command->add_flag("--json", options->json, "prints the final state and the events as one JSON object");
    command->add_option("--frame", options->frame,
                        "writes the final view and panel, as the playtest window shows them, as a PNG picture");
    addPinOption(*command, options->pin);
    command->callback([options, &context] { playWorld(*options, context); });
}

}  // namespace zeb
