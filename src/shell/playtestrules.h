// What the playtest window decides without Qt: where play starts, which cells the play view shows,
// and the record of the keys played, written as `zebmap play --keys-file` reads it.
#pragma once
#include <optional>
#include <string>

#include "document/mapdocument.h"
#include "shell/editorstate.h"
#include "shell/mapmouse.h"

namespace zeb {

// Where "ここからテストプレイ" starts: the cell under the pointer when it is over the map view (a
// position of the map view's axes, as PointerState holds it), else the view's centre cell; held
// inside the map, since a view left beyond a smaller map shows cells off it.
CellPosition playtestStartCell(const EditorState& state, int mapSize, std::optional<ViewCell> pointerCell);

// The first column (or row) the play view shows: the player in the middle of its 11 cells, the
// view held inside the map at its edges. A map narrower than the view starts at 0.
int playViewOrigin(int playerCoordinate, int mapSize);

// The keys played so far: U D L R steps, Y N answers, I1 … I12 item uses. Closing a message is no
// key of the record: replaying the steps brings the same messages up again.
class PlayKeyRecord {
public:
    void step(char direction);  // 'U', 'D', 'L' or 'R'
    void answer(bool yes);
    void useItem(int place);
    void clear();

    bool empty() const { return count_ == 0; }
    // The keys separated by blanks, twenty to a line, each line ended by a line break.
    const std::string& text() const { return text_; }

private:
    void add(const std::string& key);

    std::string text_;
    int count_ = 0;
};

}  // namespace zeb
