// Fields held in maps: what a dialog's controls would show, by control id.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "document/cp932.h"
#include "document/fields.h"

namespace zeb::test {

// Stands in for a dialog's controls with maps keyed by control id. Tests can fill fields before
// code reads them, then inspect what the code wrote, which lists it filled and which ids it hid.
class MemoryFields : public Fields {
public:
    // An id that was only hidden does not count as present; it needs text or a list selection.
    bool has(int id) const override { return texts.count(id) != 0 || selections.count(id) != 0; }
    std::string text(int id, std::size_t maxBytes) const override {
        auto it = texts.find(id);
        // An unknown id reads as empty text. Known text is cut to maxBytes by cp932::cutToBytes.
        return it == texts.end() ? std::string() : std::string(cp932::cutToBytes(it->second, maxBytes));
    }
    void setText(int id, std::string_view cp932) override { texts[id] = std::string(cp932); }
    int selection(int id) const override {
        auto it = selections.find(id);
        // An id that never got a list reads as -1.
        return it == selections.end() ? -1 : it->second;
    }
    void setList(int id, std::span<const std::string_view> items, int selected) override {
        lists[id].assign(items.begin(), items.end());
        selections[id] = selected;
    }
    void setVisible(int id, bool visible) override {
        if (visible) hidden.erase(id); else hidden.insert(id);
    }

    // Typing UTF-8 text into a field, as the author would.
    void type(int id, std::string_view utf8) { texts[id] = cp932::fromUtf8(utf8); }
    // The 100000-byte limit lets text() return the whole stored text before it is converted back
    // to UTF-8.
    std::string utf8(int id) const { return cp932::toUtf8(text(id, 100000)); }

    std::map<int, std::string> texts;
    std::map<int, std::vector<std::string>> lists;
    std::map<int, int> selections;
    std::set<int> hidden;
};

}  // namespace zeb::test
