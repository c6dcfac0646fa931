// How the editors look at what was typed before reading its number.
#pragma once
#include <string_view>

namespace zeb::parts {

// A sign or "P" counts where the text starts. Blanks typed before it would otherwise make " -5"
// an absolute cell -5, which no map has and the file cannot hold, so they are passed over.
inline std::string_view withoutLeadingBlanks(std::string_view text) {
    std::size_t start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

}  // namespace zeb::parts
