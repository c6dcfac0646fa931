// The rules a map PIN typed into the basic settings must keep.
#pragma once
#include <string_view>

#include "document/host.h"
#include "document/mapdocument.h"

namespace zeb {

// Stores the typed PIN text into `pin` by the rules: empty stays empty (no PIN); a text that is not
// a positive number of at most six digits, that starts with 0, or that reads 9999 is refused with its
// message and leaves no PIN; anything else is stored as its number in decimal, with advice below 1000.
void applyPinRules(NameText& pin, std::string_view typed, Host& host);

}  // namespace zeb
