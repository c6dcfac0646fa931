// A mouse wheel's turn counted in whole notches.
#pragma once

namespace zeb {

// Fine-grained wheels and touch pads send parts of a notch; they add up to whole steps, and what is
// left over waits for the next turn in the same direction (or is taken back by a turn the other way).
class WheelNotches {
public:
    static constexpr int kNotch = 120;  // angle delta of one notch, in eighths of a degree

    // Adds an angle delta and gives the whole notches it completes, signed as the delta.
    int turn(int angleDelta) {
        rest_ += angleDelta;
        const int notches = rest_ / kNotch;
        rest_ -= notches * kNotch;
        return notches;
    }

private:
    int rest_ = 0;
};

}  // namespace zeb
