// The zebmap command line: information about a map data file, and conversion to the current version.
#pragma once
#include <ostream>
#include <span>
#include <string>

namespace zeb {

// Exit statuses of zebmap.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitBadFile = 2;
inline constexpr int kExitPin = 3;

// Runs zebmap with its arguments (without the program name).
int runZebmap(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace zeb
