// Slot values by the field table's form, through the editor's own value encodings.
#include "exchange/slotvalues.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "exchange/importproblem.h"
#include "parts/valueencoding.h"

namespace zeb::exchange {
namespace {

using parts::FieldForm;

// Signed amounts: stored values above 30000 show as 30000 - stored, down to -35535.
constexpr std::int64_t kLowestAmount = parts::kAmountBias - kLargestSlotValue;
// Coordinates above 9000 show as offsets from 10000: -999 up to +55535.
constexpr std::int64_t kLowestOffset = parts::kLastPlainCoordinate + 1 - parts::kRelativeBase;
// This is the highest offset whose stored value, kRelativeBase plus the offset, still fits in 16
// bits.
constexpr std::int64_t kHighestOffset = kLargestSlotValue - parts::kRelativeBase;

constexpr const char* kCoordinateForms = "a cell number, an offset such as \"+5\" or \"-3\"";

// An offset is stored as kRelativeBase + offset, so "+5" becomes kRelativeBase + 5 and "-3"
// becomes kRelativeBase - 3. `value` is passed only to be quoted in the refusal.
std::int32_t offsetValue(std::int64_t offset, const std::string& place, const Json& value) {
    if (offset < kLowestOffset || offset > kHighestOffset)
        refuse(place, shown(value) + " is beyond what the file keeps (offsets " + std::to_string(kLowestOffset) +
                          " to +" + std::to_string(kHighestOffset) + ")");
    return static_cast<std::int32_t>(parts::kRelativeBase + offset);
}

// Stored values up to kLastPlainCoordinate are cell numbers and stay JSON numbers. Larger ones are
// written as the text coordinateText makes of them.
Json coordinateJson(std::int32_t stored) {
    if (stored <= parts::kLastPlainCoordinate) return stored;
    return parts::coordinateText(stored);
}

std::int32_t coordinateValue(const Json& value, const std::string& place, bool markerAllowed) {
    // markerAllowed is true only for the coordinates of appearing parts, and only these accept "P"
    // or "p".
    const std::string forms = std::string(kCoordinateForms) + (markerAllowed ? " or \"P\"" : "");
    if (value.is_number_integer()) {
        // A huge unsigned number is only refused below; clamping it keeps it huge.
        std::int64_t v = value.is_number_unsigned()
                             ? static_cast<std::int64_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), INT64_MAX))
                             : value.get<std::int64_t>();
        // A plain number 5 is cell 5, so a positive offset has to be written "+5". A negative
        // number has no meaning as a cell and is taken as an offset, so -3 and "-3" store the same
        // value.
        if (v < 0) return offsetValue(v, place, value);  // a negative number can only be an offset
        if (v > parts::kLastPlainCoordinate)
            refuse(place, shown(value) + " is beyond the cell numbers the file keeps (0 to 9000); offsets are written \"+5\"");
        return static_cast<std::int32_t>(v);
    }
    if (!value.is_string()) refuse(place, "a coordinate expected (" + forms + "), not " + shown(value));
    const std::string& text = value.get_ref<const std::string&>();
    if (markerAllowed && (text == "P" || text == "p")) return parts::kPMarker;
    // A sign must be followed by a digit, so "+" and "--3" fall through to the refusal. from_chars
    // must then use up the rest of the string, so "+5x" is refused too.
    if (text.size() >= 2 && (text[0] == '+' || text[0] == '-') && text[1] >= '0' && text[1] <= '9') {
        std::int64_t magnitude = 0;
        auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), magnitude);
        if (error == std::errc() && end == text.data() + text.size())
            return offsetValue(text[0] == '-' ? -magnitude : magnitude, place, value);
        // A magnitude too large for int64 is reported with the same offsets message: the call
        // passes a value one past the highest offset, which offsetValue refuses.
        if (error == std::errc::result_out_of_range) offsetValue(kHighestOffset + 1, place, value);
    }
    refuse(place, shown(value) + " is not a coordinate (" + forms + ")");
}

Json listJson(parts::ListName list, std::int32_t stored) {
    auto keys = parts::listKeys(list);
    // A stored value is an index into the list's keys.
    if (stored >= 0 && static_cast<std::size_t>(stored) < keys.size()) return keys[static_cast<std::size_t>(stored)];
    return stored;  // a value the list does not offer stays a number
}

// A name becomes its index in the list. A number is not checked against the list, so values the
// list lacks round-trip as numbers.
std::int32_t listValue(parts::ListName list, const Json& value, const std::string& place) {
    auto keys = parts::listKeys(list);
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == text) return static_cast<std::int32_t>(i);
        std::string names;
        for (std::string_view key : keys) names += (names.empty() ? "" : ", ") + std::string(key);
        refuse(place, "unknown value " + shown(value) + " (" + names + ", or a number)");
    }
    return slotValue(value, place);
}

}  // namespace

std::int32_t slotValue(const Json& value, const std::string& place) {
    return static_cast<std::int32_t>(wholeNumber(value, place, 0, kLargestSlotValue));
}

Json fieldJson(const parts::FieldRow& row, std::int32_t stored) {
    // The low 16 bits are taken first, so every form sees the value the file keeps.
    stored = fileValue(stored);
    switch (row.form) {
        case FieldForm::Number: return stored;
        case FieldForm::SignedAmount: return parts::shownSignedAmount(stored);
        case FieldForm::Coordinate: return coordinateJson(stored);
        case FieldForm::List: return listJson(row.list, stored);
    }
    return stored;
}

std::int32_t fieldValue(const parts::FieldRow& row, const Json& value, const std::string& place) {
    switch (row.form) {
        case FieldForm::Number: break;
        case FieldForm::SignedAmount: {
            // Amounts run from kLowestAmount to kAmountBias. A negative amount a is stored as
            // kAmountBias - a, so -5 becomes kAmountBias + 5, while 0 up to kAmountBias are stored
            // as given.
            auto amount = static_cast<std::int32_t>(wholeNumber(value, place, kLowestAmount, parts::kAmountBias));
            return amount < 0 ? parts::kAmountBias - amount : amount;
        }
        case FieldForm::Coordinate: return coordinateValue(value, place, false);
        case FieldForm::List: return listValue(row.list, value, place);
    }
    // Number fields take the plain range of 0 to 65535.
    return slotValue(value, place);
}

Json appearingCoordinateJson(std::int32_t stored) {
    stored = fileValue(stored);
    // The marker takes precedence over whatever coordinate form its stored value would otherwise
    // get.
    if (stored == parts::kPMarker) return "P";
    return coordinateJson(stored);
}

std::int32_t appearingCoordinateValue(const Json& value, const std::string& place) {
    return coordinateValue(value, place, true);
}

}  // namespace zeb::exchange
