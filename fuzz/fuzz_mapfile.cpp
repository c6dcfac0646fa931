// libFuzzer target: any bytes handed to the map file reader are refused or read within the world's
// capacities; whatever is read can be written, read again and written to the very same bytes.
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
    static std::vector<unsigned char> firstWrite;
    size = std::min(size, zeb::kCodecBufferBytes);
    std::memcpy(codec.fileBuffer().data(), data, size);
    if (!codec.read(size, *current).ok) return 0;

    auto written = codec.writeScratch();
    if (!written) return 0;  // a file may read into a world too large to write
    auto bytes = codec.fileBytes(*written);
    firstWrite.assign(bytes.begin(), bytes.end());
    if (!codec.read(*written, *current).ok) __builtin_trap();  // our own output must read back
    auto again = codec.writeScratch();
    if (!again || *again != firstWrite.size() || std::memcmp(codec.fileBytes(*again).data(), firstWrite.data(), *again) != 0)
        __builtin_trap();  // and a world read from our own output must write the same bytes
    return 0;
}
