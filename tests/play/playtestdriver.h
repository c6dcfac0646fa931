// Plays a tiny world from a text of keys, as `zebmap play` does, keeping every text the player saw.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/cp932.h"
#include "document/mapdocument.h"
#include "play/playkeys.h"
#include "play/playstate.h"

namespace zeb::test {

inline void putObject(World& w, int x, int y, int object) { w.objectLayer[y][x] = static_cast<std::int16_t>(object); }

// The texts shown (UTF-8), in order; a question's text starts with "?".
inline std::vector<std::string> playKeys(play::PlayState& state, std::string_view keys) {
    const play::ParsedKeys parsed = play::parsePlayKeys(keys);
    EXPECT_FALSE(parsed.error) << *parsed.error;
    std::vector<std::string> shown;
    auto closeMessages = [&] {
        while (state.waiting() == play::Waiting::Message) {
            shown.push_back(cp932::toUtf8(state.shownText()));
            state.closeMessage();
        }
    };
    for (const play::PlayKey& key : parsed.keys) {
        switch (key.type) {
            case play::PlayKey::Type::Step:
                state.step(key.letter == 'U'   ? play::Direction::Up
                           : key.letter == 'D' ? play::Direction::Down
                           : key.letter == 'L' ? play::Direction::Left
                                               : play::Direction::Right);
                break;
            case play::PlayKey::Type::Answer:
                shown.push_back("?" + cp932::toUtf8(state.shownText()));
                EXPECT_TRUE(state.answer(key.letter == 'Y')) << "no question waits";
                break;
            case play::PlayKey::Type::UseItem: state.useItem(key.place); break;
        }
        closeMessages();
    }
    return shown;
}

// The kinds of the logged events, joined by blanks.
inline std::string eventKinds(const play::PlayState& state) {
    std::string kinds;
    for (const play::PlayEvent& e : state.events()) {
        if (!kinds.empty()) kinds += ' ';
        kinds += play::eventKindKey(e.kind);
    }
    return kinds;
}

}  // namespace zeb::test
