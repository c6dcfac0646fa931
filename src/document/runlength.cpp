// Run-length coding: a byte b alone is itself; "b b n" stands for n + 1 copies of b; 00 00 00 ends.
#include "document/runlength.h"

#include <cstring>

namespace zeb {

std::optional<std::size_t> encodeRuns(std::span<const unsigned char> image, std::span<unsigned char> out) {
    const std::size_t length = image.size();
    std::size_t o = 0;
    auto room = [&](std::size_t n) { return o + n <= out.size(); };
    std::size_t i = 0;
    while (i < length) {
        const unsigned char b = image[i];
        // Equal neighbours after i, up to 255; the byte after the image counts as 0.
        std::size_t k = 0;
        while (k < 255 && i + k + 1 < length && image[i + k + 1] == b) ++k;
        bool lastPairsWithZero = i + k + 1 == length && b == 0 && k < 255;
        if (lastPairsWithZero) ++k;  // a zero at the very end pairs with the zero beyond the image
        if (k == 0) {
            if (!room(1)) return std::nullopt;
            out[o++] = b;
            i += 1;
        } else {
            if (!room(3)) return std::nullopt;
            out[o++] = b;
            out[o++] = b;
            out[o++] = static_cast<unsigned char>(k);
            i += k + 1;
        }
    }
    if (!room(3)) return std::nullopt;
    out[o++] = 0;
    out[o++] = 0;
    out[o++] = 0;
    return o;
}

std::optional<DecodedRuns> decodeRuns(std::span<const unsigned char> input, std::span<unsigned char> image) {
    const std::size_t n = input.size();
    std::size_t i = 0;
    std::size_t o = 0;
    while (true) {
        if (i + 2 >= n) return std::nullopt;  // no room left for the terminator
        const unsigned char b = input[i];
        if (b == 0 && input[i + 1] == 0 && input[i + 2] == 0) return DecodedRuns{o, i + 3};
        if (input[i + 1] == b) {
            std::size_t count = 1 + static_cast<std::size_t>(input[i + 2]);
            if (o + count > image.size()) return std::nullopt;
            std::memset(image.data() + o, b, count);
            o += count;
            i += 3;
        } else {
            if (o + 1 > image.size()) return std::nullopt;
            image[o++] = b;
            i += 1;
        }
    }
}

}  // namespace zeb
