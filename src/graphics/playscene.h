// A play state as its frame shows it: the one place that decides what the window and
// `zebmap play --frame` take from the rules of play.
#pragma once
#include "graphics/playframe.h"
#include "play/playstate.h"

namespace zeb {

// The played world, the player and the message or question that waits. The panel gives attack
// and defence as a battle counts them, with the items in the box. The scene refers to `play`'s
// world: it holds while `play` is neither changed nor gone.
PlayScene playSceneOf(const play::PlayState& play, bool secondChips);

}  // namespace zeb
