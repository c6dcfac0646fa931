// Builds map data files of the older versions, byte by byte, the way their writers laid them out.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "document/filetext.h"
#include "document/runlength.h"

namespace zeb::test {

// Builds an uncompressed image of the header, the two map layers and the part records. bytes()
// then run-length encodes the image and appends the texts.
struct OldMapFile {
    int version = 28;
    std::vector<unsigned char> image = std::vector<unsigned char>(100, 0);
    std::vector<std::string> texts;  // in the file's order, code page 932

    // Bytes 2 to 4 hold the version and the two record counts, each cut to one byte. For v = 28
    // the map is 101 cells square after a 100-byte header, so the image is 100 + 2·101·101 +
    // 80·(records) = 20502 + 80·(records) bytes.
    OldMapFile(int v, int backgroundRecords, int objectRecords) : version(v) {
        image[2] = static_cast<unsigned char>(v);
        image[3] = static_cast<unsigned char>(backgroundRecords);
        image[4] = static_cast<unsigned char>(objectRecords);
        // A version of 128 or more reads as negative here, so it takes the 71-cell map and the
        // 100-byte header.
        int signedVersion = static_cast<signed char>(v);  // the reader compares the byte as signed
        int n = signedVersion >= 28 ? 101 : 71;
        std::size_t layers = signedVersion >= 29 ? 90 : 100;
        image.resize(layers + 2 * n * n + 80 * (backgroundRecords + objectRecords), 0);
        layerStart = layers;
        mapSize = n;
        recordStart = layers + 2 * n * n;
        backgroundCount = backgroundRecords;
    }
    void setCell(bool objectLayer, int x, int y, unsigned char part) {
        // The object layer follows the whole background layer, and each layer is stored row by
        // row.
        image[layerStart + (objectLayer ? mapSize * mapSize : 0) + y * mapSize + x] = part;
    }
    void setSlot(bool objectTable, int record, int slot, std::uint16_t value) {
        // Records are 80 bytes, or 40 two-byte slots, with object records after all background
        // records. Values are stored low byte first.
        std::size_t at = recordStart + 80 * ((objectTable ? backgroundCount : 0) + record) + 2 * slot;
        image[at] = static_cast<unsigned char>(value & 0xFF);
        image[at + 1] = static_cast<unsigned char>(value >> 8);
    }
    // 400 messages, world name, PIN text, BMP name, GIF name.
    std::vector<unsigned char> bytes(const std::vector<std::string>& messages, const std::string& worldName,
                                     const std::string& pin, const std::string& bmp, const std::string& gif) const {
        // The buffer is sized well beyond what the encoded image and the texts need, then trimmed
        // to where the writer stopped.
        std::vector<unsigned char> out(image.size() * 2 + 3 + 2000000);
        std::size_t n = *encodeRuns(image, out);
        TextWriter w{out, n};
        // Exactly 400 message texts are written: missing ones are empty and extra ones are
        // dropped.
        for (int i = 0; i < 400; ++i) writeFileText(w, i < static_cast<int>(messages.size()) ? messages[i] : "");
        for (const auto& t : {worldName, pin, bmp, gif}) writeFileText(w, t);
        out.resize(w.position);
        return out;
    }

    std::size_t layerStart = 0;
    int mapSize = 0;
    std::size_t recordStart = 0;
    int backgroundCount = 0;
};

}  // namespace zeb::test
