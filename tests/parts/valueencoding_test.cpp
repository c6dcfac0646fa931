// Value encodings: typed texts to slot values, slot values to shown texts, and refusals.
#include "parts/valueencoding.h"

#include <gtest/gtest.h>

namespace zeb::parts {
namespace {

// With 501 cells an absolute coordinate runs from 0 to 500, so 501 is the first value refused as
// beyond the map.
constexpr int kMapSize = 501;

// stored holds the slot value a text reads as, or nullopt when the text is refused; refusal names
// the rule that refused it.
struct ParseCase {
    const char* text;
    std::optional<int> stored;
    Refusal refusal;
};

void expectParsed(const ParseCase& c, const ParsedValue& parsed) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parsed.stored, c.stored);
    EXPECT_EQ(parsed.refusal, c.refusal);
}

constexpr std::optional<int> kRefused = std::nullopt;

// The bound is inclusive (1000 passes, 1001 fails) and negatives fail. An empty text reads as 0,
// and leading blanks and trailing letters are tolerated, so " 12abc" reads as 12.
TEST(ValueEncoding, NumberIsCheckedAgainstItsBound) {
    const ParseCase cases[] = {
        {"1000", 1000, Refusal::None}, {"1001", kRefused, Refusal::OutsideBound},
        {"-1", kRefused, Refusal::OutsideBound}, {"", 0, Refusal::None},
        {" 12abc", 12, Refusal::None},
    };
    for (const ParseCase& c : cases) expectParsed(c, parseNumber(c.text, 1000));
    // The sound number has no bound and takes negatives.
    expectParsed({"-7", -7, Refusal::None}, parseNumber("-7", std::nullopt));
}

// A negative amount n is stored as 30000 - n, so -5 becomes 30005 and -30000 becomes 60000. Going
// below -30000 has its own refusal; going above the bound gets the usual one.
TEST(ValueEncoding, SignedAmountBiasesNegatives) {
    const ParseCase cases[] = {
        {"-5", 30005, Refusal::None},        {"0", 0, Refusal::None},
        {"-1", 30001, Refusal::None},        {"-30000", 60000, Refusal::None},
        {"30000", 30000, Refusal::None},     {"-30001", kRefused, Refusal::BelowAmountMinimum},
        {"30001", kRefused, Refusal::OutsideBound},
    };
    for (const ParseCase& c : cases) expectParsed(c, parseSignedAmount(c.text, 30000));
    EXPECT_EQ(signedAmountText(30005), "-5");
    EXPECT_EQ(signedAmountText(30000), "30000");
    EXPECT_EQ(signedAmountText(60000), "-30000");
}

// Stored values 0 to 30000 show as themselves and 30001 to 60000 as negatives, so every value in
// the range must survive being shown and read back.
TEST(ValueEncoding, SignedAmountShownTextReadsBackToTheSameSlot) {
    for (int stored = 0; stored <= 60000; ++stored)
        ASSERT_EQ(parseSignedAmount(signedAmountText(stored), 30000).stored, stored);
}

// Stored values from 9900 to 10100 show as an offset from 10000 with an explicit sign, even +0;
// anything else, 9000 included, shows as a plain absolute number.
TEST(ValueEncoding, CoordinateShowsRelativeOffsetsWithASign) {
    const std::pair<int, const char*> cases[] = {
        {9999, "-1"}, {10000, "+0"}, {10100, "+100"}, {9900, "-100"}, {150, "150"}, {9000, "9000"}, {0, "0"},
    };
    for (auto [stored, text] : cases) EXPECT_EQ(coordinateText(stored), text) << stored;
}

// A sign makes the text an offset stored around 10000 ("-5" is 9995), while no sign means an
// absolute cell. Offsets beyond 100 either way are refused, yet "+600" is refused as beyond the
// map size.
TEST(ValueEncoding, CoordinateParsesAbsoluteAndRelative) {
    const ParseCase cases[] = {
        {"+5", 10005, Refusal::None},      {"-5", 9995, Refusal::None},
        {"5", 5, Refusal::None},           {"+0", 10000, Refusal::None},
        {"-100", 9900, Refusal::None},     {"+100", 10100, Refusal::None},
        {"101", 101, Refusal::None},       {"500", 500, Refusal::None},
        {"+101", kRefused, Refusal::OffsetOutOfRange}, {"-101", kRefused, Refusal::OffsetOutOfRange},
        {"501", kRefused, Refusal::BeyondMapSize},     {"+600", kRefused, Refusal::BeyondMapSize},
    };
    for (const ParseCase& c : cases) expectParsed(c, parseCoordinate(c.text, kMapSize));
}

TEST(ValueEncoding, CoordinateShownTextReadsBackToTheSameSlot) {
    for (int stored = 0; stored < kMapSize; ++stored)
        ASSERT_EQ(parseCoordinate(coordinateText(stored), kMapSize).stored, stored);
    for (int stored = 9900; stored <= 10100; ++stored)
        ASSERT_EQ(parseCoordinate(coordinateText(stored), kMapSize).stored, stored);
}

// "P" in either case reads as kPMarker; an empty text reads as +0 (10000) when the last argument
// is true and as 0 when it is false.
TEST(ValueEncoding, AppearingCoordinateAddsThePMarkerAndTheEmptyDefault) {
    EXPECT_EQ(appearingCoordinateText(kPMarker), "P");
    EXPECT_EQ(appearingCoordinateText(10000), "+0");
    const ParseCase cases[] = {
        {"P", kPMarker, Refusal::None},  {"p", kPMarker, Refusal::None},
        {"-5", 9995, Refusal::None},     {"101", 101, Refusal::None},
        {"+101", kRefused, Refusal::OffsetOutOfRange}, {"600", kRefused, Refusal::BeyondMapSize},
    };
    for (const ParseCase& c : cases) expectParsed(c, parseAppearingCoordinate(c.text, kMapSize, true));
    expectParsed({"", 10000, Refusal::None}, parseAppearingCoordinate("", kMapSize, true));
    expectParsed({"", 0, Refusal::None}, parseAppearingCoordinate("", kMapSize, false));
}

}  // namespace
}  // namespace zeb::parts
