// A dialog's controls as the rules see them: texts and list selections by control id.
// The Qt layer answers from the dialog's widgets; tests answer from a map.
#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace zeb {

class Fields {
public:
    virtual ~Fields() = default;

    virtual bool has(int id) const = 0;
    // The control's text in code page 932, cut to at most maxBytes without splitting a character.
    virtual std::string text(int id, std::size_t maxBytes) const = 0;
    virtual void setText(int id, std::string_view cp932) = 0;
    // The selected row of a list or combo box; -1 when none.
    virtual int selection(int id) const = 0;
    // Replaces the rows of a list or combo box (code page 932 texts); -1 selects none.
    virtual void setList(int id, std::span<const std::string_view> items, int selected) = 0;
    virtual void setVisible(int id, bool visible) = 0;
};

}  // namespace zeb
