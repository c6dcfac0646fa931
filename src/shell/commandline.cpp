// Splitting the start-up argument into folder and file name.
#include "shell/commandline.h"

namespace zeb {

StartLocation startLocation(std::string_view text) {
    // Empty text gives the default folder "mapdata" and the file "zebmap.dat".
    if (text.empty()) return {"mapdata", "zebmap.dat"};
    std::string_view path = text;
    // Only a double quote switches to quoted form. For example, the text "maps\a b.dat" -x (a
    // quoted path and then -x) gives the path maps\a b.dat. When the quote is never closed, find
    // returns npos, so substr(0, npos) keeps the rest of the text.
    if (auto quote = text.find('"'); quote != std::string_view::npos) {
        path = text.substr(quote + 1);
        path = path.substr(0, path.find('"'));
    }
    auto separator = path.find_last_of("/\\");
    if (separator == std::string_view::npos) return {".", std::string(path)};
    // The folder keeps its trailing separator, and backslashes become "/". For example,
    // maps\sub\a.dat gives the folder "maps/sub/" and the file "a.dat".
    std::string folder(path.substr(0, separator + 1));
    for (char& c : folder) {
        if (c == '\\') c = '/';
    }
    return {folder, std::string(path.substr(separator + 1))};
}

std::string argumentText(std::span<const std::string> arguments) {
    std::string text;
    for (const std::string& argument : arguments) {
        if (!text.empty()) text += ' ';
        // A blank or a tab in the argument brings back the quotes, so startLocation reads the
        // whole argument as one path.
        const bool quote = argument.find_first_of(" \t") != std::string::npos;
        if (quote) text += '"';
        text += argument;
        if (quote) text += '"';
    }
    return text;
}

}  // namespace zeb
