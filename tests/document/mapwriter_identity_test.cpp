// The bytes the writer gives for a table of worlds, from the empty one to the largest the file holds,
// pinned by their digests: any change to the run-length coding, the checksum, the texts or the image
// layout that alters a single byte of a written file shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "document/cp932.h"
#include "document/mapcodec.h"

namespace zeb {
namespace {

std::uint64_t digest(std::span<const unsigned char> bytes) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

struct WorldCase {
    const char* name;
    void (*fill)(World&);
    std::size_t length;
    std::uint64_t digest;
};

void largest(World& w) {
    for (int y = 0; y < kMaxMapSize; ++y)
        for (int x = 0; x < kMaxMapSize; ++x) {
            w.backgroundLayer[y][x] = static_cast<std::int16_t>((x / 8 + y) % 4000);
            if ((x + y) % 5 == 0) w.objectLayer[y][x] = static_cast<std::int16_t>((x * 7 + y) % 4000);
        }
    for (PartTable* table : {&w.backgroundParts, &w.objectParts})
        for (int n = 0; n < kMaxParts; ++n)
            for (int s = 0; s < kSlotCount; ++s) (*table)[n][s] = s == 0 ? n : (n * 31 + s * 7) % 60000;
    std::string text;
    while (text.size() < 1400) text += cp932::fromUtf8("ゼブの村へようこそ。Welcome to the village! ");
    text = std::string(cp932::cutToBytes(text, 1498));
    for (int m = 10; m < 1000; ++m) setText(w.messages[m], text);
}

const WorldCase kWorlds[] = {
    {"empty", [](World&) {}, 553, 0x1f73f0d6e7a5da29ull},
    {"largest", largest, 6107686, 0x942c44033836221bull},
    {"runs of every length and lone bytes at the ends", [](World& w) {
         for (int x = 0; x < 600; ++x) w.backgroundLayer[0][x] = static_cast<std::int16_t>(x < 300 ? 0x0101 : x / 7);
         for (int y = 0; y < 1001; ++y) w.objectLayer[y][1000 - y] = static_cast<std::int16_t>(y % 3 == 0 ? 0x0100 : y);
         w.objectParts[3999][59] = 0x7F;
     }, 49702, 0x225d6a87d066083dull},
    {"texts of every kind", [](World& w) {
         w.backgroundLayer[120][30] = 1;
         setText(w.messages[10], cp932::fromUtf8("～∥①㈱＼ and a##b\r\nline\rcr"));
         setText(w.messages[11], std::string(1509, 'a'));
         setText(w.messages[12], "\x82\xa0\x81");  // a lead byte without its second half
         setText(w.systemTexts[19], cp932::fromUtf8("最後"));
         setText(w.mapPin, "123456");
         setText(w.worldName, "\xa6\xdd");  // half-width katakana
     }, 4257, 0xd5a4b50f40c00d96ull},
    {"dense records and a checkerboard", [](World& w) {
         for (int y = 0; y < 301; ++y)
             for (int x = 0; x < 301; ++x) w.objectLayer[y][x] = static_cast<std::int16_t>(((x ^ y) & 1) * 0x80FF);
         for (int n = 0; n < 777; ++n)
             for (int s = 0; s < kSlotCount; ++s) w.backgroundParts[n][s] = -n * s;
         w.reservedHeader = {1, 2, 300, 255, 0, 9, 8, 7, 6, 5, 4, 3};
         w.initialStatus = {-1, 65536, 70000, 12};
     }, 228722, 0xb5b9eae8aa26c67full},
};

TEST(MapWriter, WritesTheSameBytesForEveryWorldAsBefore) {
    MapCodec codec;
    for (const WorldCase& c : kWorlds) {
        auto w = std::make_unique<World>();
        w->reset();
        c.fill(*w);
        auto length = codec.write(*w);
        ASSERT_TRUE(length) << c.name;
        EXPECT_EQ(*length, c.length) << c.name;
        EXPECT_EQ(digest(codec.fileBytes(*length)), c.digest) << c.name;
    }
}

}  // namespace
}  // namespace zeb
