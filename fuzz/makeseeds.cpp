// Writes the fuzz targets' starting inputs through the core and giflib, so that no binary seed is
// kept in the repository: map files of every map size from 11 to 1001, of every version group, with
// few and many records and texts; bitmaps of every depth the reader takes; GIFs plain, interlaced,
// transparent, offset and with local colours; and the JSON form, as export writes it, of the world of
// each of those map files and of each named after the folder (the sample world).
// Run: makeseeds OUTPUT_FOLDER [MAP_FILE...]   (writes mapfile/, worldjson/, dibimage/ and gifpicture/)
#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "document/checksum.h"
#include "document/cp932.h"
#include "document/filetext.h"
#include "document/mapcodec.h"
#include "document/pinscramble.h"
#include "document/runlength.h"
#include "exchange/worldjson.h"
#include "support/oldmapfile.h"

namespace {

using namespace zeb;
namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

void save(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "makeseeds: cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

// A current file written by the codec from a world whose highest used index gives `mapSize`.
Bytes currentMap(int mapSize, int records, int messages, bool pin) {
    auto w = std::make_unique<World>();
    w->reset();
    w->objectLayer[mapSize - 1][mapSize - 1] = 1;
    for (int y = 0; y < mapSize; y += 7)
        for (int x = y % 5; x < mapSize; x += 11) w->backgroundLayer[y][x] = static_cast<std::int16_t>((x + y) % 4000);
    for (int r = 0; r < records; ++r) {
        w->backgroundParts[r][0] = w->objectParts[r][0] = r;
        w->objectParts[r][3] = r % 20;
        w->objectParts[r][5] = r < messages ? r : 0;
        w->objectParts[r][20] = (r * 7) % 4000;
        w->objectParts[r][21] = 10000 + r % 20;
    }
    const std::string texts[] = {"plain", cp932::fromUtf8("ゼブの村へようこそ。\r\n二行目"), "a##b", "～∥①㈱＼", ""};
    for (int m = 0; m < messages; ++m) setText(w->messages[m], texts[m % 5]);
    setText(w->worldName, cp932::fromUtf8("ゼブの世界"));
    setText(w->gifImageName, "zebchip.gif");
    setText(w->bmpImageName, "zebchip.bmp");
    for (int t = 0; t < kSystemTextEntries; t += 3) setText(w->systemTexts[t], texts[t % 5]);
    if (pin) setText(w->mapPin, "2468");
    w->initialStatus = {100, 10, 5, 50};
    w->playerStart = {mapSize / 2, mapSize / 2};
    MapCodec codec;
    auto length = codec.write(*w);
    if (!length) std::exit(1);
    auto bytes = codec.fileBytes(*length);
    return {bytes.begin(), bytes.end()};
}

// A current file built by hand with a map size the writer never chooses (the view's 11 cells).
Bytes narrowMap() {
    const int n = 11;
    Bytes image(90 + 4 * n * n + 120 * 2, 0);
    image[2] = 31;
    image[34] = 1;
    image[36] = 1;
    image[46] = n;
    image[48] = 2;
    image[90 + 2 * (n * n - 1)] = 3;
    image[90 + 4 * n * n + 120] = 0;  // object record 0
    const std::uint16_t sum = imageChecksum(image);
    image[0] = static_cast<unsigned char>(sum & 0xFF);
    image[1] = static_cast<unsigned char>(sum >> 8);
    Bytes out(image.size() * 2 + 4096);
    TextWriter texts{out, *encodeRuns(image, out)};
    for (const char* t : {"", "", "one", "name", "", "", ""}) writeFileText(texts, t);
    for (int t = 0; t < kSystemTextEntries; ++t) writeFileText(texts, "");
    out.resize(texts.position);
    return out;
}

Bytes oldMap(int version) {
    test::OldMapFile old(version, 3, 4);
    old.setCell(false, 10, 20, 7);
    old.setCell(true, 70, 70, 250);
    old.setSlot(true, 2, 0, 2);
    old.setSlot(true, 2, 3, 18);
    old.setSlot(true, 2, 16, 150);
    old.setSlot(true, 2, 20, 0x0105);
    old.setSlot(true, 2, 21, 0xA0FA);
    std::string pin = version >= 29 ? scramblePin("77") : "77";
    return old.bytes({"zero", "one", "two##three"}, "old world", pin, "a.bmp", "a.gif");
}

// --- JSON forms ---

// A JSON run costs what its text's length costs, and the layer rows are most of a world's text. Each
// seed world therefore goes in at the smallest map size too, its records and texts whole; and at its
// own map size only where that text stays short.
constexpr std::size_t kLongestJsonSeed = 64 * 1024;

// The world a map file reads into.
const World& worldOf(const Bytes& file) {
    static MapCodec codec;
    static const std::unique_ptr<World> current = [] {  // lends old files their system texts
        auto w = std::make_unique<World>();
        w->reset();
        return w;
    }();
    const std::size_t length = std::min(file.size(), codec.fileBuffer().size());
    std::copy_n(file.begin(), length, codec.fileBuffer().begin());
    const ReadOutcome read = codec.read(length, *current);
    if (!read.ok) {
        std::fprintf(stderr, "makeseeds: a map seed does not read: %s\n", read.problem.c_str());
        std::exit(1);
    }
    return *codec.scratch();
}

void saveJson(const fs::path& path, const std::string& json) {
    if (json.size() <= kLongestJsonSeed) save(path, Bytes(json.begin(), json.end()));
}

// Writes the map seed, and its world's JSON forms beside it.
void saveMap(const fs::path& root, const std::string& name, const Bytes& file) {
    save(root / "mapfile" / (name + ".dat"), file);
    static const std::unique_ptr<World> narrowed = std::make_unique<World>();
    *narrowed = worldOf(file);
    saveJson(root / "worldjson" / (name + ".json"), exchange::exportWorldJson(*narrowed));
    if (narrowed->mapSize == kViewCells) return;
    narrowed->mapSize = kViewCells;
    saveJson(root / "worldjson" / (name + "-narrowed.json"), exchange::exportWorldJson(*narrowed));
}

Bytes fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        std::fprintf(stderr, "makeseeds: cannot read %s\n", path.c_str());
        std::exit(1);
    }
    return bytes;
}

