// The world's JSON form: slot values and texts in both directions, the layout, and the refusals of
// import, each naming its place.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "document/cp932.h"
#include "document/filetext.h"
#include "document/mapcodec.h"
#include "exchange/importproblem.h"
#include "exchange/jsontext.h"
#include "exchange/jsonvalue.h"
#include "exchange/slotvalues.h"
#include "exchange/worldjson.h"
#include "parts/fields.h"
#include "parts/kinds.h"

namespace zeb::exchange {
namespace {

using parts::FieldForm;

const parts::FieldRow& rowOf(PartFamily family, int kind, std::string_view key) {
    for (const parts::FieldRow& row : parts::fieldRows(family, kind))
        if (row.key == key) return row;
    throw std::logic_error("no such field");
}

bool isLowerSnakeCase(std::string_view name) {
    if (name.empty() || name.front() == '_' || name.back() == '_') return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// A name used twice within a kind would leave one of its slots without a place in the JSON.
TEST(JsonNames, KindsAndFieldsHaveDistinctLowerSnakeCaseNames) {
    for (PartFamily family : {PartFamily::Object, PartFamily::Background}) {
        std::set<std::string_view> kindNames;
        for (const parts::KindInfo& kind : parts::kinds(family)) {
            EXPECT_TRUE(isLowerSnakeCase(kind.key)) << kind.key;
            // std::set::insert reports false in .second for a name already present, which is how a
            // repeated kind name is caught within one family.
            EXPECT_TRUE(kindNames.insert(kind.key).second) << kind.key;
            // Field names only need to be distinct within one kind, so this set starts empty for
            // each kind.
            std::set<std::string_view> fieldNames;
            for (const parts::FieldRow& row : parts::fieldRows(family, kind.code)) {
                EXPECT_TRUE(isLowerSnakeCase(row.key)) << kind.key << " slot " << row.slot;
                EXPECT_TRUE(fieldNames.insert(row.key).second) << kind.key << " " << row.key;
            }
        }
    }
}

TEST(SlotValues, ShowValuesAsTheAuthorTypesThem) {
    namespace ok = parts::objectKind;
    // Each case is checked in both directions: from the stored number to its JSON form, and from
    // that JSON form back to the stored number.
    const auto& life = rowOf(PartFamily::Object, ok::kStatusChange, "life");
    const auto& destination = rowOf(PartFamily::Object, ok::kJumpGate, "destination_x");
    const auto& move = rowOf(PartFamily::Object, ok::kMonster, "move_attribute");
    const auto& waiting = rowOf(PartFamily::Background, parts::backgroundKind::kRoad, "waiting_time");
    struct Case {
        const parts::FieldRow& row;
        std::int32_t stored;
        Json shown;
    } cases[] = {
        {life, 30005, -5}, {life, 30000, 30000}, {life, 0, 0}, {life, 65535, -35535},
        {destination, 150, 150}, {destination, 9000, 9000}, {destination, 9999, "-1"}, {destination, 10000, "+0"},
        {destination, 10100, "+100"}, {destination, 9001, "-999"},
        {move, 1, "follows_player"}, {move, 3, "wanders"}, {move, 7, 7},
        {waiting, 1000, 1000}, {waiting, -1, 65535},  // what the file keeps of -1
    };
    // For life, stored values above 30000 appear as 30000 minus the value: 30005 shows as -5 and
    // 65535 as -35535. For destination_x, 0 to 9000 are cell numbers. Values past 9000 are offsets
    // from 10000, written with a sign: 9999 is "-1", 10100 is "+100" and 9001 is "-999".
    for (const auto& c : cases) {
        EXPECT_EQ(fieldJson(c.row, c.stored), c.shown) << c.row.key << " " << c.stored;
        // The import result is compared with fileValue(stored) rather than stored. This lets
        // waiting_time's -1 come back as the 65535 the file keeps.
        EXPECT_EQ(fieldValue(c.row, c.shown, "f"), fileValue(c.stored)) << c.row.key << " " << c.stored;
    }
    EXPECT_EQ(appearingCoordinateJson(9000), "P");
    // Reading the letter is case-blind, so "p" gives the same 9000 that export writes as "P".
    EXPECT_EQ(appearingCoordinateValue("p", "x"), 9000);
    // A bare negative number is read as an offset from 10000: -3 gives 9997. A "-0" gives 10000,
    // the same as "+0".
    EXPECT_EQ(appearingCoordinateValue(-3, "x"), 9997) << "a negative number can only be an offset";
    EXPECT_EQ(appearingCoordinateValue("-0", "x"), 10000);
}

TEST(SlotValues, EverySixteenBitValueComesBackInEveryForm) {
    namespace ok = parts::objectKind;
    // There is one row for each conversion form named beside it, so each form's round trip is
    // covered.
    const parts::FieldRow* rows[] = {
        &rowOf(PartFamily::Object, ok::kMonster, "life"),             // number
        &rowOf(PartFamily::Object, ok::kSeller, "life"),              // signed amount
        &rowOf(PartFamily::Object, ok::kJumpGate, "destination_y"),   // coordinate
        &rowOf(PartFamily::Object, ok::kItem, "use_attribute"),       // list
    };
    for (const parts::FieldRow* row : rows)
        for (std::int32_t v = 0; v <= 0xFFFF; ++v) ASSERT_EQ(fieldValue(*row, fieldJson(*row, v), "f"), v) << row->key;
    // This is the same round trip for the appearing coordinate, whose JSON form also includes "P".
    for (std::int32_t v = 0; v <= 0xFFFF; ++v) ASSERT_EQ(appearingCoordinateValue(appearingCoordinateJson(v), "x"), v);
}

TEST(SlotValues, RefuseWhatNoSlotCanHold) {
    namespace ok = parts::objectKind;
    struct Case {
        const parts::FieldRow& row;
        Json value;
        const char* message;
    } cases[] = {
        {rowOf(PartFamily::Object, ok::kMonster, "life"), 65536, "65536 is outside 0 to 65535"},
        {rowOf(PartFamily::Object, ok::kMonster, "life"), -1, "-1 is outside 0 to 65535"},
        {rowOf(PartFamily::Object, ok::kMonster, "life"), 2.5, "a whole number expected, not 2.5"},
        {rowOf(PartFamily::Object, ok::kMonster, "life"), "12", "a whole number expected, not \"12\""},
        {rowOf(PartFamily::Object, ok::kStatusChange, "gold"), -35536, "-35536 is outside -35535 to 30000"},
        {rowOf(PartFamily::Object, ok::kStatusChange, "gold"), 30001, "30001 is outside -35535 to 30000"},
        {rowOf(PartFamily::Object, ok::kJumpGate, "destination_x"), "P",
         "\"P\" is not a coordinate (a cell number, an offset such as \"+5\" or \"-3\")"},
        {rowOf(PartFamily::Object, ok::kJumpGate, "destination_x"), "+-5",
         "\"+-5\" is not a coordinate (a cell number, an offset such as \"+5\" or \"-3\")"},
        {rowOf(PartFamily::Object, ok::kJumpGate, "destination_x"), "-1000",
         "\"-1000\" is beyond what the file keeps (offsets -999 to +55535)"},
        {rowOf(PartFamily::Object, ok::kJumpGate, "destination_x"), 9001,
         "9001 is beyond the cell numbers the file keeps (0 to 9000); offsets are written \"+5\""},
        {rowOf(PartFamily::Object, ok::kDoor, "door_type"), "open",
         "unknown value \"open\" (key_used_up, key_kept, or a number)"},
    };
    // Offsets run from -999 to +55535 because they are stored as 9001 to 65535. "-1000" would be
    // 9000, the last cell number, so it is refused. The gold range -35535 to 30000 follows the
    // same mapping as life.
    for (const auto& c : cases) {
        try {
            // The third argument is the place; a refusal must carry it back unchanged.
            fieldValue(c.row, c.value, "here");
            ADD_FAILURE() << "accepted " << c.value.dump();
        } catch (const ImportProblem& problem) {
            EXPECT_EQ(problem.place, "here");
            EXPECT_EQ(problem.message, c.message);
        }
    }
}

// The code units the file keeps of a text: carriage returns are dropped.
std::u16string fileUnits(std::string_view cp932Text) {
    std::u16string units = cp932::toUtf16(cp932Text);
    // std::erase removes every carriage return, not just those in CR LF pairs.
    std::erase(units, u'\r');
    return units;
}

TEST(JsonText, LineBreaksBecomeNewlinesAndEveryCharacterComesBackAsTheFileKeepsIt) {
    // A line break is CR LF in the world and LF in JSON; worldText accepts either spelling.
    EXPECT_EQ(jsonText("a\r\nb"), "a\nb");
    EXPECT_EQ(worldText("a\nb"), "a\r\nb");
    EXPECT_EQ(worldText("a\r\nb"), "a\r\nb");
    EXPECT_EQ(jsonText("a\rb"), "ab") << "a lone CR is given as the save keeps it: dropped";
    // The lone CR is dropped, which leaves "#" then CR LF. The "#" before the break then comes
    // back after it, giving "\n#".
    EXPECT_EQ(jsonText("#\r\r\n"), "\n#") << "as the save and the next load leave it";
    EXPECT_EQ(worldText("～∥①㈱＼ｱ"), "\x81\x60\x81\x61\x87\x40\x87\x8A\x81\x5F\xB1");
    EXPECT_EQ(worldText("〜"), "\x81\x60") << "the wave dash is written as the editor writes it";

    // Every character a file can bring into the world: what it is after a load, through the JSON
    // form and back, is written to the file as the same code unit.
    const std::uint16_t* fromUnit = cp932::fromUnitTable();
    // Unit 0 is skipped. A zero table entry marks a unit that no file byte sequence produces.
    for (std::uint32_t unit = 1; unit < 0x10000; ++unit) {
        if (fromUnit[unit] == 0) continue;
        // An entry of 0x100 or more is a two-byte sequence with its lead byte in the high eight
        // bits; smaller entries are one byte.
        std::string bytes = fromUnit[unit] >= 0x100 ? std::string{static_cast<char>(fromUnit[unit] >> 8),
                                                                  static_cast<char>(fromUnit[unit] & 0xFF)}
                                                    : std::string(1, static_cast<char>(fromUnit[unit]));
        // Both sides go through fileUnits, so only what a save keeps has to match. The failing
        // unit is printed in hex.
        ASSERT_EQ(fileUnits(worldText(jsonText(bytes))), fileUnits(bytes)) << std::hex << unit;
    }
}

TEST(JsonText, RefusesWhatASaveWouldChangeAndTakesWhatItKeeps) {
    struct Case {
        const char* utf8;
        const char* problem;
    } refused[] = {
        {"a##b", "\"##\" is a line break in the map data file; write the line break as \"\\n\""},
        {"###", "\"##\" is a line break in the map data file; write the line break as \"\\n\""},
        {"一行目#\n二行目", "a \"#\" just before a line break comes back after it from the map data file"},
        {"a#\r\nb", "a \"#\" just before a line break comes back after it from the map data file"},
        {"a\rb", "a carriage return not before \"\\n\" is dropped by the save"},
        {"a\r", "a carriage return not before \"\\n\" is dropped by the save"},
        {"a\r\r\nb", "a carriage return not before \"\\n\" is dropped by the save"},
    };
    // Each refused text must throw ImportProblem with exactly its message.
    for (const Case& c : refused) {
        try {
            worldText(c.utf8);
            ADD_FAILURE() << "accepted " << c.utf8;
        } catch (const ImportProblem& problem) {
            EXPECT_EQ(problem.message, c.problem) << c.utf8;
        }
    }
    // What is taken is what a save writes and the next load gives back.
    for (const char* utf8 : {"a#b", "#", "a#", "\n#", "a\n#b#", "# #", "#\t\n", "a\r\nb", "一行目\n\n二行目", "＃＃"}) {
        // An accepted text is one that savedText leaves unchanged.
        const std::string text = worldText(utf8);
        EXPECT_EQ(savedText(text), text) << utf8;
        // "a\r\nb" is the only sample whose JSON form differs from its input, because CR LF comes
        // back as LF.
        EXPECT_EQ(jsonText(text), std::string(utf8) == "a\r\nb" ? std::string("a\nb") : std::string(utf8)) << utf8;
    }
}

TEST(JsonText, RefusesCharactersTheCodePageCannotHold) {
    // The NUL case is built with an explicit length of 3, since a plain literal would end at the
    // NUL.
    for (const std::string& utf8 : {std::string("a😀"), std::string("€"), std::string("a\0b", 3)})
        EXPECT_THROW(worldText(utf8), ImportProblem) << utf8;
    try {
        worldText("ab😀");
    } catch (const ImportProblem& problem) {
        // The message names only the character that has no form, not the whole text.
        EXPECT_EQ(problem.message, "\"😀\" has no code page 932 form");
    }
}

// A small world with one part of each sort the refusals below touch.
std::unique_ptr<World> smallWorld() {
    // reset comes before the fields are set, so the rest of the world holds reset's values.
    auto w = std::make_unique<World>();
    w->reset();
    w->mapSize = 11;
    // Slot 0 holds the part number and slot 3 the kind. In the export, objects[0] is part 1, a
    // status_change, and objects[1] is part 2, a jump gate; the refusal cases rely on this.
    w->objectParts[1][0] = 1;
    w->objectParts[1][3] = parts::objectKind::kStatusChange;
    w->objectParts[2][0] = 2;
    w->objectParts[2][3] = parts::objectKind::kJumpGate;
    w->backgroundParts[1][0] = 1;
    setText(w->messages[10], "hi");
    return w;
}

// The import goes into a fresh world, the test expects it to fail, and the function returns the
// problem text.
std::string importProblem(const Json& j) {
    auto w = std::make_unique<World>();
    ImportOutcome outcome = importWorldJson(j.dump(), *w);
    EXPECT_FALSE(outcome.ok) << j.dump().substr(0, 200);
    return outcome.problem;
}

TEST(WorldImport, RefusalsNameThePlace) {
    // The base is a valid export of smallWorld, and each case below changes one place in it.
    const Json base = Json::parse(exportWorldJson(*smallWorld()));
    const std::string longName(100, 'a');
    struct Case {
        const char* pointer;  // where the base is changed
        Json value;
        const char* problem;
    } cases[] = {
        {"/parts/objects/0/kind", "dragon", "parts.objects[0].kind: unknown kind \"dragon\""},
        {"/parts/objects/0/fields/life", 30001, "parts.objects[0].fields.life: 30001 is outside -35535 to 30000"},
        {"/parts/objects/0/fields/speed", 3,
         "parts.objects[0].fields.speed: not a field of a status_change (life, attack, defence, gold, sound, "
         "move_attribute)"},
        {"/parts/objects/1/fields/destination_x", "P",
         "parts.objects[1].fields.destination_x: \"P\" is not a coordinate (a cell number, an offset such as \"+5\" "
         "or \"-3\")"},
        {"/parts/objects/0/unused_slots", {{"16", 1}},
         "parts.objects[0].unused_slots.16: a status_change uses slot 16; give it under its own name"},
        {"/parts/objects/1/number", 1, "parts.objects[1].number: part 1 is given twice"},
        {"/parts/objects/0/appearing", {{{"entry", 10}, {"part", 1}, {"x", 0}, {"y", 0}}},
         "parts.objects[0].appearing[0].entry: 10 is outside 0 to 9"},
        {"/parts/background/0/second_chip", {{"x", 0}, {"y", 0}},
         "parts.background[0].second_chip: unknown key for a road"},
        {"/layers/background/3", Json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         "layers.background[3]: 10 numbers, 11 expected"},
        {"/layers/objects/2/5", 70000, "layers.objects[2][5]: 70000 is outside 0 to 65535"},
        {"/layers/objects/2/5", -1, "layers.objects[2][5]: -1 is outside 0 to 65535"},
        {"/layers/objects/2/5", Json::array({1}), "layers.objects[2][5]: a whole number expected, not []"},
        {"/layers/objects/4", 5, "layers.objects[4]: an array [...] expected, not 5"},
        {"/layers/background", {{"rows", 11}}, "layers.background: an array [...] expected, not {\"rows\":11}"},
        {"/messages/10", "a😀", "messages.10: \"😀\" has no code page 932 form"},
        {"/messages/10", "a##b", "messages.10: \"##\" is a line break in the map data file; write the line break as \"\\n\""},
        {"/settings/world_name", "村#\n", "settings.world_name: a \"#\" just before a line break comes back after it from "
                                        "the map data file"},
        {"/system_messages/gold_too_little", "a\rb",
         "system_messages.gold_too_little: a carriage return not before \"\\n\" is dropped by the save"},
        {"/reserved_system_texts/3", "\r", "reserved_system_texts.3: a carriage return not before \"\\n\" is dropped by the save"},
        {"/messages/12", 12, "messages.12: a string expected, not 12"},
        {"/messages/5", "BLANK", "messages.5: entry 5 is a system message: give it as system_messages.link_confirmation"},
        {"/messages/5000", "x", "messages.5000: not an entry number (0 to 4999)"},
        {"/messages/012", "x", "messages.012: not an entry number (0 to 4999)"},
        {"/reserved_system_texts/1", "x",
         "reserved_system_texts.1: entry 1 is a system message: give it as system_messages.items_full"},
        {"/settings/world_name", longName, "settings.world_name: 100 bytes in code page 932 (line breaks as CR LF), 99 at most"},
        {"/settings/world_name", std::string(49, 'a') + "\n" + std::string(49, 'a'),
         "settings.world_name: 100 bytes in code page 932 (line breaks as CR LF), 99 at most"},
        {"/settings/reserved_header/11", 256, "settings.reserved_header[11]: 256 is outside 0 to 255"},
        {"/settings/life", 5, "settings.life: unknown key"},
        {"/system_messages/farewell", "bye", "system_messages.farewell: unknown system message"},
        {"/map_size", 1002, "map_size: 1002 is outside 11 to 1001"},
        {"/format_version", 2, "format_version: 2 is outside 1 to 1"},
        {"/colour", "red", "colour: unknown key"},
    };
    for (const auto& c : cases) {
        Json changed = base;
        // Each case copies the base first, so changes never pile up. The pointer assignment
        // replaces a member or adds it.
        changed[Json::json_pointer(c.pointer)] = c.value;
        EXPECT_EQ(importProblem(changed), c.problem) << c.pointer;
    }
    // Removing a whole member must name that member as missing.
    Json noLayers = base;
    noLayers.erase("layers");
    EXPECT_EQ(importProblem(noLayers), "layers: missing");
    Json shortLayer = base;
    // Erasing the first row leaves 10 rows where map_size 11 needs 11.
    shortLayer["layers"]["objects"].erase(0);
    EXPECT_EQ(importProblem(shortLayer), "layers.objects: 10 rows, 11 expected");
}

TEST(WorldImport, BrokenJsonSaysWhereItBreaks) {
    auto w = std::make_unique<World>();
    ImportOutcome outcome = importWorldJson("{\n  \"map_size\": 11,\n  \"layers\": [\n}", *w);
    EXPECT_FALSE(outcome.ok);
    // rfind with position 0 returns 0 only when the problem starts with the given prefix.
    EXPECT_EQ(outcome.problem.rfind("parse error at line 4, column 1", 0), 0u) << outcome.problem;
}

TEST(WorldExport, LayoutKeepsARowOrAnEntryOnOneLine) {
    auto w = smallWorld();
    // Row 3 of the object layer then has a 2 at index 4. It must be printed as one line of 11
    // numbers.
    w->objectLayer[3][4] = 2;
    // Appearing entry 0 uses slots 20 to 23. Part 2, x 9000 (shown "P"), y 9997 (shown "-3") and
    // layer 1 (shown "background") must all print on one line.
    w->objectParts[1][20] = 2;
    w->objectParts[1][21] = 9000;
    w->objectParts[1][22] = 9997;
    w->objectParts[1][23] = 1;
    const std::string json = exportWorldJson(*w);
    EXPECT_NE(json.find("\n      [0,0,0,0,2,0,0,0,0,0,0],\n"), std::string::npos);
    EXPECT_NE(json.find("\n          {\"entry\": 0, \"part\": 2, \"x\": \"P\", \"y\": \"-3\", \"layer\": \"background\"}\n"),
              std::string::npos);
    EXPECT_NE(json.find("\n    \"player_start\": {\"x\": 0, \"y\": 0},\n"), std::string::npos);
}

TEST(WorldImport, OmittedMembersAreEmptyAndTheWorldSavesAsTheEditorWould) {
    // What a script might write: the least a world needs, a part given by its kind's names.
    Json j = {{"map_size", 11},
              {"settings", {{"world_name", "テスト"}, {"player_start", {{"x", 3}}}}},
              {"messages", {{"10", "一行目\n二行目"}}},
              {"parts",
               {{"objects",
                 {{{"number", 4},
                   {"kind", "seller"},
                   {"message", 10},
                   {"fields", {{"life", -7}, {"move_attribute", "runs_away"}}},
                   {"appearing", {{{"entry", 2}, {"part", 9}, {"x", "+1"}, {"y", "P"}, {"layer", "background"}}}}}}}}},
              {"layers", {{"background", Json::array()}, {"objects", Json::array()}}}};
    // Both layers get 11 rows of 11 zeros, matching map_size 11.
    for (auto* layer : {&j["layers"]["background"], &j["layers"]["objects"]})
        for (int y = 0; y < 11; ++y) layer->push_back(Json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Indexing is [row][column] in both forms: JSON objects[2][3] lands in objectLayer[2][3].
    j["layers"]["objects"][2][3] = 4;

    auto w = std::make_unique<World>();
    ImportOutcome outcome = importWorldJson(j.dump(), *w);
    ASSERT_TRUE(outcome.ok) << outcome.problem;
    // Names are stored as code page 932 bytes.
    EXPECT_EQ(textOf(w->worldName), cp932::fromUtf8("テスト"));
    EXPECT_EQ(w->playerStart.x, 3);
    // The JSON newline is stored as CR LF.
    EXPECT_EQ(textOf(w->messages[10]), cp932::fromUtf8("一行目\r\n二行目"));
    const PartRecord& seller = w->objectParts[4];
    EXPECT_EQ(seller[0], 4);
    EXPECT_EQ(seller[3], parts::objectKind::kSeller);
    EXPECT_EQ(seller[5], 10);
    // A life of -7 is stored as 30000 minus -7, which is 30007.
    EXPECT_EQ(seller[10], 30007);
    EXPECT_EQ(seller[16], 2);
    // Entry 2 starts at slot 20 + 4 × 2 = 28. Its values are part 9, x "+1" stored as 10001, y "P"
    // stored as 9000, and layer background stored as 1.
    EXPECT_EQ((std::array{seller[28], seller[29], seller[30], seller[31]}), (std::array{9, 10001, 9000, 1}));
    EXPECT_EQ(w->objectLayer[2][3], 4);
}

}  // namespace
}  // namespace zeb::exchange
