// The map data file: the version-31 writer and the reader of every version.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "document/filetext.h"
#include "document/mapcodec.h"
#include "document/pinscramble.h"
#include "document/runlength.h"
#include "support/oldmapfile.h"

namespace zeb {
namespace {

// Fixture around one codec: `world` is reset to empty before each test, and `file` holds the last
// written bytes for expandedImage.
class MapCodecTest : public ::testing::Test {
protected:
    MapCodecTest() : world(std::make_unique<World>()) { world->reset(); }

    // Writes `world`, then reads the bytes back; the result is the codec's scratch world.
    const World& writeAndRead() {
        // write returns the length on success; the bytes stay in the codec's fileBuffer.
        auto length = codec.write(*world);
        EXPECT_TRUE(length);
        file.assign(codec.fileBuffer().begin(), codec.fileBuffer().begin() + static_cast<long>(*length));
        // read parses the buffer's first `length` bytes into the codec's scratch world. The
        // old-file test shows that texts a file lacks come from the `world` passed in.
        outcome = codec.read(*length, *world);
        EXPECT_TRUE(outcome.ok) << outcome.problem;
        return *codec.scratch();
    }

    ReadOutcome readBytes(const std::vector<unsigned char>& bytes) {
        std::copy(bytes.begin(), bytes.end(), codec.fileBuffer().begin());
        return codec.read(bytes.size(), *world);
    }

    // Expands the run-length block of `file` into the image of header and layers, and records in
    // textStart where the text block begins in the file.
    std::vector<unsigned char> expandedImage() {
        std::vector<unsigned char> image(kCodecBufferBytes);
        auto runs = decodeRuns(file, image);
        EXPECT_TRUE(runs);
        image.resize(runs->imageLength);
        textStart = runs->textStart;
        return image;
    }

    // Header fields are little-endian 16-bit values: bytes 0x65, 0x00 give 101.
    static int at16(const std::vector<unsigned char>& image, std::size_t offset) {
        return image[offset] | image[offset + 1] << 8;
    }

