// The code page 932 tables taken from the system's iconv.
#include <iconv.h>

#include <memory>

#include "document/cp932.h"
#include "document/cp932tables.h"

namespace zeb::cp932 {

namespace {
constexpr std::uint16_t kQuestionMark = 0x3F;
}  // namespace

// Decodes every single byte and every valid lead/trail pair, and encodes every BMP unit outside
// the surrogates, once each.
Tables::Tables() {
    iconv_t decode = iconv_open("UTF-16LE", "CP932");
    iconv_t encode = iconv_open("CP932", "UTF-16LE");
    // Resets the conversion state first, then returns the bytes written, or 0 when iconv fails or
    // leaves input unconverted.
    auto run = [](iconv_t cd, const char* in, std::size_t inLen, char* out, std::size_t outCap) -> std::size_t {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in);
        char* dst = out;
        std::size_t left = inLen, room = outCap;
        if (iconv(cd, &src, &left, &dst, &room) == static_cast<std::size_t>(-1) || left != 0) return 0;
        return outCap - room;
    };
    // Indexes never decoded, such as a lead byte alone or an invalid pair, keep '?'.
    toUnit.fill(kQuestionMark);
    for (unsigned b = 0; b < 0x100; ++b) {
        if (isLeadByte(static_cast<unsigned char>(b))) continue;
        char in[1] = {static_cast<char>(b)};
        unsigned char out[4];
        // Only a result of exactly one UTF-16LE unit is kept, its bytes put together
        // little-endian.
        if (run(decode, in, 1, reinterpret_cast<char*>(out), 4) == 2) toUnit[b] = out[0] | (out[1] << 8);
    }
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isLeadByte(static_cast<unsigned char>(lead))) continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            if (!isTrailByte(static_cast<unsigned char>(trail))) continue;
            char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            unsigned char out[4];
            if (run(decode, in, 2, reinterpret_cast<char*>(out), 4) == 2)
                toUnit[lead << 8 | trail] = out[0] | (out[1] << 8);
        }
    }
    for (unsigned u = 0; u < 0x10000; ++u) {
        // Surrogates are not characters alone; their fromUnit entries stay 0.
        if (u >= 0xD800 && u <= 0xDFFF) continue;
        char in[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
        unsigned char out[4];
        std::size_t n = run(encode, in, 2, reinterpret_cast<char*>(out), 4);
        // One byte stays as is; two bytes are stored lead<<8|trail.
        if (n == 1) fromUnit[u] = out[0];
        else if (n == 2) fromUnit[u] = static_cast<std::uint16_t>(out[0] << 8 | out[1]);
    }
    iconv_close(decode);
    iconv_close(encode);
}

const Tables& tables() {
    // Built on the first call; the two tables of 65536 units, 128 KiB each, are kept on the heap.
    static const std::unique_ptr<Tables> instance = std::make_unique<Tables>();
    return *instance;
}

}  // namespace zeb::cp932
