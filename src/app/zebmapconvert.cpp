// zebmap convert: one map to another file, or many maps upgraded in place with a backup each.
#include <CLI/CLI.hpp>
#include <algorithm>

#include "document/atomicfile.h"
#include "document/cp932.h"
#include "world/mapupgrade.h"
#include "zebmapcli.h"

namespace zeb {
namespace {

// One line per file: what was done on standard output, what went wrong on standard error.
int upgradeInPlace(const std::vector<std::string>& files, const std::optional<std::string>& pin,
                   CommandContext& context) {
    // One host serves every file, so the same PIN is offered to each protected map.
    CommandLineHost host(cp932::fromUtf8(pin.value_or("")));
    // The exit statuses grow with how bad the failure is, so taking the highest one keeps the
    // worst: a wrong PIN (3) outranks an unreadable file (2).
    int worst = kExitOk;
    for (const std::string& file : files) {
        // Each file is upgraded on its own, so a failure is reported and the loop goes on. The
        // local hour is passed in; the command's help says it becomes part of the backup's name.
        world::UpgradeOutcome outcome = world::upgradeMapFile(file, host, localHourOfDay());
        int status = kExitOk;
        switch (outcome.result) {
        case world::UpgradeResult::Upgraded:
            context.out << file << ": upgraded from version " << outcome.version << " to " << kFileVersion
                        << ", the old file kept as " << outcome.backup.string() << "\n";
            break;
        case world::UpgradeResult::Unchanged:
            context.out << file << ": version " << kFileVersion << " already, unchanged\n";
            break;
        case world::UpgradeResult::PinRefused:
            status = kExitPin;
            context.err << "zebmap: " << file << ": "
                        << (pin ? "the PIN is wrong" : "the map is protected by a PIN; give it with --pin") << "\n";
            break;
        // Read and write failures both count as a bad file and print the problem text the upgrade
        // gave.
        case world::UpgradeResult::NotRead:
        case world::UpgradeResult::NotWritten:
            status = kExitBadFile;
            context.err << "zebmap: " << file << ": " << outcome.problem << "\n";
            break;
        }
        // For example, files giving 0, 3 and 2 leave worst at 3, which becomes the command's exit
        // status.
        worst = std::max(worst, status);
    }
    return worst;
}

}  // namespace

// With --in-place, every FILE is upgraded in turn and the status is the worst one seen. Without
// it, FILES must be exactly IN and OUT.
void addConvertCommand(CLI::App& app, CommandContext& context) {
    struct Options {
        std::vector<std::string> files;
        bool inPlace = false;
        std::optional<std::string> pin;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand(
        "convert",
        "reads IN as the editor reads it and writes OUT as the editor saves it (version 31); with --in-place, "
        "upgrades each FILE itself, keeping its old bytes as backup/<name><hour>.dat in its folder first");
    command->add_option("FILES", options->files, "IN and OUT; with --in-place, every FILE to upgrade")
        ->required();
    command->add_flag("--in-place", options->inPlace,
                      "upgrade every FILE in place; goes on past a file it cannot read and exits with the worst status");
    addPinOption(*command, options->pin);
    command->callback([options, &context] {
        if (options->inPlace) {
            context.status = upgradeInPlace(options->files, options->pin, context);
            return;
        }
        // FILES accepts any number of values, so the count is checked here. The ValidationError
        // ends in runZebmap's usage exit.
        if (options->files.size() != 2)
            throw CLI::ValidationError("convert", "takes IN and OUT, or --in-place and one or more FILEs");
        // OUT is written only after IN loads; if the load fails, the status that loadCommandMap
        // set is kept.
        if (auto map = loadCommandMap(options->files[0], options->pin, context))
            context.status = writeCommandMap(*map, options->files[1], context.err);
    });
}

}  // namespace zeb
