// Run-length coding of the compressed block.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "document/runlength.h"

namespace zeb {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes run(unsigned char b, std::size_t n) { return Bytes(n, b); }
// Joins two byte vectors, so expected outputs can be built as run(...) + Bytes{...}.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct EncodeCase {
    const char* name;
    Bytes image;
    // The test appends the three-zero terminator itself.
    Bytes encoded;  // without the terminator
};

// A run is written as the byte twice and then the count of repeats after the first, at most 255.
// So 5,5,5 becomes 5,5,2, and one pair covers up to 256 bytes: 300 nines become 256 (9,9,255) and
// 44 (9,9,43).
TEST(RunLength, EncodesRunsAsThePlayerExpects) {
    const EncodeCase cases[] = {
        {"worked example", {5, 5, 5, 7, 0, 0}, {5, 5, 2, 7, 0, 0, 2}},
        {"run of 256 is one pair", run(9, 256), {9, 9, 255}},
        {"run of 257 is a pair and the byte", run(9, 257), {9, 9, 255, 9}},
        {"run of 300 is pairs of 255 and 43", run(9, 300), {9, 9, 255, 9, 9, 43}},
        {"two equal bytes are a pair", {4, 4, 6}, {4, 4, 1, 6}},
        {"a lone zero at the end pairs with the zero beyond", {7, 0}, {7, 0, 0, 1}},
        {"255 zeros at the end", run(0, 255), {0, 0, 255}},
        {"single bytes stay single", {1, 2, 3}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        // Twice the image plus room for the terminator. A two-byte run grows to three bytes, so
        // the output never needs more than this.
        Bytes out(c.image.size() * 2 + 8);
        auto n = encodeRuns(c.image, out);
        ASSERT_TRUE(n) << c.name;
        out.resize(*n);
        EXPECT_EQ(out, (c.encoded + Bytes{0, 0, 0})) << c.name;

        // The two spare bytes take the extra zero a trailing zero run pairs with, which is why
        // imageLength may exceed the image size.
        Bytes image(c.image.size() + 2);
        auto decoded = decodeRuns(out, image);
        ASSERT_TRUE(decoded) << c.name;
        // The text block starts right after the terminator, so textStart equals the whole encoded
        // length.
        EXPECT_EQ(decoded->textStart, out.size()) << c.name;
        ASSERT_GE(decoded->imageLength, c.image.size()) << c.name;
        image.resize(c.image.size());
        EXPECT_EQ(image, c.image) << c.name;
    }
}

// The rule as the player's format states it, one byte at a time.
Bytes encodeByteByByte(const Bytes& image) {
    Bytes out;
    std::size_t k = 0;
    for (std::size_t i = 0; i < image.size(); ++i) {
        unsigned char b = image[i], c = i + 1 < image.size() ? image[i + 1] : 0;
        if (c == b) {
            if (++k == 255 || i == image.size() - 1) {
                out.insert(out.end(), {b, b, static_cast<unsigned char>(k)});
                k = 0;
                ++i;
            }
        } else {
            if (k == 0) out.push_back(b);
            else out.insert(out.end(), {b, b, static_cast<unsigned char>(k)});
            k = 0;
        }
    }
    out.insert(out.end(), {0, 0, 0});
    return out;
}

TEST(RunLength, EncoderMatchesTheByteByByteRuleOnMixedImages) {
    std::uint32_t seed = 12345;
    // A linear congruential step; the comma operator stores the new seed and yields bits 16 to 30
    // of it.
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (int round = 0; round < 200; ++round) {
        Bytes image;
        std::size_t length = next() % 2000;
        while (image.size() < length) {
            // Values 0 to 6 in runs of up to 599 bytes, mixed with single bytes, so runs often
            // pass 256 and zeros often fall at the end.
            unsigned char b = static_cast<unsigned char>(next() % 4 == 0 ? 0 : next() % 7);
            image.insert(image.end(), next() % 3 == 0 ? next() % 600 : 1, b);
        }
        Bytes out(image.size() * 2 + 8);
        auto n = encodeRuns(image, out);
        ASSERT_TRUE(n);
        out.resize(*n);
        ASSERT_EQ(out, encodeByteByByte(image)) << "round " << round;
        // One spare byte takes the extra zero of a trailing zero run.
        Bytes back(image.size() + 1);
        auto decoded = decodeRuns(out, back);
        ASSERT_TRUE(decoded);
        back.resize(image.size());
        ASSERT_EQ(back, image) << "round " << round;
    }
}

// An image kept in pieces, cut anywhere (around runs, inside them, into empty or tiny pieces),
// encodes to the bytes of the whole; decoding into pieces cut anywhere gives the whole image back,
// and fails where one buffer as large would.
TEST(RunLength, ImageInPiecesCodesAsTheWhole) {
    std::uint32_t seed = 777;
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    // Cut points always include 0 and the full length, plus up to five more. About a third of the
    // extra cuts fall in 0 to 3, which gives empty and tiny pieces. Clamping after sorting keeps
    // the order, since min never reorders.
    auto cutsOf = [&](std::size_t length) {
        std::vector<std::size_t> cuts{0, length};
        for (std::uint32_t c = next() % 6; c > 0; --c) cuts.push_back(next() % 3 == 0 ? next() % 4 : next() % (length + 1));
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t& cut : cuts) cut = std::min(cut, length);
        return cuts;
    };
    for (int round = 0; round < 300; ++round) {
        Bytes image;
        std::size_t length = next() % 3 == 0 ? next() % 200 : next() % 4000;
        while (image.size() < length) {
            unsigned char b = static_cast<unsigned char>(next() % 4 == 0 ? 0 : next() % 7);
            image.insert(image.end(), next() % 3 == 0 ? next() % 600 : 1, b);
        }
        Bytes whole(image.size() * 2 + 8);
        // Encoding the unbroken image gives the reference bytes the pieces must reproduce.
        whole.resize(*encodeRuns(image, whole));

        std::vector<std::span<const unsigned char>> pieces;
        auto cuts = cutsOf(image.size());
        // Consecutive cut points bound each piece; equal points give an empty piece.
        for (std::size_t c = 0; c + 1 < cuts.size(); ++c) pieces.push_back({image.data() + cuts[c], cuts[c + 1] - cuts[c]});
        Bytes out(image.size() * 2 + 8);
        auto n = encodeRuns(pieces, out);
        ASSERT_TRUE(n) << "round " << round;
        out.resize(*n);
        ASSERT_EQ(out, whole) << "round " << round;

        const std::size_t room = image.size() + 1 + next() % 2;  // a zero at the end pairs with one beyond
        Bytes back(room);
        // The decoder keeps its place in the encoded stream between calls, and each decodeInto
        // returns how many bytes it wrote into that piece.
        RunDecoder decoder(whole);
        std::size_t written = 0;
        auto decodeCuts = cutsOf(room);
        for (std::size_t c = 0; c + 1 < decodeCuts.size(); ++c)
            written += decoder.decodeInto({back.data() + decodeCuts[c], decodeCuts[c + 1] - decodeCuts[c]});
        // ended() turns true only once the terminator is read; textStart is valid only after that.
        ASSERT_TRUE(decoder.ended()) << "round " << round;
        EXPECT_EQ(decoder.textStart(), whole.size()) << "round " << round;
        ASSERT_GE(written, image.size()) << "round " << round;
        back.resize(image.size());
        ASSERT_EQ(back, image) << "round " << round;

        // An empty image has no room one byte short to test, and image.size() - 1 would wrap.
        if (image.empty()) continue;
        RunDecoder tooSmall(whole);
        // The pieces hold one byte less than the image, so the terminator is never reached.
        auto smallCuts = cutsOf(image.size() - 1);
        for (std::size_t c = 0; c + 1 < smallCuts.size(); ++c)
            tooSmall.decodeInto({back.data() + smallCuts[c], smallCuts[c + 1] - smallCuts[c]});
        EXPECT_FALSE(tooSmall.ended()) << "round " << round;
    }
}

