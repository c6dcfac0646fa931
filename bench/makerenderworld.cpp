// Writes the render benchmark's world twice over into a folder: world.dat with its chip picture
// chips.gif for zebmap, and world.tmx with the same picture as chips.png for a general tile editor's
// rasterizer. Run: build/makerenderworld FOLDER
#include <gif_lib.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

#include "benchworld.h"
#include "document/fixedtext.h"
#include "document/mapfile.h"

namespace {

using namespace zeb;
using namespace zeb::bench;

// Builds a palette from the picture's distinct colours in scan order, then writes each pixel as
// its palette index. Returns false if any step fails.
bool writeGif(const QImage& picture, const std::filesystem::path& path) {
    // The grey is index 0 and the GIF's transparent colour, as the game's pictures have it.
    std::map<QRgb, int> index{{kGifTransparentFill, 0}};
    std::vector<GifColorType> table(256);
    table[0] = {158, 158, 158};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            if (index.count(c)) continue;
            // A 257th colour stops the whole write before any file is opened.
            if (index.size() == 256) return false;
            // Each new colour takes the next free index, equal to the map's size before the
            // emplace.
            table[index.size()] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
            index.emplace(c, int(index.size()));
        }
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif) return false;
    ColorMapObject* map = GifMakeMapObject(256, table.data());
    // Marks the file as GIF89, which the graphics control extension written below needs.
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, picture.width(), picture.height(), 8, 0, map) == GIF_OK;
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    // Index 0 is the grey, so viewers show those pixels as see-through.
    control.TransparentColor = 0;
    GifByteType extension[4];
    const std::size_t n = EGifGCBToExtension(&control, extension);
    ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(n), extension) == GIF_OK;
    // One image covering the whole screen, not interlaced, using the global colour table.
    ok = ok && EGifPutImageDesc(gif, 0, 0, picture.width(), picture.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(std::size_t(picture.width()));
    // Stops at the first line that fails to write.
    for (int y = 0; ok && y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) row[std::size_t(x)] = GifPixelType(index[picture.pixel(x, y)]);
        ok = EGifPutLine(gif, row.data(), picture.width()) == GIF_OK;
    }
    // The close comes first in the && so the file is always closed, even after an earlier failure.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    return ok;
}

// One tile layer as CSV, the rasterizer's tile ids being chip + 1 (0: no tile).
template <typename ChipAt>
void writeLayer(std::ofstream& out, int id, const char* name, ChipAt chipAt) {
    // The layer's data holds one row of CSV per map row.
    out << " <layer id=\"" << id << "\" name=\"" << name << "\" width=\"" << kMaxMapSize << "\" height=\""
        << kMaxMapSize << "\">\n  <data encoding=\"csv\">\n";
    std::string line;
    for (int y = 0; y < kMaxMapSize; ++y) {
        line.clear();
        for (int x = 0; x < kMaxMapSize; ++x) {
            // Object cells with no object give -1, which becomes tile id 0, meaning empty.
            line += std::to_string(chipAt(x, y) + 1);
            // A comma follows every value except the layer's very last, since the CSV runs on
            // across lines.
            if (x + 1 < kMaxMapSize || y + 1 < kMaxMapSize) line += ',';
        }
        out << line << '\n';
    }
    out << "</data>\n </layer>\n";
}

// The tileset is 10 columns of 40-pixel tiles over the 400 x 800 picture. Its transparent colour
// is the same grey. Returns whether the stream stayed good.
bool writeTmx(const std::filesystem::path& path) {
    std::ofstream out(path);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" << kMaxMapSize
        << "\" height=\"" << kMaxMapSize
        << "\" tilewidth=\"40\" tileheight=\"40\" infinite=\"0\" nextlayerid=\"3\" nextobjectid=\"1\">\n"
        << " <tileset firstgid=\"1\" name=\"chips\" tilewidth=\"40\" tileheight=\"40\" tilecount=\"" << kBenchChips
        << "\" columns=\"10\">\n  <image source=\"chips.png\" trans=\"9e9e9e\" width=\"400\" height=\"800\"/>\n"
        << " </tileset>\n";
    writeLayer(out, 1, "background", backgroundChipAt);
    writeLayer(out, 2, "objects", objectChipAt);
    out << "</map>\n";
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makerenderworld FOLDER\n");
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    // Creates the folder if it is missing, so later writes have a place to go.
    std::filesystem::create_directories(folder);
    const QImage picture = benchChipPicture();

    QuietHost host;
    auto session = std::make_unique<MapSession>(host);
    session->folder = folder;
    *session->doc.world = *benchWorld();
    setText(session->doc.world->gifImageName, "chips.gif");
    setText(session->doc.mapFileName, "world.dat");
    // The chain stops at the first failure, so later files are not written.
    const bool ok = saveMapFile(*session) && writeGif(picture, folder / "chips.gif") &&
                    picture.save(QString::fromStdString((folder / "chips.png").string()), "PNG") &&
                    writeTmx(folder / "world.tmx");
    if (!ok) std::fprintf(stderr, "makerenderworld: cannot write into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
