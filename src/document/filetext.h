// The text block of the map data file: each text as UTF-16LE code units and a 0x0000 unit.
#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace zeb {

// Where the next text is written; fails instead of passing the end of the buffer.
struct TextWriter {
    std::span<unsigned char> buffer;
    std::size_t position = 0;
    bool overflow = false;
};

// Appends one code page 932 text. Carriage returns are dropped, so a line break is one U+000A.
void writeFileText(TextWriter& writer, std::string_view text);
// The same for a text kept up to its NUL in a buffer (the whole buffer when it has no NUL).
void writeStoredText(TextWriter& writer, std::span<const char> buffer);

struct TextReader {
    std::span<const unsigned char> bytes;
    std::size_t position = 0;
};

// Reads the next text into `destination` (NUL-terminated, cut at a character boundary if it does not
// fit) and moves past its terminator. Line breaks and two adjacent number signs come back as CR LF.
// False when the bytes end before the text's terminator.
bool readFileText(TextReader& reader, std::span<char> destination);

// A code page 932 text as a save and the next load give it back: written and read as above, so its
// carriage returns are dropped and its line breaks and "##" come back as CR LF.
std::string savedText(std::string_view text);

}  // namespace zeb
