// The part number carried in the title of a part editor and of its appearing-parts window.
#pragma once
#include <string>
#include <string_view>

#include "parts/kinds.h"

namespace zeb::parts {

// "o%d.  %s" for an object part, "m%d.  %s" for a background part.
std::string titleWithPart(PartFamily family, int part, std::string_view title);

// The number after the title's first character, up to the first "." and at most four digits
// long, as the windows' handlers read it back; 0 when there is none.
int partFromTitle(std::string_view title);

}  // namespace zeb::parts
