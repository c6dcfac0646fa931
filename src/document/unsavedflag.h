// The unsaved-changes flag, which tells whoever shows it (the window title) each time it flips.
#pragma once
#include <functional>

namespace zeb {

class UnsavedFlag {
public:
    UnsavedFlag& operator=(bool value) {
        if (value != value_) {
            value_ = value;
            if (changed_) changed_(value);
        }
        return *this;
    }
    operator bool() const { return value_; }

    // Called with the new value whenever the flag flips, never when it is set to what it was.
    void onChange(std::function<void(bool)> changed) { changed_ = std::move(changed); }

private:
    bool value_ = false;
    std::function<void(bool)> changed_;
};

}  // namespace zeb
