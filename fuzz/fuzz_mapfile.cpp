// libFuzzer target: any bytes handed to the map file reader are refused or read within the world's
// capacities; whatever is read can be written and read again, and saving settles on the same bytes.
// Reads and writes go through the codec's own scratch world, so each costs what the input's map
// size and record counts cost, not what the largest world costs.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "document/limits.h"
#include "document/mapcodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static zeb::MapCodec codec;
    static const std::unique_ptr<zeb::World> current = [] {  // lends old files their system texts
        auto w = std::make_unique<zeb::World>();
        w->reset();
        return w;
    }();
    static std::vector<unsigned char> previous;
    size = std::min(size, zeb::kCodecBufferBytes);
    std::memcpy(codec.fileBuffer().data(), data, size);
    if (!codec.read(size, *current).ok) return 0;

    auto written = codec.writeScratch();
    if (!written) return 0;  // a file may read into a world too large to write
    // Our own output must read back, and from the second save on, saving what was loaded must give the
    // same bytes again. (The first save may still normalise: a lone CR read from a file is dropped on
    // saving, so the message count can shrink once.)
    for (int round = 0; round < 2; ++round) {
        auto bytes = codec.fileBytes(*written);
        previous.assign(bytes.begin(), bytes.end());
        if (!codec.read(*written, *current).ok) __builtin_trap();
        written = codec.writeScratch();
        if (!written) __builtin_trap();
        if (*written == previous.size() && std::memcmp(codec.fileBytes(*written).data(), previous.data(), *written) == 0)
            return 0;
    }
    __builtin_trap();
}
