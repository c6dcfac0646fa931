// Taking a frame's scene out of a play state.
#include "graphics/playscene.h"

#include "document/cp932.h"

namespace zeb {

// The scene's spans point straight into the world's layers and part tables, so it stays valid only
// while `play` is unchanged. Only the player's figures, the box and the flags are copied into it.
PlayScene playSceneOf(const play::PlayState& play, bool secondChips) {
    const play::PlayWorld& world = play.world();
    const play::Player& player = play.player();
    PlayScene scene;
    scene.mapSize = world.mapSize;
    scene.backgroundLayer = world.backgroundLayer;
    scene.objectLayer = world.objectLayer;
    scene.backgroundParts = world.backgroundParts;
    scene.objectParts = world.objectParts;
    scene.player = player.cell;
    scene.life = player.life;
    scene.lifeLimit = world.lifeLimit;
    scene.attack = play.battleAttack();
    scene.defence = play.battleDefence();
    scene.gold = player.gold;
    for (int i = 0; i < kPlayBoxPlaces; ++i) scene.box[std::size_t(i)] = player.box[std::size_t(i)];
    scene.steps = player.steps;
    scene.secondChips = secondChips;
    // The message is set only while the play waits on something. The shown text is CP932,
    // converted through UTF-16 into the QString; otherwise it stays empty, which the frame reads
    // as no message.
    if (play.waiting() != play::Waiting::None) scene.message = QString::fromStdU16String(cp932::toUtf16(play.shownText()));
    // A waiting plain message leaves this false, so its box keeps no answer row.
    scene.question = play.waiting() == play::Waiting::Question;
    return scene;
}

}  // namespace zeb
