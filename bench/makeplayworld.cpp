// Writes the play benchmarks' world (playbenchworld.h) as FOLDER/largest.dat, naming the sample's
// chip picture zebchip.gif, for the web player's benchmark (bench/web_vs_native.py).
// Run: build/makeplayworld FOLDER
#include <iostream>

#include "document/atomicfile.h"
#include "document/fixedtext.h"
#include "playbenchworld.h"

int main(int argc, char** argv) {
    using namespace zeb;
    if (argc != 2) {
        std::cerr << "usage: makeplayworld FOLDER\n";
        return 1;
    }
    auto world = std::make_unique<World>(bench::largestWorld());
    setText(world->gifImageName, "zebchip.gif");
    auto codec = std::make_unique<MapCodec>();
    const auto length = codec->write(*world);
    const std::filesystem::path path = std::filesystem::path(argv[1]) / "largest.dat";
    if (!length || !writeFileReplacing(path, codec->fileBytes(*length))) {
        std::cerr << "makeplayworld: " << path.string() << " cannot be written\n";
        return 2;
    }
    return 0;
}
