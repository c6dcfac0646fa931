// Filling and storing the system messages, with the BLANK rule.
#include "settings/systemmessages.h"

#include <array>
#include <string>

#include "document/cp932.h"

namespace zeb {
namespace {

using Storage = SystemMessageStorage;

// Listed in the dialog's order: message-table entries 5 to 8 first, then system-text entries 0 to
// 2.
constexpr std::array<Storage, 7> kStorage = {{
    {systemMessagesId::kLinkConfirmation, true, 5, "link_confirmation"},
    {systemMessagesId::kGoldTooLittle, true, 6, "gold_too_little"},
    {systemMessagesId::kItemNotHeld, true, 7, "item_not_held"},
    {systemMessagesId::kItemUseConfirmation, true, 8, "item_use_confirmation"},
    {systemMessagesId::kClickItemTaken, false, 0, "click_item_taken"},
    {systemMessagesId::kItemsFull, false, 1, "items_full"},
    {systemMessagesId::kSoundQuestion, false, 2, "sound_question"},
}};

// Gives a reference into whichever table the storage names, so the same lookup serves the const
// world when filling and the editable world when confirming.
template <class W>  // World or const World
auto& storageOf(W& w, const Storage& s) {
    return s.inMessageTable ? w.messages[static_cast<std::size_t>(s.entry)] : w.systemTexts[static_cast<std::size_t>(s.entry)];
}

// Whether `word` starts at a character boundary of `text` somewhere; a byte search alone would
// also find it across the trail byte of a two-byte character.
bool containsWhole(std::string_view text, std::string_view word) {
    // i moves by the length of the character at i, so each comparison starts on a character's
    // first byte. The loop ends once fewer bytes than the word remain.
    for (std::size_t i = 0; i + word.size() <= text.size(); i += cp932::charLength(text, i)) {
        if (text.substr(i, word.size()) == word) return true;
    }
    return false;
}

}  // namespace

std::span<const SystemMessageStorage> systemMessageStorage() { return kStorage; }

bool mentionsBlank(std::string_view text) {
    // Converted once, on the first call, so it compares byte for byte with stored code page 932
    // texts.
    static const std::string fullWidth = cp932::fromUtf8("ＢＬＡＮＫ");
    // Only these three spellings match; a mixed-case "Blank" does not.
    return containsWhole(text, "blank") || containsWhole(text, fullWidth) || containsWhole(text, "BLANK");
}

void fillSystemMessages(const World& world, Fields& fields) {
    for (const Storage& s : kStorage) fields.setText(s.control, textOf(storageOf(world, s)));
}

void confirmSystemMessages(MapDocument& doc, Fields& fields) {
    World& w = *doc.world;
    bool changed = false;
    // Writes only a text that differs, so changed ends true only when some stored text really
    // changed.
    auto store = [&](MessageText& target, std::string_view text) {
        if (textOf(target) == text) return;
        setText(target, text);
        changed = true;
    };
    // Each field is read with at most kMessageBytes - 1 bytes.
    for (const Storage& s : kStorage) store(storageOf(w, s), fields.text(s.control, kMessageBytes - 1));
    // Runs after the fields are stored, so a field confirmed with BLANK in it is cut to "BLANK" in
    // the same step. Entry 9 is covered even though it has no field.
    for (int entry = kFirstBlankRuleEntry; entry <= kLastBlankRuleEntry; ++entry) {
        MessageText& m = w.messages[static_cast<std::size_t>(entry)];
        // A text that is already exactly "BLANK" is left alone by store and does not count as a
        // change.
        if (mentionsBlank(textOf(m))) store(m, "BLANK");
    }
    // Marks the document edited once, however many texts changed.
    if (changed) doc.edited();
}

}  // namespace zeb
