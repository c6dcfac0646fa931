// libFuzzer target: any bytes handed to the map file reader are refused or read within the world's
// capacities, and whatever is read can be written and read again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "document/limits.h"
#include "document/mapcodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static zeb::MapCodec codec;
    static std::unique_ptr<zeb::World> current = [] {
        auto w = std::make_unique<zeb::World>();
        w->reset();
        return w;
    }();
    size = std::min(size, zeb::kCodecBufferBytes);
    std::memcpy(codec.fileBuffer().data(), data, size);
    if (!codec.read(size, *current).ok) return 0;

    std::swap(codec.scratch(), current);
    auto written = codec.write(*current);
    if (written && !codec.read(*written, *current).ok) __builtin_trap();  // our own output must read back
    return 0;
}
