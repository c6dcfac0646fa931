// Filling a benchmark world's message table with long texts up to just below the file's size limit.
#pragma once
#include <string>
#include <string_view>

#include "document/cp932.h"
#include "document/mapcodec.h"

namespace zeb::bench {

// Fifty messages of `line` repeated to about 1,500 bytes at a time, from entry 10 on, until the
// next fifty would bring the file within 40 kB of its limit.
inline void fillMessagesToTheFileLimit(World& w, MapCodec& codec, std::string_view utf8Line) {
    std::string text;
    while (text.size() < 1400) text += cp932::fromUtf8(utf8Line);
    text = std::string(cp932::cutToBytes(text, 1498));
    constexpr std::size_t kMargin = 40000;
    for (int first = 10; first + 50 <= kMessageEntries; first += 50) {
        for (int m = first; m < first + 50; ++m) setText(w.messages[m], text);
        auto length = codec.write(w);
        if (!length || *length > kCodecBufferBytes - kMargin) {
            for (int m = first; m < first + 50; ++m) w.messages[m][0] = '\0';
            break;
        }
    }
}

}  // namespace zeb::bench
