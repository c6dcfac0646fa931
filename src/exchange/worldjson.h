// The JSON form of a whole world (docs/json-format.md): what `zebmap export` writes and `zebmap
// import` reads. Whatever a map data file keeps is in it, so a world read from a file, exported,
// imported and saved gives the very bytes the editor would save.
#pragma once
#include <string>
#include <string_view>

#include "document/mapdocument.h"

namespace zeb::exchange {

inline constexpr std::string_view kFormatName = "zebmap world";
inline constexpr int kFormatVersion = 1;

// The world as JSON text (UTF-8), laid out for diffs.
std::string exportWorldJson(const World& world);

struct ImportOutcome {
    bool ok = false;
    std::string problem;  // "place: what is wrong", e.g. parts.objects[12].kind: unknown kind "dragon"
};

// Reads JSON text into `world`, which starts from the empty world. On failure `world` holds part of
// the text and is to be thrown away; nothing else is touched.
ImportOutcome importWorldJson(std::string_view json, World& world);

}  // namespace zeb::exchange
