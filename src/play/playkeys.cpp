// Reading the player's keys from text.
#include "play/playkeys.h"

#include "play/playstate.h"

namespace zeb::play {

ParsedKeys parsePlayKeys(std::string_view text) {
    ParsedKeys parsed;
    // A refusal empties the keys already read, so a refused text gives an error and no keys at
    // all.
    auto refuse = [&](std::string why) {
        parsed.keys.clear();
        parsed.error = std::move(why);
        return parsed;
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Separators are skipped and not counted, so in "U, X" the X is key 2.
        if (c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        // The position is one more than the keys accepted so far, so errors name keys counted from
        // 1.
        const std::string position = std::to_string(parsed.keys.size() + 1);
        PlayKey key;
        key.letter = c;
        ++i;
        switch (c) {
            case 'U': case 'D': case 'L': case 'R': key.type = PlayKey::Type::Step; break;
            case 'Y': case 'N': key.type = PlayKey::Type::Answer; break;
            case 'I': {
                key.type = PlayKey::Type::UseItem;
                int place = 0;
                std::size_t digits = 0;
                // At most three digits are read; the check below refuses a fourth, so "I001" is
                // place 1 but "I0012" is refused.
                while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 3) {
                    place = place * 10 + (text[i] - '0');
                    ++i;
                    ++digits;
                }
                // "I", "I0" and "I13" are refused here, as is any place past kBoxPlaces.
                if (digits == 0 || place < 1 || place > kBoxPlaces || (i < text.size() && text[i] >= '0' && text[i] <= '9'))
                    return refuse("key " + position + ": I takes a box place from 1 to 12 (I1 … I12)");
                key.place = place;
                break;
            }
            default: {
                std::string why = "key " + position + ": ";
                // A printable ASCII character is quoted in the message; anything else, such as a
                // code page 932 byte or a lowercase letter's neighbours outside that range, is
                // called "a character". Lowercase "u" is printable and is refused as not a key.
                if (c > ' ' && c < 0x7F) why.append("'").append(1, c).append("'");
                else why.append("a character");
                return refuse(why.append(" is not a key (U, D, L, R, Y, N or I1 … I12)"));
            }
        }
        parsed.keys.push_back(key);
    }
    return parsed;
}

}  // namespace zeb::play
