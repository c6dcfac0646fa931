// zebmap check: the reference check's findings, one line each or as JSON; exit 4 on any error.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "world/referencecheck.h"
#include "zebmapcli.h"

namespace zeb {
namespace {

// Only Object maps to "object"; every other family, Background included, is written as
// "background".
std::string_view tableName(PartFamily family) {
    return family == PartFamily::Object ? "object" : "background";
}

// The keys depend on the place's kind: a cell gives layer, x, y and part. A part gives table and
// part, adds slot only when it is 0 or more, and adds x and y only when the place has a cell. A
// message gives its message, and a setting gives its setting name.
nlohmann::ordered_json placeJson(const world::FindingPlace& place) {
    nlohmann::ordered_json j;
    switch (place.kind) {
    case world::PlaceKind::Cell:
        j["kind"] = "cell";
        j["layer"] = tableName(place.table);
        j["x"] = place.cell.x;
        j["y"] = place.cell.y;
        j["part"] = place.part;
        break;
    case world::PlaceKind::Part:
        j["kind"] = "part";
        j["table"] = tableName(place.table);
        j["part"] = place.part;
        if (place.slot >= 0) j["slot"] = place.slot;
        if (place.hasCell) {
            j["x"] = place.cell.x;
            j["y"] = place.cell.y;
        }
        break;
    case world::PlaceKind::Message:
        j["kind"] = "message";
        j["message"] = place.message;
        break;
    case world::PlaceKind::Setting:
        j["kind"] = "setting";
        // Any setting other than PlayerStart is written as game_over.
        j["setting"] = place.setting == world::Setting::PlayerStart ? "player_start" : "game_over";
        break;
    }
    return j;
}

// Writes one JSON object holding the error count, the warning count and the findings in their
// given order, each with its severity, code, place and text, indented by two spaces.
void printJson(const std::vector<world::Finding>& findings, std::ostream& out) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    int errors = 0;
    for (const world::Finding& f : findings) {
        // The bool comparison adds 1 for each error. Every finding that is not an error is counted
        // as a warning below, so 5 findings with 2 errors give errors 2 and warnings 3.
        errors += f.severity == world::Severity::Error;
        list.push_back({{"severity", world::severityName(f.severity)},
                        {"code", world::findingCodeName(f.code)},
                        {"place", placeJson(f.place)},
                        {"text", f.text}});
    }
    nlohmann::ordered_json report{{"errors", errors},
                                  {"warnings", static_cast<int>(findings.size()) - errors},
                                  {"findings", std::move(list)}};
    out << report.dump(2) << "\n";
}

}  // namespace

// The options live in a shared_ptr captured by the callback, so the values CLI11 fills in while
// parsing are still there when the callback runs after this function has returned.
void addCheckCommand(CLI::App& app, CommandContext& context) {
    struct Options {
        std::string file;
        bool json = false;
        std::optional<std::string> pin;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand(
        "check",
        "checks the world's references, one finding per line ('x,y: ...', 'object part N: ...'); exits 4 when any "
        "finding is an error (warnings alone exit 0)");
    command->add_option("MAP", options->file, "the map data file")->required();
    command->add_flag("--json", options->json, "print the findings as one JSON object instead");
    addPinOption(*command, options->pin);
    command->callback([options, &context] {
        auto map = loadCommandMap(options->file, options->pin, context);
        // loadCommandMap has already written the error line and set the status, so the callback
        // just stops.
        if (!map) return;
        const World& w = map->world();
        // The usage index is built from the same world and passed as a temporary, so it lives only
        // for the length of this call.
        std::vector<world::Finding> findings = world::checkReferences(w, world::PartUsageIndex(w));
        if (options->json)
            printJson(findings, context.out);
        else
            for (const world::Finding& f : findings) context.out << world::findingLine(f) << "\n";
        // The status depends only on errors, not on the output form: warnings alone leave kExitOk,
        // and any error gives kExitFindings.
        context.status = world::hasErrors(findings) ? kExitFindings : kExitOk;
    });
}

}  // namespace zeb
