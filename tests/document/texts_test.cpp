// Texts: code page 932 conversion, the file's text block, and numbers read from text.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "document/checksum.h"
#include "document/cp932.h"
#include "document/decimal.h"
#include "document/filetext.h"
#include "document/pinscramble.h"

namespace zeb {
namespace {

// Each byte sequence must map to one UTF-16 unit and come back unchanged; the Windows choices are
// the ones the comments name.
TEST(Cp932, MapsCharactersAsWindowsDoes) {
    struct Case {
        const char* bytes;
        char16_t unit;
    } cases[] = {
        {"\x81\x60", 0xFF5E},  // ～ fullwidth tilde, not the wave dash
        {"\x81\x61", 0x2225},  // ∥ parallel to, not the double vertical line
        {"\x87\x40", 0x2460},  // ①
        {"\x87\x8A", 0x3231},  // ㈱
        {"\x81\x5F", 0xFF3C},  // ＼ fullwidth reverse solidus
        {"\x81\xCA", 0xFFE2},  // ￢
        {"\xB6", 0xFF76},      // half-width katakana ｶ
        {"\\", 0x005C},
    };
    for (const auto& c : cases) {
        std::u16string units = cp932::toUtf16(c.bytes);
        ASSERT_EQ(units.size(), 1u) << c.bytes;
        EXPECT_EQ(units[0], c.unit) << std::hex << static_cast<int>(c.unit);
        EXPECT_EQ(cp932::fromUtf16(units), c.bytes) << std::hex << static_cast<int>(c.unit);
    }
    EXPECT_EQ(cp932::fromUtf8("～∥①㈱＼ｶ"), "\x81\x60\x81\x61\x87\x40\x87\x8A\x81\x5F\xB6");
    EXPECT_EQ(cp932::toUtf8("\x8E\x9A"), "字");
}

// Characters with no code page 932 form become '?', including one outside the 16-bit range. Cuts
// never split a two-byte character, and a lone lead byte at the cut is dropped.
TEST(Cp932, UnknownCharactersBecomeQuestionMarksAndCutsKeepWholeCharacters) {
    EXPECT_EQ(cp932::fromUtf8("a€b😀c"), "a?b?c");
    EXPECT_EQ(cp932::cutToBytes("a\x8E\x9A", 2), "a");
    EXPECT_EQ(cp932::cutToBytes("a\x8E\x9A", 3), "a\x8E\x9A");
    EXPECT_EQ(cp932::cutToBytes("ab\x8E", 2), "ab");
}

// Spaces before the sign are skipped, but the sign must touch the digits. Values past the 32-bit
// range clamp to its ends instead of wrapping.
TEST(DecimalText, ReadsTheLeadingIntegerAndClampsInsteadOfOverflowing) {
    struct Case {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"12abc", 12}, {"  -5", -5}, {"+7", 7}, {"abc", 0}, {"", 0}, {"- 3", 0}, {"0123", 123},
        {"2147483647", INT_MAX}, {"2147483648", INT_MAX}, {"-2147483649", INT_MIN},
        {"99999999999999999999999999", INT_MAX}, {"-99999999999999999999999999", INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(leadingInteger(c.text), c.value) << c.text;
    EXPECT_EQ(leadingInteger64("99999999999999999999999999"), LLONG_MAX);
}

// Writes one text and reads it back into a buffer of the given size. It also checks the reader
// stops exactly where the writer did, so the next text would start in the right place.
std::string roundTrip(const std::string& text, std::size_t destinationBytes = 1510) {
    std::vector<unsigned char> block(8000);
    TextWriter w{block, 0};
    writeFileText(w, text);
    std::vector<char> dest(destinationBytes);
    TextReader r{std::span<const unsigned char>(block.data(), w.position), 0};
    EXPECT_TRUE(readFileText(r, dest));
    EXPECT_EQ(r.position, w.position);
    return dest.data();
}

TEST(FileText, LineBreaksComeBackAsCrLf) {
    // "##" is a line break, so "###" reads back as CR LF and then "#". A CR with no LF after it is
    // dropped.
    EXPECT_EQ(roundTrip("a##b"), "a\r\nb");
    EXPECT_EQ(roundTrip("a\r\nb"), "a\r\nb");
    EXPECT_EQ(roundTrip("a\rb"), "ab") << "a CR without LF is dropped";
    EXPECT_EQ(roundTrip("###"), "\r\n#");
    EXPECT_EQ(roundTrip("\x83\x5E\x83\x43\x83\x67\x83\x8B"), "\x83\x5E\x83\x43\x83\x67\x83\x8B");
}

// Forty repeats pass the default 1510-byte buffer, so a larger destination is used.
TEST(FileText, LongTextsKeepEveryCharacterAndLineBreak) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "plain ascii words ## \x83\x5B\x83\x75\r\nmore text\rafter";
    std::string expected;
    for (int i = 0; i < 40; ++i) expected += "plain ascii words \r\n \x83\x5B\x83\x75\r\nmore textafter";
    EXPECT_EQ(roundTrip(text, 8000), expected);
}

TEST(FileText, WritesUtf16LeWithoutCarriageReturns) {
    std::vector<unsigned char> block(64);
    TextWriter w{block, 0};
    writeFileText(w, "A\r\n\x82\xA0");  // A, line break, あ
    writeFileText(w, "");
    block.resize(w.position);
    // Each character is two bytes, low byte first. CR LF is stored as a single 0x0A and あ as
    // 0x3042. Each text ends with a zero unit, so the empty text is just two zero bytes.
    EXPECT_EQ(block, (std::vector<unsigned char>{0x41, 0, 0x0A, 0, 0x42, 0x30, 0, 0, 0, 0}));
}

// Fifty x and one あ would need 52 bytes, past the 51 the buffer can hold, so the read stops at the
// fifty x. The reader still skips the rest of the text, so "next" reads correctly.
TEST(FileText, OverlongTextIsCutAtACharacterAndTheNextTextStaysInPlace) {
    std::string longText(50, 'x');
    longText += "\x82\xA0\x82\xA0";  // two two-byte characters past a 51-byte buffer
    std::vector<unsigned char> block(400);
    TextWriter w{block, 0};
    writeFileText(w, longText);
    writeFileText(w, "next");
    TextReader r{std::span<const unsigned char>(block.data(), w.position), 0};
    std::vector<char> small(52);  // room for 51 bytes: x*50 and half of あ would be 52
    ASSERT_TRUE(readFileText(r, small));
    EXPECT_EQ(std::string(small.data()), std::string(50, 'x'));
    std::vector<char> dest(100);
    ASSERT_TRUE(readFileText(r, dest));
    EXPECT_EQ(std::string(dest.data()), "next");
}

// The writer gets exactly two bytes per unit plus the terminator. The 0xEE filler after that size
// shows any byte written past it. Shifting the start by 0 to 39 plain bytes moves where the
// two-byte characters fall.
TEST(FileText, TextEndingAtTheBufferEndWritesNothingPastIt) {
    // Plain bytes followed by two-byte characters: fewer units than bytes, so the text's exact size
    // is what decides whether it fits, and every fast path must stay inside that size.
    const std::string tails[] = {"", "a", "\x82\xA0", "abc\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0x"};
    for (const std::string& tail : tails) {
        for (int plain = 0; plain < 40; ++plain) {
            std::string text(static_cast<std::size_t>(plain), 'p');
            for (int k = 0; k < 12; ++k) text += (k % 3 == 0) ? "q" : "\x82\xA0";
            text += tail;
            const std::u16string units = cp932::toUtf16(text);
            const std::size_t exact = 2 * (units.size() + 1);
            std::vector<unsigned char> block(exact + 64, 0xEE);
            TextWriter w{std::span<unsigned char>(block.data(), exact), 0};
            writeFileText(w, text);
            ASSERT_FALSE(w.overflow) << plain;
            EXPECT_EQ(w.position, exact) << plain;
            for (std::size_t b = exact; b < block.size(); ++b)
                ASSERT_EQ(block[b], 0xEE) << "byte " << b - exact << " past the end, " << plain << " plain bytes";
            TextReader r{std::span<const unsigned char>(block.data(), w.position), 0};
            std::vector<char> dest(text.size() + 1);
            ASSERT_TRUE(readFileText(r, dest));
            EXPECT_EQ(std::string(dest.data()), text);
        }
    }
}

TEST(FileText, TextWithoutTerminatorIsRefused) {
    // The bytes stop inside a text with no zero unit after it.
    std::vector<unsigned char> block = {0x41, 0, 0x42};
    TextReader r{block, 0};
    std::vector<char> dest(10);
    EXPECT_FALSE(readFileText(r, dest));
}

// Bytes count as signed values with weight offset mod 8 plus one, and the first two bytes are left
// out. That gives 1×3 + (−1)×4 + 2×1 + (−128)×2 = −255, taken modulo 65536.
TEST(ImageChecksum, WeighsSignedBytesByOffsetModEight) {
    std::vector<unsigned char> image(18, 0);
    image[0] = image[1] = 0x55;  // the checksum's own place does not count
    image[2] = 1;                // weight 3
    image[3] = 0xFF;             // -1, weight 4
    image[8] = 2;                // weight 1
    image[17] = 0x80;            // -128, weight 2
    EXPECT_EQ(imageChecksum(image), static_cast<std::uint16_t>(3 - 4 + 2 - 256));
}

// Each PIN is stored changed and read back whole. Texts that read as zero or as no number, and the
// empty text, are all stored as empty.
TEST(PinScrambling, ReaderInvertsWriterForEveryLength) {
    // Negative PIN texts come from old files, which keep the PIN as plain text.
    for (const char* pin : {"1", "7", "42", "999", "1234", "50005", "123456", "999999", "-1", "-7", "-254890"}) {
        std::string stored = scramblePin(pin);
        EXPECT_NE(stored, pin);
        EXPECT_EQ(unscramblePin(stored), pin) << pin;
    }
    EXPECT_EQ(scramblePin(""), "");
    EXPECT_EQ(scramblePin("0"), "");
    EXPECT_EQ(scramblePin("abc"), "");
}

}  // namespace
}  // namespace zeb
