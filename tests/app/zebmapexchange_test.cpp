// zebmap export and import: for every file the editor reads, importing its export writes the very
// bytes that convert writes; bad JSON is refused with its place and nothing is written.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>

#include "document/cp932.h"
#include "document/mapfile.h"
#include "document/pinscramble.h"
#include "parts/kinds.h"
#include "support/oldmapfile.h"
#include "support/tempfolder.h"
#include "support/zebmaprun.h"
#include "zebmapcommand.h"

namespace zeb {
namespace {

using test::CommandRun;
using test::zebmap;

// Adds "--pin <pin>" only for a non-empty pin, so unprotected maps run without the option.
std::vector<std::string> withPin(std::vector<std::string> args, const std::string& pin) {
    if (!pin.empty()) args.insert(args.end(), {"--pin", pin});
    return args;
}

// Converts a UTF-8 literal to code page 932 bytes, the form that World texts hold.
std::string cp(const char* utf8) { return cp932::fromUtf8(utf8); }

// Reads a whole file as a byte string, so exported JSON can be compared with standard output.
std::string readText(const std::string& path) {
    std::vector<unsigned char> bytes = test::readBytes(path);
    return {bytes.begin(), bytes.end()};
}

class ZebmapExchangeTest : public ::testing::Test {
protected:
    // Saves a world through the editor's own save as `name` in the test folder.
    std::string save(const char* name, const std::function<void(World&)>& fill) {
        QuietHost host;
        auto session = std::make_unique<MapSession>(host);
        session->folder = folder.path();
        setText(session->doc.mapFileName, name);
        fill(*session->doc.world);
        EXPECT_TRUE(saveMapFile(*session));
        return (folder / name).string();
    }