// --- Bitmaps ---

void put16(Bytes& b, std::uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

Bytes bitmap(int width, int height, int bits, int coloursUsed, int headerSize) {
    const int tableEntries = coloursUsed ? coloursUsed : bits <= 8 ? 1 << bits : 0;
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * bits + 31) / 32 * 4;
    const std::uint32_t pixelOffset = 14 + headerSize + 4 * tableEntries;
    const std::uint32_t fileSize = pixelOffset + stride * height;
    Bytes b;
    b.push_back('B');
    b.push_back('M');
    put32(b, fileSize);
    put32(b, 0);
    put32(b, pixelOffset);
    put32(b, headerSize);
    put32(b, width);
    put32(b, height);
    put16(b, 1);
    put16(b, bits);
    put32(b, 0);
    put32(b, stride * height);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, coloursUsed);
    put32(b, 0);
    b.resize(14 + headerSize, 0);
    for (int i = 0; i < tableEntries; ++i) put32(b, 0x00010203u * (i & 0x3F));
    for (std::uint32_t i = 0; i < stride * height; ++i) b.push_back(static_cast<unsigned char>(i * 37 + i / stride));
    return b;
}

// --- GIFs ---

int appendTo(GifFileType* gif, const GifByteType* bytes, int n) {
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + n);
    return n;
}

struct GifSeed {
    int screenWidth, screenHeight;
    int left, top, width, height;
    bool interlaced = false;
    int transparent = -1;
    bool localColours = false;
    bool secondFrame = false;
};

