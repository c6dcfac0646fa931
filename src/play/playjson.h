// The play state as one JSON object, written without a JSON library so that every build of the
// engine (zebmap, the web player's window.zebplay.state()) gives the very same object.
#pragma once
#include <string>

#include "play/playstate.h"

namespace zeb::play {

// {"x","y","life","attack","defence","gold","box":[12 numbers],"steps","game_overs",
//  "waiting":"none"|"question","events":[{"step","kind","table":"object"|"background","part","x","y",
//  and the event's numbers}]} in UTF-8, on one line. A message that waits counts as "none": it only
// waits to be closed.
std::string stateJson(const PlayState& state);

}  // namespace zeb::play
