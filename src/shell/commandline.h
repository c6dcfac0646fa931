// Which map file the editor opens at start, from the command line's argument text.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace zeb {

struct StartLocation {
    std::string folder;    // where the map's files are, relative to the working folder; "." for it
    std::string fileName;  // bare file name
    bool operator==(const StartLocation&) const = default;
};

// No argument: the folder "mapdata" and "zebmap.dat". Otherwise the path is the text between the
// first double quote and the next (or the end), or the whole text when it has no quote; it is split
// after its last "/" or "\". A path without a separator names a file in the working folder.
StartLocation startLocation(std::string_view argumentText);

// The argument text after the program name, rebuilt from the arguments the shell has already split:
// joined by blanks, with an argument that holds a blank put back in double quotes, so that a quoted
// path followed by more text still names only that path.
std::string argumentText(std::span<const std::string> arguments);

}  // namespace zeb