    test::TempFolder folder;
};

// Japanese and the characters where code page 932 and Shift-JIS part ways, in every kind of text.
void fillJapaneseWorld(World& w) {
    setText(w.worldName, cp("ゼブの村～∥①㈱＼ｾﾞﾌﾞ"));
    setText(w.mapPin, "2468");
    setText(w.gifImageName, cp("ﾁｯﾌﾟ①.gif"));
    setText(w.bmpImageName, cp("チップ＼.bmp"));
    w.playerStart = {9, 8};
    // 65535 is the largest 16-bit value. The position must pass through export and import
    // unchanged, whether or not it lies on the map.
    w.gameOver = {700, 65535};
    w.initialStatus = {100, 10, 10, 50};
    w.lifeLimit = 999;
    // The values are 3, 23, 43, …, one different value per index, so a reserved value that is
    // shifted or lost changes the compared bytes.
    for (int k = 0; k < kReservedHeaderValues; ++k) w.reservedHeader[k] = 20 * k + 3;
    // Each text holds a CR LF pair and the special characters, and ends with its own entry number
    // so two entries never match.
    for (int m : {0, 1, 4, 5, 6, 7, 8, 9, 10, 4999}) setText(w.messages[m], cp("メッセージ～\r\n∥①㈱＼ｱｲｳ ") + std::to_string(m));
    // A two-byte character is repeated until the text reaches at least 1507 bytes; the two ASCII
    // bytes are then added after it.
    std::string longest;
    while (longest.size() < 1507) longest += cp("字");
    setText(w.messages[11], longest + "ab");  // 1509 bytes, the most a message keeps
    for (int t = 0; t < kSystemTextEntries; ++t) setText(w.systemTexts[t], cp("システム～") + std::to_string(t));
    // An object jump gate: slot 0 holds its own number, slot 3 its kind, and slots 16, 17, 21 and
    // 22 hold large coordinate values that a round trip must keep as stored.
    PartRecord& gate = w.objectParts[3];
    gate[0] = 3;
    gate[3] = parts::objectKind::kJumpGate;
    gate[16] = 9995;
    gate[17] = 10100;
    gate[20] = 2;
    gate[21] = 9000;
    gate[22] = 10000;
    gate[23] = 1;
    gate[1] = 77;  // unused by every kind, kept all the same
    w.objectParts[0][12] = 5;  // part 0 is written whatever it holds
    w.backgroundParts[2][0] = 9;  // a record whose own number is not its place
    // One nonzero cell on each layer, so both layers' data shows up in the export.
    w.objectLayer[130][3] = 3;
    w.backgroundLayer[0][200] = 2;
}

// Every slot of every record, every cell and a text in every fifth entry: random 16-bit values,
// kinds drawn from all the codes, assigned or not.
void fillLargestWorld(World& w) {
    // A fixed seed makes the world, and so every compared file, the same on each run.
    std::mt19937 random(8);
    std::uniform_int_distribution<int> slotValue(0, 0xFFFF);
    // These extra codes are added to every object kind code, so slot 3 also gets codes from
    // outside the kind list.
    std::vector<int> kinds = {7, 12, 13, 3, 65535};
    for (const auto& k : parts::kinds(PartFamily::Object)) kinds.push_back(k.code);
    std::uniform_int_distribution<std::size_t> kind(0, kinds.size() - 1);
    for (PartTable* table : {&w.objectParts, &w.backgroundParts})
        for (PartRecord& r : *table) {
            for (auto& s : r) s = slotValue(random);
            // Slot 3 is overwritten after the random fill. Both tables draw from the same list,
            // which holds the object kind codes.
            r[3] = kinds[kind(random)];
        }
    for (Layer* layer : {&w.backgroundLayer, &w.objectLayer})
        for (auto& row : *layer)
            for (auto& cell : row) cell = static_cast<std::int16_t>(slotValue(random));
    // The table gives a 16-bit value for each UTF-16 unit. A value of 0x100 or more adds its high
    // byte first, and a zero value adds no byte, so a unit without a table value is skipped. The
    // loop ends once the text has at least 40 bytes.
    const std::uint16_t* fromUnit = cp932::fromUnitTable();
    std::uniform_int_distribution<int> unit(0x20, 0xFFFF);
    // Entries 0, 5, 10 and so on get text; the rest stay empty.
    for (int m = 0; m < kMessageEntries; m += 5) {
        std::string text;
        while (text.size() < 40) {
            std::uint16_t bytes = fromUnit[unit(random)];
            if (bytes >= 0x100) text += static_cast<char>(bytes >> 8);
            if (bytes != 0) text += static_cast<char>(bytes & 0xFF);
        }
        setText(w.messages[m], text);
    }
}

// Old versions, with what their reader converts: appearing parts widened (P marker, offsets), old
// jump gate coordinates, texts whose "##" are line breaks.
std::string writeOldFile(const test::TempFolder& folder, int version, const std::string& pin) {
    test::OldMapFile file(version, 3, 4);
    file.setSlot(true, 1, 0, 1);
    file.setSlot(true, 1, 3, parts::objectKind::kMessage);
    file.setSlot(true, 1, 5, 10);
    file.setSlot(true, 1, 20, 0x0105);
    file.setSlot(true, 1, 21, 0xA0FA);  // X the P marker, Y the offset 0
    file.setSlot(true, 2, 3, parts::objectKind::kJumpGate);
    file.setSlot(true, 2, 16, 150);     // old relative offset -10
    file.setSlot(true, 2, 17, 65535);   // beyond what the editor would type
    file.setSlot(true, 3, 0, 3);
    file.setSlot(true, 3, 39, 12);
    file.setSlot(false, 2, 0, 2);
    file.setSlot(false, 2, 3, parts::backgroundKind::kJumpGate);
    file.setSlot(false, 2, 16, 101);
    file.setSlot(false, 0, 1, 6);
    file.setCell(true, 50, 60, 1);
    // A background cell on the map's last index, at the edge of the map.
    file.setCell(false, file.mapSize - 1, 3, 250);
    // Eleven message entries. Entry 10 has "##" in the middle and a lone '#' at the end, which the
    // old reader's conversion has to handle.
    std::vector<std::string> messages(11);
    messages[3] = "old";
    messages[10] = cp("一行目##二行目#");
    std::string name = "v" + std::to_string(version) + ".dat";
    test::writeBytes(folder / name,
                     file.bytes(messages, cp("古い村"), version >= 29 ? scramblePin(pin) : pin, "a.bmp", "a.gif"));
    return (folder / name).string();
}

// A current file whose last text holds a lone carriage return and two number signs, which the
// editor's own save never writes.
std::string writeFileWithOddTexts(const test::TempFolder& folder) {
    QuietHost host;
    auto session = std::make_unique<MapSession>(host);
    session->folder = folder.path();
    setText(session->doc.mapFileName, "odd.dat");
    session->doc.world->objectParts[1][0] = 1;
    EXPECT_TRUE(saveMapFile(*session));
    // Starts from a minimal current file that the editor saved, then edits its final bytes by
    // hand.
    std::vector<unsigned char> bytes = test::readBytes(folder / "odd.dat");
    bytes.resize(bytes.size() - 2);  // system text 19 was empty: only its terminator
    // Each unit is ASCII, so it is written as one byte followed by a zero byte. Two zero bytes
    // then end the text again.
    for (char16_t unit : std::u16string(u"a\rb##c\n")) bytes.insert(bytes.end(), {static_cast<unsigned char>(unit), 0});
    bytes.insert(bytes.end(), {0, 0});
    test::writeBytes(folder / "odd.dat", bytes);
    return (folder / "odd.dat").string();
}

// For each world: export with its PIN, import the JSON without any --pin, convert the original,
// and require the same bytes. For worlds saved by the editor, exporting the imported file must
// also reproduce the JSON text exactly.
TEST_F(ZebmapExchangeTest, ImportOfTheExportWritesWhatConvertWrites) {
    struct Case {
        std::string name;
        std::string file;
        std::string pin;
        bool savedByTheEditor;  // then its export is also the export of what import wrote
    };
    const Case worlds[] = {
        {"sample world, every kind", std::string(ZEB_SOURCE_DIR) + "/mapdata/zebmap.dat", "", true},
        {"version 27", writeOldFile(folder, 27, ""), "", false},
        {"version 28 with a plain PIN", writeOldFile(folder, 28, "135"), "135", false},
        {"version 29 with a scrambled PIN", writeOldFile(folder, 29, "31"), "31", false},
        {"Japanese and code page 932 specials", save("japanese.dat", fillJapaneseWorld), "2468", true},
        {"lone CR and number signs", writeFileWithOddTexts(folder), "", false},
        {"largest map, every slot and cell", save("largest.dat", fillLargestWorld), "", true},
    };
    for (const Case& world : worlds) {
        SCOPED_TRACE(world.name);
        // The same three paths are reused, so each case overwrites the previous case's files.
        const std::string json = (folder / "world.json").string(), imported = (folder / "imported.dat").string(),
                          converted = (folder / "converted.dat").string();
        CommandRun exported = zebmap(withPin({"export", world.file, json}, world.pin));
        ASSERT_EQ(exported.status, 0) << exported.err;
        CommandRun import = zebmap({"import", json, imported});
        ASSERT_EQ(import.status, 0) << import.err;
        ASSERT_EQ(zebmap(withPin({"convert", world.file, converted}, world.pin)).status, 0);
        EXPECT_TRUE(test::readBytes(imported) == test::readBytes(converted));

        if (world.savedByTheEditor) {
            // "-" sends the export to standard output, which is compared with the first export's
            // file.
            CommandRun again = zebmap(withPin({"export", imported, "-"}, world.pin));
            ASSERT_EQ(again.status, 0) << again.err;
            EXPECT_TRUE(again.out == readText(json))
                << "the same world exports as the same text";
        }
    }
}

TEST_F(ZebmapExchangeTest, ExportOfAProtectedMapNeedsItsPin) {
    std::string map = save("locked.dat", fillJapaneseWorld);
    std::string json = (folder / "locked.json").string();
    // Both a missing PIN and a wrong PIN give status 3, and no JSON file is written.
    for (const auto& pin : {std::string(), std::string("1111")}) {
        CommandRun run = zebmap(withPin({"export", map, json}, pin));
        EXPECT_EQ(run.status, 3);
        EXPECT_FALSE(std::filesystem::exists(json));
    }
}

TEST_F(ZebmapExchangeTest, ImportProblemsNameTheFileAndThePlaceAndWriteNothing) {
    std::string json = (folder / "world.json").string();
    ASSERT_EQ(zebmap({"export", std::string(ZEB_SOURCE_DIR) + "/mapdata/zebmap.dat", json}).status, 0);
    const std::string good = readText(json);
    // Replaces the first occurrence of `from`. `from` must occur in the export, or
    // std::string::replace throws because find returned npos.
    auto changed = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // A comma right after the opening brace breaks the JSON syntax. brokenLine counts the newlines
    // before it plus one, giving the 1-based line the parser must report; the column is not
    // checked.
    const std::string broken = changed("\"messages\": {", "\"messages\": {,");
    const auto brokenLine = std::count(broken.begin(), broken.begin() + static_cast<long>(broken.find("{,")), '\n') + 1;
    struct Case {
        std::string text;
        std::string problem;
    } cases[] = {
        {changed("\"kind\": \"monster\"", "\"kind\": \"dragon\""), "parts.objects[10].kind: unknown kind \"dragon\""},
        {changed("\"world_name\": \"ゼブの小さな村\"", "\"world_name\": \"ゼブの村😀\""),
         "settings.world_name: \"😀\" has no code page 932 form"},
        {changed("\"map_size\": 101", "\"map_size\": 100"), "layers.background: 101 rows, 100 expected"},
        // Texts a save would change: import writes none of them.
        {changed("\"world_name\": \"ゼブの小さな村\"", "\"world_name\": \"ゼブの##村\""),
         "settings.world_name: \"##\" is a line break in the map data file; write the line break as \"\\n\""},
        {changed("\"world_name\": \"ゼブの小さな村\"", "\"world_name\": \"ゼブの\\r村\""),
         "settings.world_name: a carriage return not before \"\\n\" is dropped by the save"},
        {changed("\"world_name\": \"ゼブの小さな村\"", "\"world_name\": \"ゼブの#\\n村\""),
         "settings.world_name: a \"#\" just before a line break comes back after it from the map data file"},
        {broken, "parse error at line " + std::to_string(brokenLine) + ", column"},
    };
    for (const auto& c : cases) {
        test::writeBytes(folder / "bad.json", std::vector<unsigned char>(c.text.begin(), c.text.end()));
        // out.dat is filled with "old" first, so each refused import can be seen to leave an
        // existing output untouched.
        test::writeBytes(folder / "out.dat", {'o', 'l', 'd'});
        CommandRun run = zebmap({"import", (folder / "bad.json").string(), (folder / "out.dat").string()});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.rfind("zebmap: " + (folder / "bad.json").string() + ": " + c.problem, 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(test::readBytes(folder / "out.dat"), (std::vector<unsigned char>{'o', 'l', 'd'}));
    }
    // Only world.json, bad.json and out.dat remain, so a refused import leaves no temporary file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3) << "no temporary file left";
}

TEST_F(ZebmapExchangeTest, WhatImportWritesASaveKeepsAndExportGivesBack) {
    std::string json = (folder / "world.json").string();
    ASSERT_EQ(zebmap({"export", std::string(ZEB_SOURCE_DIR) + "/mapdata/zebmap.dat", json}).status, 0);
    std::string text = readText(json);
    const std::string name = "\"world_name\": \"ゼブの小さな村\"";
    // A world name with '#' in several places, including just before and after a "\n". Unlike the
    // refused cases above, this one must survive import, a further save and export unchanged.
    text.replace(text.find(name), name.size(), "\"world_name\": \"#村#1\\n#2 # #\"");
    test::writeBytes(folder / "numbers.json", std::vector<unsigned char>(text.begin(), text.end()));
    const std::string imported = (folder / "imported.dat").string(), saved = (folder / "saved.dat").string();
    CommandRun run = zebmap({"import", (folder / "numbers.json").string(), imported});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(zebmap({"convert", imported, saved}).status, 0);
    EXPECT_TRUE(test::readBytes(saved) == test::readBytes(imported)) << "a save changes nothing import wrote";
    CommandRun again = zebmap({"export", saved, "-"});
    EXPECT_TRUE(again.out == text) << "export gives back what was imported";
}

// An 11×11 map of zero cells, but every message entry from 10 up holds 1509 bytes. Import must
// refuse it with status 2, name the byte limit, and write no output.
TEST_F(ZebmapExchangeTest, ImportRefusesAWorldTooLargeForTheFile) {
    std::string text = "{\"map_size\": 11, \"messages\": {";
    for (int m = 10; m < kMessageEntries; ++m)
        text += (m > 10 ? ",\"" : "\"") + std::to_string(m) + "\": \"" + std::string(1509, 'x') + "\"";
    text += "}, \"layers\": {\"background\": [";
    std::string row = "[0,0,0,0,0,0,0,0,0,0,0]";
    for (int y = 0; y < 11; ++y) text += (y ? "," : "") + row;
    text += "], \"objects\": [";
    for (int y = 0; y < 11; ++y) text += (y ? "," : "") + row;
    text += "]}}";
    test::writeBytes(folder / "large.json", std::vector<unsigned char>(text.begin(), text.end()));
    CommandRun run = zebmap({"import", (folder / "large.json").string(), (folder / "out.dat").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("6,144,000 bytes"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "out.dat"));
}

// Help for export and import exits 0 and names the command. A missing second path is a usage error
// with status 1. A missing JSON input gives status 2 and no output file.
TEST_F(ZebmapExchangeTest, UsageAndHelp) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"export", "--help"}, {"import", "--help"}}) {
        CommandRun run = zebmap(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.out.find(args[0]), std::string::npos);
    }
    for (const auto& args : std::vector<std::vector<std::string>>{{"export", "a.dat"}, {"import", "a.json"}}) {
        CommandRun run = zebmap(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("usage: zebmap"), std::string::npos);
    }
    CommandRun missing = zebmap({"import", (folder / "missing.json").string(), (folder / "out.dat").string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_FALSE(std::filesystem::exists(folder / "out.dat"));
}

}  // namespace
}  // namespace zeb
