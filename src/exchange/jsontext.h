// Texts between the world (code page 932 bytes, CR LF line breaks) and its JSON form (UTF-8, "\n").
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace zeb::exchange {

// What in a world's text a save would not keep as it is, or nothing: two number signs in a row
// ("##", which the file gives back as a line break), a number sign just before a line break (it
// comes back after it) and a carriage return not before a line feed (the save drops it).
std::optional<std::string> changedBySave(std::string_view cp932);

// The UTF-8 form of a world's text as the file keeps it: each CR LF becomes "\n", every other
// character keeps its own form. A text that a save would change (changedBySave) is given as the save
// and the next load leave it, so whatever export writes, import takes back.
std::string jsonText(std::string_view cp932);

// The code page 932 form of a JSON text: a "\n" not after a CR becomes CR LF. Throws ImportProblem
// (without a place) naming the first character the code page cannot hold, or a NUL, or what a save
// would change in the text (changedBySave).
std::string worldText(std::string_view utf8);

}  // namespace zeb::exchange
