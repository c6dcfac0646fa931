// Numbers typed into fields and stored as text: the leading decimal integer, clamped, never overflowing.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace zeb {

// Leading blanks and one sign allowed; no digits give 0; values beyond the type are clamped.
std::int64_t leadingInteger64(std::string_view text);
std::int32_t leadingInteger(std::string_view text);

std::string decimalText(std::int64_t value);

}  // namespace zeb
