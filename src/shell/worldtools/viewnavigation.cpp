// The wheel, Go to and centring the view on a cell.
#include "shell/worldtools/viewnavigation.h"

#include <charconv>
#include <string>

#include "shell/worldtools/overviewrules.h"
#include "shell/worldtools/worldtooltexts.h"

namespace zeb {

// The message's upper bound is passed in already reduced by one: goToCell gives mapSize - 1, so a
// map of 501 cells reads "0 以上 500 以下".
std::string text::coordinateRangeMessage(std::string_view name, int last) {
    return "「" + std::string(name) + "」には 0 以上 " + std::to_string(last) + " 以下の数字を入力してください。";
}

std::string text::regionMessage(int last) {
    return "「範囲指定」の数値範囲が規定値を超えています。\n X と Y は 0 以上 " + std::to_string(last) +
           " 以下、幅と高さは 1 以上を指定してください。";
}

// The count's sign picks the direction and its magnitude the number of single-line requests, so -3
// sends three LineBack requests.
void scrollByWheel(Editor& editor, Axis axis, int steps) {
    // A count of zero picks LineBack, but the loop then runs no times and the view stays put.
    const ScrollRequest request = steps > 0 ? ScrollRequest::LineForward : ScrollRequest::LineBack;
    for (int i = 0; i < (steps > 0 ? steps : -steps); ++i) editor.scroll(axis, request);
}

void centreViewOn(Editor& editor, int column, int row) {
    const int mapSize = editor.session.doc.world->mapSize;
    // One mapSize serves both axes: the column places the horizontal origin and the row the
    // vertical one.
    editor.scroll(Axis::Horizontal, ScrollRequest::Thumb, centredViewOrigin(column, mapSize));
    editor.scroll(Axis::Vertical, ScrollRequest::Thumb, centredViewOrigin(row, mapSize));
}

std::optional<int> typedCoordinate(std::string_view typed) {
    // Digits and blanks typed in full width (code page 932: 0x82 0x4F-0x58, 0x81 0x40) count as
    // their plain forms: a Japanese input method easily leaves them on.
    std::string text;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const auto lead = static_cast<unsigned char>(typed[i]);
        const auto trail = i + 1 < typed.size() ? static_cast<unsigned char>(typed[i + 1]) : 0u;
        if (lead < 0x80) {
            text += static_cast<char>(lead);
        } else if (lead == 0x82 && trail >= 0x4F && trail <= 0x58) {
            text += static_cast<char>('0' + (trail - 0x4F));
            ++i;
        } else if (lead == 0x81 && trail == 0x40) {
            text += ' ';
            ++i;
        } else {
            return std::nullopt;
        }
    }
    // Only spaces and tabs are trimmed, after full-width blanks have become spaces; nothing left
    // but blanks gives none.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    // The length runs from the first to the last non-blank, so " 42 " has first 1 and last 2,
    // leaving "42".
    const std::string_view number = std::string_view(text).substr(first, text.find_last_not_of(" \t") + 1 - first);
    // More than six characters is refused even with leading zeros, so "0000012" gives none.
    if (number.size() > 6) return std::nullopt;
    int value = 0;
    const char* end = number.data() + number.size();
    auto [stop, error] = std::from_chars(number.data(), end, value);
    // from_chars takes a leading '-' but not '+'; stopping short of the end refuses "12a", "1.5"
    // and "1 2".
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

bool goToCell(Editor& editor, std::string_view xText, std::string_view yText) {
    const int mapSize = editor.session.doc.world->mapSize;
    const std::optional<int> x = typedCoordinate(xText);
    const std::optional<int> y = typedCoordinate(yText);
    // X is checked before Y, so when both are bad only X's message is shown.
    for (auto [value, name] : {std::pair{x, text::kGoToX}, std::pair{y, text::kGoToY}}) {
        if (value && *value >= 0 && *value < mapSize) continue;
        editor.session.host->message(text::coordinateRangeMessage(name, mapSize - 1), text::kCaution, Buttons::Ok,
                                     Owner::ActiveDialog);
        return false;
    }
    // The outline is set before the view moves, so the centred repaint can already draw it.
    editor.state.outlinedCell = MapCell{*x, *y};
    centreViewOn(editor, *x, *y);
    return true;
}

}  // namespace zeb
