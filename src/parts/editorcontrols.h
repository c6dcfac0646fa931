// Control ids the part editors' dialogs share beyond the field tables' own.
#pragma once
#include "parts/kinds.h"

namespace zeb::parts::control {

inline constexpr int kObjectKindList = 1002;
inline constexpr int kBackgroundKindList = 1027;
inline constexpr int kConfirm = 1;     // "決定"; Enter
inline constexpr int kClose = 2;       // Esc and the close box: closes and applies like 決定
inline constexpr int kDiscard = 1080;  // "取り消し": restores the record, applies nothing

constexpr int kindList(PartFamily family) {
    return family == PartFamily::Object ? kObjectKindList : kBackgroundKindList;
}

}  // namespace zeb::parts::control
