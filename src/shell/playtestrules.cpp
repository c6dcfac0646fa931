// The playtest's start cell, its view's origin and its record of keys.
#include "shell/playtestrules.h"

#include <algorithm>

#include "play/playview.h"

namespace zeb {

namespace {

constexpr int kKeysPerLine = 20;

// The upper bound is max(0, mapSize - 1) so that std::clamp never gets hi < lo; a map of size 0
// gives 0.
int insideMap(int coordinate, int mapSize) { return std::clamp(coordinate, 0, std::max(0, mapSize - 1)); }

}  // namespace

CellPosition playtestStartCell(const EditorState& state, int mapSize, std::optional<ViewCell> pointerCell) {
    const ViewCell cell = pointerCell.value_or(ViewCell{kViewCells / 2, kViewCells / 2});
    // The pointer cell is relative to the view, so the view origin is added before clamping.
    return {insideMap(state.viewColumn + cell.column, mapSize), insideMap(state.viewRow + cell.row, mapSize)};
}

int playViewOrigin(int playerCoordinate, int mapSize) { return play::playViewOrigin(playerCoordinate, mapSize); }

void PlayKeyRecord::add(const std::string& key) {
    // Each key is stored with a trailing line break. The next key turns it into a blank, or keeps
    // it as a break after every 20th key, so the text always ends in a break.
    if (count_ > 0) text_.back() = count_ % kKeysPerLine == 0 ? '\n' : ' ';
    text_ += key;
    text_ += '\n';
    ++count_;
}

void PlayKeyRecord::step(char direction) { add(std::string(1, direction)); }
void PlayKeyRecord::answer(bool yes) { add(yes ? "Y" : "N"); }
void PlayKeyRecord::useItem(int place) {
    std::string key(1, 'I');
    // For example, place 3 gives "I3".
    key += std::to_string(place);
    add(key);
}

void PlayKeyRecord::clear() {
    text_.clear();
    count_ = 0;
}

}  // namespace zeb