    MapCodec codec;
    std::unique_ptr<World> world;
    std::vector<unsigned char> file;
    ReadOutcome outcome;
    std::size_t textStart = 0;
};

TEST_F(MapCodecTest, EmptyWorldIsWrittenAsTheSmallestMap) {
    const World& back = writeAndRead();
    EXPECT_EQ(world->mapSize, 101);
    EXPECT_EQ(world->messageCount, 1);
    auto image = expandedImage();
    // The offsets as these tests use them: 2 holds the version, 34 and 36 the background and
    // object record counts, 46 the map size and 48 the message count.
    EXPECT_EQ(image[2], 31);
    EXPECT_EQ(at16(image, 34), 1);
    EXPECT_EQ(at16(image, 36), 1);
    EXPECT_EQ(at16(image, 46), 101);
    EXPECT_EQ(at16(image, 48), 1);
    // PIN, one message, world name, reserved, BMP, GIF and 20 system texts: 26 empty texts.
    EXPECT_EQ(file.size() - textStart, 26u * 2);
    EXPECT_EQ(back.mapSize, 101);
    EXPECT_EQ(outcome.version, 31);
}

// The cases match a map size that grows in steps of 50 from 101 until it passes the highest used
// index: 120 gives 151, 150 gives 151, 151 gives 201 and 1000 gives 1001.
TEST_F(MapCodecTest, MapSizeFollowsTheHighestUsedIndex) {
    struct Case {
        int row, column, mapSize;
    } cases[] = {{120, 30, 151}, {30, 100, 101}, {100, 0, 101}, {150, 0, 151}, {0, 151, 201}, {1000, 1000, 1001}};
    for (const auto& c : cases) {
        // Clearing between cases keeps an earlier cell from raising the size.
        world->clearLayers();
        world->objectLayer[c.row][c.column] = 3;
        const World& back = writeAndRead();
        EXPECT_EQ(world->mapSize, c.mapSize) << c.row << "," << c.column;
        EXPECT_EQ(back.objectLayer[c.row][c.column], 3);
    }
}

TEST_F(MapCodecTest, RecordsAfterTheLastInUseAreNotWritten) {
    world->backgroundParts[5][0] = 5;
    world->backgroundParts[3][7] = 40;  // not in use, but below the last in use: written in full
    world->backgroundParts[9][7] = 80;  // not in use and after it: dropped
    const World& back = writeAndRead();
    // The record count is the last record in use plus one: record 5 gives 6 records, numbered 0 to
    // 5. With no object record in use, 1 record is still written.
    EXPECT_EQ(outcome.backgroundRecords, 6);
    EXPECT_EQ(outcome.objectRecords, 1);
    EXPECT_EQ(back.backgroundParts[3][7], 40);
    EXPECT_EQ(back.backgroundParts[9][7], 0);
}

TEST_F(MapCodecTest, EverythingTheFileHoldsComesBack) {
    world->backgroundLayer[0][0] = 12;
    world->objectLayer[7][9] = 3999;
    // A non-zero slot 0 puts record 3 in use, so its slots are written.
    world->objectParts[3][0] = 3;
    world->objectParts[3][59] = 65535;
    world->objectParts[3][19] = -1;       // beyond 16 bits: comes back as its low 16 bits
    world->objectParts[3][18] = 70000;
    world->reservedHeader[11] = 300;      // beyond a byte: comes back as its low byte
    world->initialStatus = {100, 20, 30, 40};
    world->lifeLimit = 9999;
    world->playerStart = {5, 6};
    world->gameOver = {7, 8};
    // Texts are stored as raw bytes and come back byte for byte, CR LF included.
    setText(world->messages[10], "\x82\xA0\r\nb");
    setText(world->messages[4998], "last");
    setText(world->worldName, "\x83\x5B\x83\x75");
    setText(world->bmpImageName, "zeb.bmp");
    setText(world->gifImageName, "zeb.gif");
    setText(world->systemTexts[19], "sys");
    setText(world->mapPin, "4321");
    const World& back = writeAndRead();
    EXPECT_EQ(back.backgroundLayer[0][0], 12);
    EXPECT_EQ(back.objectLayer[7][9], 3999);
    EXPECT_EQ(back.objectParts[3][59], 65535);
    EXPECT_EQ(back.objectParts[3][19], 65535);
    EXPECT_EQ(back.objectParts[3][18], 70000 & 0xFFFF);
    EXPECT_EQ(back.reservedHeader[11], 300 & 0xFF);
    EXPECT_EQ(back.initialStatus.gold, 40);
    EXPECT_EQ(back.lifeLimit, 9999);
    EXPECT_EQ(back.gameOver.y, 8);
    // messages[4998] is the last non-empty message, so the count is 4999.
    EXPECT_EQ(back.messageCount, 4999);
    EXPECT_EQ(textOf(back.messages[10]), "\x82\xA0\r\nb");
    EXPECT_EQ(textOf(back.messages[4998]), "last");
    EXPECT_EQ(textOf(back.worldName), "\x83\x5B\x83\x75");
    EXPECT_EQ(textOf(back.gifImageName), "zeb.gif");
    EXPECT_EQ(textOf(back.systemTexts[19]), "sys");
    EXPECT_EQ(textOf(back.mapPin), "4321");
    // The file itself holds the scrambled value, first in the text block.
    expandedImage();
    // The PIN is the first text in the block and is stored as scramblePin's output, not as the
    // plain digits.
    std::vector<char> stored(100);
    TextReader r{file, textStart};
    ASSERT_TRUE(readFileText(r, stored));
    EXPECT_EQ(std::string(stored.data()), scramblePin("4321"));
}

TEST_F(MapCodecTest, ChecksumCoversTheWholeImage) {
    world->objectLayer[3][3] = 200;
    writeAndRead();
    auto image = expandedImage();
    std::uint32_t sum = 0;
    // Each byte from offset 2 on counts as a signed value times i % 8 + 1, so the byte at index 2
    // weighs 3 and the byte at 9 weighs 2. The low 16 bits of the sum are stored at offset 0.
    for (std::size_t i = 2; i < image.size(); ++i) sum += static_cast<signed char>(image[i]) * static_cast<int>(i % 8 + 1);
    EXPECT_EQ(at16(image, 0), static_cast<int>(sum & 0xFFFF));
}

TEST_F(MapCodecTest, FileThatWouldReachTheLimitIsRefused) {
    std::string text(1499, 'x');
    for (int m = 1; m < 2100; ++m) setText(world->messages[m], text);  // about 6.3 MB of UTF-16
    // Row 500 sets the map size to 501.
    world->objectLayer[500][0] = 1;
    // write gives no length, yet the world's map size and message count are updated all the same.
    EXPECT_FALSE(codec.write(*world));
    EXPECT_EQ(world->mapSize, 501) << "the map size is recomputed all the same";
    EXPECT_EQ(world->messageCount, 2100);
}

TEST_F(MapCodecTest, OldFilesAreWidenedToTheCurrentForm) {
    for (int version : {28, 29}) {
        test::OldMapFile old(version, 2, 3);
        old.setCell(false, 100, 100, 7);
        old.setCell(true, 4, 2, 250);
        old.setSlot(true, 2, 0, 2);
        old.setSlot(true, 2, 3, 18);       // jump gate
        old.setSlot(true, 2, 16, 150);     // relative +(-10) as 160 + d
        old.setSlot(true, 2, 17, 100);
        old.setSlot(true, 2, 20, 0x0105);  // part 5, layer flag 1
        old.setSlot(true, 2, 21, 0xA0FA);  // X = P marker, Y = 160 (relative 0)
        old.setSlot(false, 1, 16, 150);    // not a jump gate: left alone
        // Version 29 stores the PIN scrambled and version 28 stores it plain; both must read back
        // as 2468.
        std::string pin = version == 29 ? scramblePin("2468") : "2468";
        std::vector<std::string> messages(400);
        messages[399] = "old";
        // Files of these versions hold no system texts, so the read keeps this one from the world
        // passed in.
        setText(world->systemTexts[2], "kept");
        ReadOutcome read = readBytes(old.bytes(messages, "name", pin, "a.bmp", "a.gif"));
        ASSERT_TRUE(read.ok) << read.problem;
        const World& w = *codec.scratch();
        EXPECT_EQ(read.version, version);
        EXPECT_EQ(w.mapSize, 101);
        EXPECT_EQ(w.messageCount, 400);
        EXPECT_EQ(w.backgroundLayer[100][100], 7);
        EXPECT_EQ(w.objectLayer[2][4], 250);
        const PartRecord& gate = w.objectParts[2];
        // 150 stood for 160 + (-10) in the old form and reads back as 10000 + (-10) = 9990.
        EXPECT_EQ(gate[16], 9990);
        EXPECT_EQ(gate[17], 100);
        // Old slot 20 splits into part 5 in slot 20 and layer flag 1 in slot 23. Y with relative 0
        // becomes 10000 by the same rule as slot 16.
        EXPECT_EQ((std::array{gate[20], gate[21], gate[22], gate[23]}), (std::array{5, 9000, 10000, 1}));
        EXPECT_EQ(w.backgroundParts[1][16], 150);
        EXPECT_EQ(textOf(w.messages[399]), "old");
        EXPECT_EQ(textOf(w.mapPin), "2468") << version;
        EXPECT_EQ(textOf(w.gifImageName), "a.gif");
        EXPECT_EQ(textOf(w.systemTexts[2]), "kept") << "files of these versions hold no system texts";
    }
}

TEST_F(MapCodecTest, VersionsBefore28HaveSmallMaps) {
    for (int version : {27, 0x80}) {  // 0x80 reads as a negative version
        test::OldMapFile old(version, 1, 1);
        old.setCell(true, 70, 70, 9);
        ReadOutcome read = readBytes(old.bytes({}, "", "77", "", ""));
        ASSERT_TRUE(read.ok) << read.problem;
        // Before version 28 the size follows the cell: 70 gives 71, not the 101 that current files
        // start at.
        EXPECT_EQ(codec.scratch()->mapSize, 71);
        EXPECT_EQ(codec.scratch()->objectLayer[70][70], 9);
        EXPECT_EQ(textOf(codec.scratch()->mapPin), "77") << "a plain PIN before version 29";
    }
}

// The scratch world is cleared only as far as its old content and the new file reach; whatever the
// order of files, each read must leave exactly what a fresh codec reads from the same bytes.
TEST_F(MapCodecTest, ScratchWorldKeepsNothingOfEarlierFilesOrWorlds) {
    // Each file is written with its own codec, so its bytes never depend on the codec under test.
    auto fileOf = [](auto fill) {
        auto w = std::make_unique<World>();
        w->reset();
        fill(*w);
        MapCodec writer;
        auto length = writer.write(*w);
        EXPECT_TRUE(length);
        auto bytes = writer.fileBytes(*length);
        return std::vector<unsigned char>(bytes.begin(), bytes.end());
    };
    // Every cell, every slot of every record and every seventh message is filled, so anything a
    // later, smaller read failed to clear would show.
    auto largest = fileOf([](World& w) {
        for (int y = 0; y < kMaxMapSize; ++y)
            for (int x = 0; x < kMaxMapSize; ++x) {
                w.backgroundLayer[y][x] = static_cast<std::int16_t>(1 + (x + y) % 3999);
                w.objectLayer[y][x] = static_cast<std::int16_t>(x % 7);
            }
        for (int r = 0; r < kMaxParts; ++r)
            for (int s = 0; s < kSlotCount; ++s) w.backgroundParts[r][s] = w.objectParts[r][s] = r + s + 1;
        for (int m = 1; m < kMessageEntries; m += 7) setText(w.messages[m], "message");
    });
    auto small = fileOf([](World& w) {
        w.objectLayer[30][100] = 5;
        w.objectParts[2][0] = 2;
        setText(w.messages[12], "twelve");
    });
    auto medium = fileOf([](World& w) {
        w.backgroundLayer[450][3] = 9;
        w.backgroundParts[700][0] = 700;
    });
    test::OldMapFile oldFile(28, 2, 2);
    oldFile.setCell(true, 100, 0, 4);
    oldFile.setSlot(false, 1, 39, 77);
    auto old = oldFile.bytes({"zero", "one"}, "old", "", "", "");
    // Cutting the last 5 bytes makes a file that must be refused without spoiling the reads that
    // follow.
    auto cutShort = std::vector<unsigned char>(largest.begin(), largest.end() - 5);

    // Compares both layers and both part tables in full, and then every message, against what a
    // fresh codec reads from the same bytes.
    auto expectReadAsFresh = [&](const std::vector<unsigned char>& bytes, const char* step) {
        ASSERT_TRUE(readBytes(bytes).ok) << step;
        MapCodec fresh;
        std::copy(bytes.begin(), bytes.end(), fresh.fileBuffer().begin());
        ASSERT_TRUE(fresh.read(bytes.size(), *world).ok) << step;
        const World& got = *codec.scratch();
        const World& want = *fresh.scratch();
        EXPECT_EQ(got.mapSize, want.mapSize) << step;
        EXPECT_EQ(got.messageCount, want.messageCount) << step;
        EXPECT_EQ(std::memcmp(&got.backgroundLayer, &want.backgroundLayer, sizeof(Layer)), 0) << step;
        EXPECT_EQ(std::memcmp(&got.objectLayer, &want.objectLayer, sizeof(Layer)), 0) << step;
        EXPECT_EQ(std::memcmp(&got.backgroundParts, &want.backgroundParts, sizeof(PartTable)), 0) << step;
        EXPECT_EQ(std::memcmp(&got.objectParts, &want.objectParts, sizeof(PartTable)), 0) << step;
        for (int m = 0; m < kMessageEntries; ++m)
            ASSERT_EQ(textOf(got.messages[m]), textOf(want.messages[m])) << step << ", message " << m;
    };
    expectReadAsFresh(largest, "the largest map first");
    expectReadAsFresh(small, "then a small one");
    expectReadAsFresh(largest, "the largest again");
    EXPECT_FALSE(readBytes(cutShort).ok);
    expectReadAsFresh(old, "an old file after a refused one");
    expectReadAsFresh(medium, "a medium map with a record far down");

    // A world edited anywhere, as the document's is, comes back in and must not show through.
    auto edited = std::make_unique<World>();
    edited->reset();
    edited->backgroundLayer[1000][1000] = 1;
    edited->objectLayer[0][1000] = 2;
    edited->objectParts[3999][59] = 3;
    setText(edited->messages[4999], "last");
    // The codec takes the edited world as its scratch.
    codec.exchangeScratch(edited);
    // The small map does not reach 1000,1000, record 3999 or message 4999, so the read itself must
    // clear them.
    expectReadAsFresh(small, "a small map after an edited world came in");
}

TEST_F(MapCodecTest, FilesBreakingTheLimitsAreRefused) {
    // One object record in use makes the file hold 2 object records, so the header value 3 claims
    // more than the image holds.
    world->objectParts[1][0] = 1;
    auto length = codec.write(*world);
    std::vector<unsigned char> good(codec.fileBuffer().begin(), codec.fileBuffer().begin() + static_cast<long>(*length));
    file = good;
    auto image = expandedImage();
    // Patches one 16-bit header field in the expanded image, encodes it again and appends the
    // original text block, so only that field differs from the good file.
    auto withHeader = [&](std::size_t offset, int value) {
        auto changed = image;
        changed[offset] = static_cast<unsigned char>(value & 0xFF);
        changed[offset + 1] = static_cast<unsigned char>(value >> 8);
        std::vector<unsigned char> bytes(changed.size() * 2 + 3);
        bytes.resize(*encodeRuns(changed, bytes));
        bytes.insert(bytes.end(), good.begin() + static_cast<long>(textStart), good.end());
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"map size 1002", withHeader(46, 1002)},
        {"map size 0", withHeader(46, 0)},
        {"4001 background records", withHeader(34, 4001)},
        {"4001 object records", withHeader(36, 4001)},
        {"5001 messages", withHeader(48, 5001)},
        {"more records than the image holds", withHeader(36, 3)},
        {"ends before its texts", std::vector<unsigned char>(good.begin(), good.end() - 3)},
        {"ends inside the compressed block", std::vector<unsigned char>(good.begin(), good.begin() + 40)},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        ReadOutcome read = readBytes(c.bytes);
        // Each refused read must also give a non-empty reason.
        EXPECT_FALSE(read.ok) << c.name;
        EXPECT_FALSE(read.problem.empty()) << c.name;
    }
    // The unchanged file still reads after all the refusals, so each refusal came from its own
    // bytes and the codec stays usable.
    EXPECT_TRUE(readBytes(good).ok);
}

}  // namespace
}  // namespace zeb
