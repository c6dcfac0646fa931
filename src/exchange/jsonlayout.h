// The text layout of the world's JSON form, made for diffs: two-space indents, one member or element
// a line, except that an array of plain values (a layer row) and a small object of plain values (a
// chip, an appearing part) stay on one line, so a changed row or entry is one changed line.
#pragma once
#include <string>

#include "exchange/jsonvalue.h"

namespace zeb::exchange {

std::string layOut(const Json& value);

}  // namespace zeb::exchange
