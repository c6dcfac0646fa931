// One part record in the JSON form: its number, kind by name, message number, chips, the kind's
// fields by name, its appearing parts, and by number whatever non-zero slots the kind leaves unused.
#pragma once
#include <string>
#include <vector>

#include "document/mapdocument.h"
#include "exchange/jsonvalue.h"
#include "parts/kinds.h"

namespace zeb::exchange {

// True when any slot holds something the file would keep.
bool holdsAnything(const PartRecord& record);

Json partJson(PartFamily family, int number, const PartRecord& record);

// Reads one record at `place` into its row of `table`. `given` marks the numbers read so far, so
// that a number given twice is refused.
void readPart(PartFamily family, const Json& value, const std::string& place, PartTable& table,
              std::vector<bool>& given);

}  // namespace zeb::exchange
