// The map PIN as the file stores it: a scrambled decimal number, so the PIN is not readable as is.
#pragma once
#include <string>
#include <string_view>

namespace zeb {

// The stored PIN value of a map PIN; empty when the PIN reads as 0.
std::string scramblePin(std::string_view mapPin);

// The map PIN of a stored PIN value (files of version 29 and later). A value that reads as 0 is
// returned unchanged.
std::string unscramblePin(std::string_view stored);

}  // namespace zeb
