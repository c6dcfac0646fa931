// The code page 932 tables of the web player: the native build's, written at build time
// (tools/makecp932table), since the browser's C library has no code page 932 of its own.
#include <memory>

#include "document/cp932tables.h"

namespace zeb::cp932 {
namespace {
#include "cp932table.inc"
}  // namespace

Tables::Tables() {
    toUnit.fill(u'?');
    for (const auto& [index, unit] : kToUnitPairs) toUnit[index] = unit;
    for (const auto& [unit, bytes] : kFromUnitPairs) fromUnit[unit] = bytes;
}

const Tables& tables() {
    static const std::unique_ptr<Tables> instance = std::make_unique<Tables>();
    return *instance;
}

}  // namespace zeb::cp932
