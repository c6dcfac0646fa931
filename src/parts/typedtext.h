// How the editors look at what was typed before reading its number.
#pragma once
#include <string_view>

namespace zeb::parts {

// A sign counts where the text starts. Blanks typed before it would otherwise make " -5" an
// absolute cell -5, which no map has and the file cannot hold, so they are passed over. Any other
// text stands as typed: " P" is not the P marker, and blanks alone are a text, not an empty one.
inline std::string_view withoutBlanksBeforeSign(std::string_view text) {
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos || (text[start] != '+' && text[start] != '-')) return text;
    return text.substr(start);
}

}  // namespace zeb::parts
