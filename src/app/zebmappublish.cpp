// zebmap publish: the world as the web player's page, ready for any static web server or, as one
// file, for opening from the disk.
#include <CLI/CLI.hpp>

#include "document/cp932.h"
#include "document/inputfile.h"
#include "shell/webplayerpage.h"
#include "zebmapcli.h"

namespace zeb {
namespace {

// The options of publish; pin unlocks a protected map, whose published copy then has its PIN
// cleared.
struct PublishOptions {
    std::string map;
    std::string outdir;
    std::optional<std::string> pin;
    bool singleFile = false;
    bool force = false;
};

// Views the string's characters as bytes without copying them. The span is only valid while the
// text lives; each temporary page below lives until the end of its writeInto call's full
// expression.
std::span<const unsigned char> bytesOf(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// Refuses an OUTDIR that holds something, unless --force: publishing would mix with it.
bool outdirUsable(const std::filesystem::path& outdir, bool force, CommandContext& context) {
    std::error_code reason;
    // A folder that does not exist yet is usable, because writeInto creates it.
    if (!std::filesystem::exists(outdir, reason)) return true;
    if (!std::filesystem::is_directory(outdir, reason)) {
        context.err << "zebmap: " << outdir.string() << ": exists and is not a folder\n";
        context.status = kExitUsage;
        return false;
    }
    // With --force a folder that is not empty is written into, and files with the same names are
    // replaced.
    if (!force && !std::filesystem::is_empty(outdir, reason)) {
        context.err << "zebmap: " << outdir.string() << ": the folder is not empty; give --force to write into it\n";
        context.status = kExitUsage;
        return false;
    }
    return true;
}

// The error from create_directories is not checked here; a folder that cannot be made shows up as
// the write's own failure, whose status is copied into the context.
bool writeInto(const std::filesystem::path& path, std::span<const unsigned char> bytes, CommandContext& context) {
    std::error_code reason;
    std::filesystem::create_directories(path.parent_path(), reason);
    if (const int status = writeReplacingFile(path, bytes, context.err); status != kExitOk) {
        context.status = status;
        return false;
    }
    return true;
}

void publishWorld(const PublishOptions& options, CommandContext& context) {
    const std::filesystem::path outdir(options.outdir);
    // OUTDIR, the web player, the map and the picture are all checked before the first file is
    // written.
    if (!outdirUsable(outdir, options.force, context)) return;
    const auto playerFolder = findWebPlayer();
    const auto player = playerFolder ? readWebPlayer(*playerFolder) : std::nullopt;
    if (!player) {
        context.err << "zebmap: the web player is not installed (its zebplay.wasm was not found beside zebmap)\n";
        context.status = kExitBadFile;
        return;
    }

    auto map = loadCommandMap(options.map, options.pin, context);
    if (!map) return;
    World& world = map->world();
    // hadPin is remembered before the PIN is cleared, for the note at the end; the encoding below
    // then carries no PIN.
    const bool hadPin = !isEmpty(world.mapPin);
    clearText(world.mapPin);

    const std::string pictureName = cp932::toUtf8(textOf(world.gifImageName));
    const std::filesystem::path picturePath = map->session->folder / pictureName;
    std::error_code reason;
    const auto picture =
        pictureName.empty() ? std::nullopt : readWholeInputFile(picturePath, kLargestPictureBytes, reason);
    if (!picture) {
        context.err << "zebmap: "
                    << (pictureName.empty() ? "the world names no GIF chip picture"
                                            : picturePath.string() + ": the world's GIF chip picture cannot be read: " +
                                                  reason.message())
                    << "\n";
        context.status = kExitBadFile;
        return;
    }
    // The world is encoded with the session's own codec after the PIN was cleared; an empty length
    // means it does not fit.
    const auto length = map->session->codec.write(world);
    if (!length) {
        context.err << "zebmap: " << options.map << ": the map is too large to be written\n";
        context.status = kExitBadFile;
        return;
    }
    const auto mapBytes = map->session->codec.fileBytes(*length);
    // Only the file name is kept, with no folders; the folder page gets that name, and the map is
    // written under it beside index.html.
    const std::string mapName = std::filesystem::path(options.map).filename().string();

    if (options.singleFile) {
        // The map bytes are copied into a vector for singleFilePage, which builds the one page
        // with the map and picture inside.
        const std::vector<std::uint8_t> bytes(mapBytes.begin(), mapBytes.end());
        if (!writeInto(outdir / "index.html", bytesOf(singleFilePage(*player, mapName, bytes, *picture)), context)) return;
    } else {
        // The files are written in this order, and || stops at the first one that fails, leaving
        // any earlier ones in OUTDIR.
        if (!writeInto(outdir / "index.html", bytesOf(folderPage(*player, mapName)), context) ||
            !writeInto(outdir / kPublishedScript, bytesOf(folderScript(*player)), context) ||
            !writeInto(outdir / kPublishedWasm, bytesOf(player->wasm), context) ||
            !writeInto(outdir / mapName, mapBytes, context) ||
            !writeInto(outdir / pictureName, bytesOf(*picture), context))
            return;
    }
    context.out << "published: " << (outdir / "index.html").string() << "\n";
    // The note goes to out after the success line, only when the loaded map had a PIN.
    if (hadPin) context.out << "note: the published copy of the map has no PIN; anyone can open it in the editor\n";
}

}  // namespace

void addPublishCommand(CLI::App& app, CommandContext& context) {
    auto options = std::make_shared<PublishOptions>();
    CLI::App* command = app.add_subcommand(
        "publish", "writes the world as a web page that plays it: a folder for any static web server, or one HTML file");
    command->add_option("MAP", options->map, "the map data file")->required();
    command->add_option("OUTDIR", options->outdir,
                        "the folder to write: index.html, zebplay.js, zebplay.wasm, the map and its GIF chip picture")
        ->required();
    command->add_flag("--single-file", options->singleFile,
                      "writes only OUTDIR/index.html, with the map, the picture and the player inside: it plays when "
                      "opened from the disk too");
    command->add_flag("--force", options->force, "writes into an OUTDIR that is not empty");
    command->add_option("--pin", options->pin,
                        "the PIN of a protected map; the published copy then has no PIN");
    command->callback([options, &context] { publishWorld(*options, context); });
}

}  // namespace zeb
