// The file errors the system names itself, beside the operating system's own (errno) reasons.
#pragma once
#include <system_error>

namespace zeb {

// A path that names a device, a pipe or a socket rather than a file (a folder is EISDIR). Opening
// such a path for a map could wait for ever (a pipe without a writer) or disturb a device.
std::error_code notARegularFile();

}  // namespace zeb
