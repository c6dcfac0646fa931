// Writes the sample world mapdata/zebmap.dat through the editor's own core, so it is exactly what
// the editor would save. Run: build/makesamplemap mapdata
#include <cstdio>
#include <string>

#include "document/cp932.h"
#include "document/mapfile.h"
#include "document/messagetable.h"

namespace {

using namespace zeb;

struct Part {
    int number;
    int kind;
    int chipX, chipY;
    const char* message;  // UTF-8
};

void addPart(World& w, PartTable& table, const Part& p, QuietHost& host) {
    PartRecord& r = table[p.number];
    r[slot::kNumber] = p.number;
    r[slot::kKind] = p.kind;
    r[slot::kChipX] = p.chipX;
    r[slot::kChipY] = p.chipY;
    if (p.message) {
        std::string text = cp932::fromUtf8(p.message);
        storeMessage(w, r[slot::kMessage], text, host);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QuietHost host;
    MapSession session(host);
    session.folder = argc > 1 ? argv[1] : "mapdata";
    World& w = *session.doc.world;

    setText(w.worldName, cp932::fromUtf8("ゼブの小さな村"));
    setText(w.gifImageName, "zebchip.gif");
    setText(w.bmpImageName, "zebchip.bmp");
    w.playerStart = {5, 5};
    w.gameOver = {5, 5};
    w.initialStatus = {100, 10, 10, 50};
    w.lifeLimit = 500;

    const Part backgrounds[] = {
        {1, 0, 0, 0, nullptr},                                   // grass road
        {2, 0, 40, 0, nullptr},                                  // path
        {3, 1, 80, 0, "木が生い茂っていて進めない。"},            // wall: trees
    };
    const Part objects[] = {
        {1, 1, 0, 80, "ようこそ、ゼブの村へ！\r\n北の扉には鍵がかかっている。"},  // villager
        {2, 6, 40, 80, "スライムが現れた！"},                      // monster
        {3, 4, 80, 80, "小さな鍵を手に入れた。"},                  // item: key
        {4, 5, 120, 80, "鍵で扉を開けた。"},                       // door
    };
    for (const auto& p : backgrounds) addPart(w, w.backgroundParts, p, host);
    for (const auto& p : objects) addPart(w, w.objectParts, p, host);
    w.objectParts[4][14] = 3;  // the door opens with the key

    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) w.backgroundLayer[y][x] = (x == 0 || y == 0 || x == 29 || y == 29) ? 3 : 1;
    for (int x = 1; x < 29; ++x) w.backgroundLayer[10][x] = 2;
    w.objectLayer[6][7] = 1;
    w.objectLayer[12][15] = 2;
    w.objectLayer[20][20] = 3;
    w.objectLayer[0][15] = 4;
    w.backgroundLayer[0][15] = 2;

    setText(session.doc.mapFileName, "zebmap.dat");
    if (!saveMapFile(session)) {
        std::fprintf(stderr, "makesamplemap: cannot write %s/zebmap.dat\n", session.folder.c_str());
        return 1;
    }
    return 0;
}
