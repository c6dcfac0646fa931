// Texts of the map data file, converted through the code page 932 tables.
#include "document/filetext.h"

#include "document/cp932.h"

namespace zeb {

void writeFileText(TextWriter& writer, std::string_view text) {
    auto put = [&](std::uint16_t unit) {
        if (writer.position + 2 > writer.buffer.size()) {
            writer.overflow = true;
            return;
        }
        writer.buffer[writer.position++] = static_cast<unsigned char>(unit & 0xFF);
        writer.buffer[writer.position++] = static_cast<unsigned char>(unit >> 8);
    };
    for (std::size_t i = 0; i < text.size() && !writer.overflow;) {
        std::size_t n = cp932::charLength(text, i);
        auto lead = static_cast<unsigned char>(text[i]);
        std::uint16_t unit = n == 2 ? cp932::toUnit(lead, static_cast<unsigned char>(text[i + 1]))
                             : cp932::isLeadByte(lead) ? u'?'
                                                       : cp932::toUnit(lead, 0);
        if (unit != 0x000D) put(unit);
        i += n;
    }
    put(0);
}

bool readFileText(TextReader& reader, std::span<char> destination) {
    const std::size_t capacity = destination.size() - 1;  // room for the NUL
    std::size_t length = 0;
    bool full = false;
    auto append = [&](std::uint16_t bytes) {
        if (full) return;
        std::size_t n = bytes < 0x100 ? 1 : 2;
        if (length + n > capacity) {  // the text is cut at the last whole character
            full = true;
            return;
        }
        if (n == 2) destination[length++] = static_cast<char>(bytes >> 8);
        destination[length++] = static_cast<char>(bytes & 0xFF);
    };
    std::size_t p = reader.position;
    const auto& in = reader.bytes;
    while (true) {
        if (p + 2 > in.size()) return false;
        std::uint16_t unit = static_cast<std::uint16_t>(in[p] | in[p + 1] << 8);
        p += 2;
        if (unit == 0) break;
        if (unit == 0x000A) {
            if (length + 2 > capacity) full = true;  // a line break is never cut in half
            append('#');
            append('#');
            continue;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF && p + 2 <= in.size()) {
            std::uint16_t next = static_cast<std::uint16_t>(in[p] | in[p + 1] << 8);
            if (next >= 0xDC00 && next <= 0xDFFF) {  // one character beyond the code page
                p += 2;
                append('?');
                continue;
            }
        }
        std::uint16_t bytes = cp932::fromUnit(unit);
        append(bytes == 0 ? '?' : bytes);
    }
    destination[length] = '\0';
    // Two adjacent number signs are a line break: the file's U+000A came in as "##".
    for (std::size_t i = 0; i + 1 < length; ++i) {
        if (destination[i] == '#' && destination[i + 1] == '#') {
            destination[i] = '\r';
            destination[i + 1] = '\n';
            ++i;
        }
    }
    reader.position = p;
    return true;
}

}  // namespace zeb
