// Checked reads of JSON values, each refusal naming its place.
#include "exchange/jsonvalue.h"

#include "document/cp932.h"
#include "exchange/importproblem.h"
#include "exchange/jsontext.h"

namespace zeb::exchange {
namespace {

// The most bytes of a value's JSON text that a message quotes before the text is cut and marked
// with an ellipsis.
constexpr std::size_t kShownBytes = 40;

std::string range(std::int64_t lowest, std::int64_t highest) {
    return std::to_string(lowest) + " to " + std::to_string(highest);
}

}  // namespace

// Dumps compactly (indent -1) with the replace error handler, so a string holding invalid UTF-8 is
// shown with replacement characters instead of making the dump throw while a refusal is being
// built.
std::string shown(const Json& value) {
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kShownBytes) {
        // Index 40 is the first byte dropped. Stepping back over bytes of the form 10xxxxxx leaves
        // the cut on a lead byte, so a character straddling the limit is dropped whole and the
        // kept text can be a byte or two shorter than 40.
        std::size_t cut = kShownBytes;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
        text = text.substr(0, cut) + "…";
    }
    return text;
}

// Non-negative JSON integers are held as unsigned and take the first branch, and negative ones
// take the second. Floats, strings, booleans and null are refused. Either way, the last check
// applies the range.
std::int64_t wholeNumber(const Json& value, const std::string& place, std::int64_t lowest, std::int64_t highest) {
    std::int64_t v;
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        // The value is compared before the cast, because a value above INT64_MAX would turn
        // negative in the cast and could then pass a range that admits negatives.
        if (u > static_cast<std::uint64_t>(highest)) refuse(place, shown(value) + " is outside " + range(lowest, highest));
        v = static_cast<std::int64_t>(u);
    } else if (value.is_number_integer()) {
        v = value.get<std::int64_t>();
    } else {
        refuse(place, "a whole number expected, not " + shown(value));
    }
    if (v < lowest || v > highest) refuse(place, shown(value) + " is outside " + range(lowest, highest));
    return v;
}

const std::string& stringValue(const Json& value, const std::string& place) {
    if (!value.is_string()) refuse(place, "a string expected, not " + shown(value));
    // The reference points into `value`, so it lives only as long as that Json does.
    return value.get_ref<const std::string&>();
}

std::string worldTextAt(const Json& value, const std::string& place, std::size_t maxBytes) {
    const std::string& utf8 = stringValue(value, place);
    std::string text;
    try {
        text = worldText(utf8);
    } catch (ImportProblem& problem) {
        // The conversion's own refusal does not know where the text sits. The caught object gets
        // this place and the same object is rethrown, which is why it is caught by non-const
        // reference.
        problem.place = place;
        throw;
    }
    // The limit counts the converted bytes, not the UTF-8 input: "a\nb" is 3 UTF-8 bytes but 4
    // here, with its line break as CR LF.
    if (text.size() > maxBytes)
        refuse(place, std::to_string(text.size()) + " bytes in code page 932 (line breaks as CR LF), " +
                          std::to_string(maxBytes) + " at most");
    return text;
}

void requireObject(const Json& value, const std::string& place) {
    if (!value.is_object()) refuse(place, "an object {...} expected, not " + shown(value));
}

void requireArray(const Json& value, const std::string& place) {
    if (!value.is_array()) refuse(place, "an array [...] expected, not " + shown(value));
}

std::string member(const std::string& place, std::string_view key) {
    // member("", "x") gives "x" and member("settings", "x") gives "settings.x". The empty place
    // stands for the top of the document.
    return place.empty() ? std::string(key) : place + "." + std::string(key);
}

// element("parts", 3) gives "parts[3]"; nesting builds paths such as "parts[3].chip".
std::string element(const std::string& place, std::size_t index) {
    return place + "[" + std::to_string(index) + "]";
}

}  // namespace zeb::exchange
