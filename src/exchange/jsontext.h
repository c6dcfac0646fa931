// Texts between the world (code page 932 bytes, CR LF line breaks) and its JSON form (UTF-8, "\n").
#pragma once
#include <string>
#include <string_view>

namespace zeb::exchange {

// The UTF-8 form of a world's text: each CR LF becomes "\n"; every other character keeps its own
// form, a lone CR included, so the text comes back as the file would keep it.
std::string jsonText(std::string_view cp932);

// The code page 932 form of a JSON text: a "\n" not after a CR becomes CR LF. Throws ImportProblem
// (without a place) naming the first character the code page cannot hold, or a NUL.
std::string worldText(std::string_view utf8);

}  // namespace zeb::exchange
