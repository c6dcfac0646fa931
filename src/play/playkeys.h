// The player's keys written as text, as `zebmap play --keys` and the playtest scripts take them:
// U, D, L, R (a step), Y, N (the answer to the question that waits), I1 … I12 (use the item at
// that box place); blanks, commas and line breaks between them are ignored.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeb::play {

struct PlayKey {
    enum class Type { Step, Answer, UseItem } type = Type::Step;
    char letter = 'U';  // U D L R, Y N, or I
    int place = 0;      // 1-12 for I
};

struct ParsedKeys {
    std::vector<PlayKey> keys;
    std::optional<std::string> error;  // why the text was refused, in English, naming the key's position
};

ParsedKeys parsePlayKeys(std::string_view text);

}  // namespace zeb::play
