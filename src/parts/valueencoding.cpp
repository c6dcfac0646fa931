// The value encodings of part slots, typed and shown.
#include "parts/valueencoding.h"

#include "document/decimal.h"

namespace zeb::parts {
namespace {

ParsedValue accept(int stored) { return {stored, Refusal::None}; }
ParsedValue refuse(Refusal why) { return {std::nullopt, why}; }

ParsedValue checkBound(int value, std::optional<int> bound) {
    // Without a bound any integer passes, negatives included; with bound 99, both -1 and 100 are
    // refused.
    if (bound && (value < 0 || value > *bound)) return refuse(Refusal::OutsideBound);
    return accept(value);
}

char firstChar(std::string_view text) { return text.empty() ? '\0' : text.front(); }

// The checks both coordinate forms share; none when the value passes them.
std::optional<Refusal> coordinateRefusal(int value, char first, int mapSize) {
    // The raw value is compared with mapSize whatever its first character, so with mapSize 64 the
    // text "+70" is refused as BeyondMapSize before the offset check.
    if (value >= mapSize) return Refusal::BeyondMapSize;
    if (value < -kMaxOffset) return Refusal::OffsetOutOfRange;
    // Only a leading '+' caps the value at 100: an unsigned 150 is an absolute cell, limited by
    // mapSize alone.
    if (first == '+' && value > kMaxOffset) return Refusal::OffsetOutOfRange;
    return std::nullopt;
}

}  // namespace

ParsedValue parseNumber(std::string_view text, std::optional<int> bound) {
    return checkBound(leadingInteger(text), bound);
}

int encodeSignedAmount(int amount) {
    // For example -5 becomes 30005 and -30000 becomes 60000; 0 and above are stored unchanged.
    return amount >= kMinAmount && amount < 0 ? kAmountBias - amount : amount;
}

// Stored 30005 shows as -5; stored 30000 is not above the bias and shows as 30000.
int shownSignedAmount(int stored) { return stored > kAmountBias ? kAmountBias - stored : stored; }

std::string signedAmountText(int stored) { return decimalText(shownSignedAmount(stored)); }

ParsedValue parseSignedAmount(std::string_view text, int bound) {
    int value = leadingInteger(text);
    if (value < kMinAmount) return refuse(Refusal::BelowAmountMinimum);
    // Negative amounts skip the bound; only the -30000 floor above limits them.
    if (value < 0) return accept(encodeSignedAmount(value));
    return checkBound(value, bound);
}

std::string offsetText(int offset) {
    // Zero and positive offsets get an explicit sign: 3 shows as "+3", 0 as "+0".
    if (offset < 0) return decimalText(offset);
    std::string text = "+";
    return text.append(decimalText(offset));
}

std::string coordinateText(int stored) {
    // Stored 10003 shows as "+3" and 9995 as "-5"; everything up to 9000 shows as typed.
    if (stored <= kLastPlainCoordinate) return decimalText(stored);
    return offsetText(stored - kRelativeBase);
}

ParsedValue parseCoordinate(std::string_view text, int mapSize) {
    int value = leadingInteger(text);
    char first = firstChar(text);
    if (auto why = coordinateRefusal(value, first, mapSize)) return refuse(*why);
    // "-5" is stored as 9995, "+0" as 10000, a plain "5" as 5.
    return accept(first == '+' || first == '-' ? kRelativeBase + value : value);
}

std::string appearingCoordinateText(int stored) {
    // The P marker is checked first because 9000 is also the last plain coordinate and would
    // otherwise show as "9000".
    return stored == kPMarker ? std::string("P") : coordinateText(stored);
}

ParsedValue parseAppearingCoordinate(std::string_view text, int mapSize, bool entryHasNumber) {
    int value = leadingInteger(text);
    char first = firstChar(text);
    if (auto why = coordinateRefusal(value, first, mapSize)) return refuse(*why);
    // The refusal checks run first, so an empty text still meets the mapSize test with whatever
    // leadingInteger gave for it.
    if (text.empty()) return accept(entryHasNumber ? kRelativeBase : 0);
    switch (first) {
        case '+':
        case '-': return accept(kRelativeBase + value);
        case 'P':
        // Either case of P stores 9000, whatever digits follow it.
        case 'p': return accept(kPMarker);
        default: return accept(value);
    }
}

}  // namespace zeb::parts
