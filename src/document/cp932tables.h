// The lookup tables behind cp932.h. Native builds take them from the system's iconv ("CP932");
// the web player, whose C library has no code page 932, from a copy of those very tables that
// the build writes with the native ones (tools/makecp932table.cpp).
#pragma once
#include <array>
#include <cstdint>

namespace zeb::cp932 {

struct Tables {
    Tables();
    std::array<std::uint16_t, 0x10000> toUnit{};    // index: byte, or lead<<8|trail; '?' where undefined
    std::array<std::uint16_t, 0x10000> fromUnit{};  // 0: not in the code page
};

// Built on first use.
const Tables& tables();

}  // namespace zeb::cp932
