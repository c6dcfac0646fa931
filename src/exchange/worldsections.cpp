// Which numbered texts the system messages keep.
#include "exchange/worldsections.h"

namespace zeb::exchange {

const SystemMessageStorage* systemMessageAt(bool inMessageTable, int entry) {
    for (const SystemMessageStorage& s : systemMessageStorage())
        if (s.inMessageTable == inMessageTable && s.entry == entry) return &s;
    return nullptr;
}

}  // namespace zeb::exchange
