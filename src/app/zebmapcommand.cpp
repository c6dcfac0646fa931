// zebmap: loads a map exactly as the editor loads it and writes it exactly as the editor saves it.
#include "zebmapcommand.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "document/atomicfile.h"
#include "document/cp932.h"
#include "document/mapfile.h"

namespace zeb {
namespace {

constexpr const char* kUsage =
    "usage: zebmap info FILE [--pin PIN]\n"
    "       zebmap convert IN OUT [--pin PIN]\n"
    "  info     prints what the map data file holds, one 'key: value' line each\n"
    "  convert  reads IN as the editor reads it and writes OUT as the editor saves it (version 31)\n"
    "  --pin    the PIN of a protected map\n";

// The command line answers the PIN prompt with --pin and keeps the editor's messages to itself.
class CommandLineHost : public QuietHost {
public:
    explicit CommandLineHost(std::string pin) : pin_(std::move(pin)) {}
    std::string askPin() override { return pin_; }

private:
    std::string pin_;
};

struct Arguments {
    std::string command;
    std::vector<std::string> files;
    std::optional<std::string> pin;
};

std::optional<Arguments> parse(std::span<const std::string> args) {
    if (args.empty()) return std::nullopt;
    Arguments a{args[0], {}, {}};
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--pin") {
            if (i + 1 >= args.size() || a.pin) return std::nullopt;
            a.pin = args[++i];
        } else if (args[i].starts_with("--pin=")) {
            if (a.pin) return std::nullopt;
            a.pin = args[i].substr(6);
        } else {
            a.files.push_back(args[i]);
        }
    }
    std::size_t wanted = a.command == "info" ? 1 : a.command == "convert" ? 2 : 0;
    if (wanted == 0 || a.files.size() != wanted) return std::nullopt;
    return a;
}

}  // namespace

int runZebmap(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    auto a = parse(args);
    if (!a) {
        err << kUsage;
        return kExitUsage;
    }
    const std::filesystem::path in = a->files[0];
    CommandLineHost host(cp932::fromUtf8(a->pin.value_or("")));
    auto session = std::make_unique<MapSession>(host);
    session->folder = in.has_parent_path() ? in.parent_path() : std::filesystem::path(".");
    setText(session->doc.mapFileName, cp932::fromUtf8(in.filename().string()));

    LoadOutcome loaded = loadMapFile(*session);
    if (loaded.result == LoadResult::NotRead) {
        err << "zebmap: " << in.string() << ": " << loaded.file.problem << "\n";
        return kExitBadFile;
    }
    if (loaded.result == LoadResult::PinRefused) {
        err << "zebmap: " << in.string() << ": "
            << (loaded.noPinOpens ? "the map's PIN text reads as 0, so no PIN can ever open it"
                : a->pin          ? "the PIN is wrong"
                                  : "the map is protected by a PIN; give it with --pin")
            << "\n";
        return kExitPin;
    }
    World& w = *session->doc.world;

    if (a->command == "info") {
        out << "version: " << loaded.file.version << "\n"
            << "map_size: " << w.mapSize << "\n"
            << "background_records: " << loaded.file.backgroundRecords << "\n"
            << "object_records: " << loaded.file.objectRecords << "\n"
            << "message_count: " << w.messageCount << "\n"
            << "pin: " << (isEmpty(w.mapPin) ? "no" : "yes") << "\n"
            << "world_name: " << cp932::toUtf8(textOf(w.worldName)) << "\n"
            << "gif_image: " << cp932::toUtf8(textOf(w.gifImageName)) << "\n"
            << "bmp_image: " << cp932::toUtf8(textOf(w.bmpImageName)) << "\n";
        return kExitOk;
    }

    const std::filesystem::path outPath = a->files[1];
    auto length = session->codec.write(w);
    if (!length) {
        err << "zebmap: " << outPath.string() << ": the map data would reach 6,144,000 bytes\n";
        return kExitBadFile;
    }
    std::error_code reason;
    if (!writeFileReplacing(outPath, session->codec.fileBytes(*length), reason)) {
        err << "zebmap: " << outPath.string() << ": cannot be written: " << reason.message() << "\n";
        return kExitBadFile;
    }
    return kExitOk;
}

}  // namespace zeb