Bytes gif(const GifSeed& s) {
    Bytes out;
    int error = 0;
    GifFileType* g = EGifOpen(&out, appendTo, &error);
    GifColorType colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = {GifByteType(i * 16), GifByteType(255 - i * 16), GifByteType(i * 5)};
    ColorMapObject* global = GifMakeMapObject(16, colours);
    ColorMapObject* local = s.localColours ? GifMakeMapObject(4, colours + 8) : nullptr;
    EGifSetGifVersion(g, true);
    bool ok = EGifPutScreenDesc(g, s.screenWidth, s.screenHeight, 4, 0, global) == GIF_OK;
    for (int frame = 0; frame < (s.secondFrame ? 2 : 1) && ok; ++frame) {
        if (s.transparent >= 0) {
            GifByteType control[4] = {1, 0, 0, GifByteType(s.transparent)};
            ok = ok && EGifPutExtension(g, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK;
        }
        ok = ok && EGifPutImageDesc(g, s.left, s.top, s.width, s.height, s.interlaced, local) == GIF_OK;
        std::vector<GifPixelType> line(static_cast<std::size_t>(s.width));
        for (int y = 0; y < s.height && ok; ++y) {
            for (int x = 0; x < s.width; ++x) line[static_cast<std::size_t>(x)] = GifPixelType((x / 3 + y + frame) % (local ? 4 : 16));
            ok = EGifPutLine(g, line.data(), s.width) == GIF_OK;
        }
    }
    EGifCloseFile(g, &error);
    GifFreeMapObject(global);
    if (local) GifFreeMapObject(local);
    if (!ok) {
        std::fprintf(stderr, "makeseeds: giflib refused a seed\n");
        std::exit(1);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: makeseeds OUTPUT_FOLDER [MAP_FILE...]\n");
        return 2;
    }
    const fs::path root = argv[1];
    for (const char* d : {"mapfile", "worldjson", "dibimage", "gifpicture"}) fs::create_directories(root / d);

    struct MapSeed {
        int mapSize, records, messages;
        bool pin;
    } maps[] = {
        // Mostly small maps, whose runs are quick, and a few of each larger size: a run costs what its
        // map size and records cost, and the fuzzer picks among inputs evenly.
        {101, 1, 1, false}, {101, 5, 12, true}, {101, 40, 3, false}, {101, 2, 200, false}, {151, 20, 40, false},
        {151, 1, 0, true}, {201, 3, 3, false}, {201, 60, 5, false}, {301, 200, 10, true}, {501, 50, 500, false},
        {751, 1, 1, false}, {1001, 2, 2, false}, {101, 4000, 30, false}, {101, 300, 5000, false},
    };
    for (const MapSeed& m : maps)
        saveMap(root, "current-" + std::to_string(m.mapSize) + "-" + std::to_string(m.records) + "-" +
                          std::to_string(m.messages) + (m.pin ? "-pin" : ""),
                currentMap(m.mapSize, m.records, m.messages, m.pin));
    saveMap(root, "current-11", narrowMap());
    for (int version : {27, 28, 29}) saveMap(root, "version-" + std::to_string(version), oldMap(version));
    for (int i = 2; i < argc; ++i) saveMap(root, fs::path(argv[i]).stem().string(), fileBytes(argv[i]));

    for (int bits : {1, 4, 8, 16, 24, 32})
        for (auto [w, h] : {std::pair{1, 1}, {7, 3}, {40, 40}})
            save(root / "dibimage" / ("depth" + std::to_string(bits) + "-" + std::to_string(w) + "x" + std::to_string(h) + ".bmp"),
                 bitmap(w, h, bits, 0, 40));
    save(root / "dibimage" / "colours-used-5.bmp", bitmap(9, 4, 8, 5, 40));
    save(root / "dibimage" / "header-108.bmp", bitmap(5, 5, 24, 0, 108));
    save(root / "dibimage" / "wide-400x8.bmp", bitmap(400, 8, 8, 0, 40));

    const GifSeed gifs[] = {
        {1, 1, 0, 0, 1, 1},
        {40, 40, 0, 0, 40, 40, false, 3},
        {400, 80, 0, 0, 400, 80, true},
        {500, 30, 0, 0, 500, 30},                          // wider than the chip picture
        {120, 60, 30, 20, 50, 25, false, -1, true},        // offset frame with its own colours
        {40, 40, 0, 0, 40, 40, true, 0, false, true},      // interlaced, two frames
        {60, 20, 50, 15, 30, 10},                          // frame partly off the screen
    };
    int k = 0;
    for (const GifSeed& s : gifs) save(root / "gifpicture" / ("seed-" + std::to_string(k++) + ".gif"), gif(s));
    return 0;
}
