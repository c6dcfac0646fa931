// libFuzzer target: any text handed to import is refused with a message, or read into a world whose
// exported text imports again to a world that exports the very same text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "exchange/worldjson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::unique_ptr<zeb::World> world = std::make_unique<zeb::World>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zeb::exchange::ImportOutcome outcome = zeb::exchange::importWorldJson(text, *world);
    if (!outcome.ok) {
        if (outcome.problem.empty()) __builtin_trap();  // zebmap would refuse without saying why
        return 0;
    }
    const std::string exported = zeb::exchange::exportWorldJson(*world);
    if (!zeb::exchange::importWorldJson(exported, *world).ok) __builtin_trap();
    if (zeb::exchange::exportWorldJson(*world) != exported) __builtin_trap();
    return 0;
}
