// The JSON value type of the world's JSON form and the checked reads every part of import shares.
#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace zeb::exchange {

// Keys keep the order they are written in, so the layout reads as documented.
using Json = nlohmann::ordered_json;

// The value shown in a message: its JSON text, shortened.
std::string shown(const Json& value);

// A whole number from lowest to highest; anything else is refused at `place`.
std::int64_t wholeNumber(const Json& value, const std::string& place, std::int64_t lowest, std::int64_t highest);

// A string, as UTF-8; anything else is refused at `place`.
const std::string& stringValue(const Json& value, const std::string& place);

// A JSON text as the world keeps it (code page 932, CR LF), at most maxBytes bytes.
std::string worldTextAt(const Json& value, const std::string& place, std::size_t maxBytes);

// Refuses every member of `object` whose key `known` does not accept.
template <class Known>
void refuseUnknownKeys(const Json& object, const std::string& place, Known known);

// Refuses anything but a JSON object at `place`.
void requireObject(const Json& value, const std::string& place);
void requireArray(const Json& value, const std::string& place);

// place + "." + key, or key alone at the top.
std::string member(const std::string& place, std::string_view key);
std::string element(const std::string& place, std::size_t index);

}  // namespace zeb::exchange

#include "exchange/importproblem.h"

template <class Known>
void zeb::exchange::refuseUnknownKeys(const Json& object, const std::string& place, Known known) {
    for (const auto& [key, value] : object.items())
        if (!known(key)) refuse(member(place, key), "unknown key");
}
