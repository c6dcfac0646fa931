// The event log as the author reads it: one Japanese line per event, e.g.
// "o12 モンスター: 3 ターンで勝利 (受けたダメージ 10, 所持金 +30)".
#pragma once
#include <string>

#include "play/playevent.h"
#include "play/playworld.h"

namespace zeb::play {

// The line of one event, code page 932, without a line break. The part is named as the part
// editors' titles name it ("o12", "m3") followed by its kind's name in `world`'s table.
std::string eventLine(const PlayEvent& event, const PlayWorld& world);

}  // namespace zeb::play