TEST(RunLength, EncoderRefusesOutputBeyondItsBuffer) {
    // Three pairs take nine bytes and the terminator three more: twelve bytes, against a buffer of
    // eleven.
    Bytes image = {1, 1, 2, 2, 3, 3};  // each pair grows to three bytes
    Bytes out(9 + 2);
    EXPECT_FALSE(encodeRuns(image, out));
}

TEST(RunLength, DecoderRefusesBrokenInput) {
    Bytes image(8);
    EXPECT_FALSE(decodeRuns(Bytes{1, 2, 3}, image)) << "no terminator";
    EXPECT_FALSE(decodeRuns(Bytes{1, 1}, image)) << "ends inside a run pair";
    // A pair with count 8 stands for 9 bytes, one more than the 8-byte image buffer holds.
    EXPECT_FALSE(decodeRuns(Bytes{1, 1, 8, 0, 0, 0}, image)) << "run passes the image buffer";
    EXPECT_FALSE(decodeRuns(Bytes{}, image));
    // Count 7 fills the 8 bytes exactly. The byte after the terminator begins the text block at
    // offset 6.
    auto fits = decodeRuns(Bytes{1, 1, 7, 0, 0, 0, 0x41}, image);
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->imageLength, 8u);
    EXPECT_EQ(fits->textStart, 6u);
}

}  // namespace
}  // namespace zeb
