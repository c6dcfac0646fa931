// The zebmap command line: one CLI11 app whose subcommands work on map data files.
#pragma once
#include <ostream>
#include <span>
#include <string>

#include "zebmapcli.h"

namespace zeb {

// Runs zebmap with its arguments (without the program name).
int runZebmap(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace zeb
