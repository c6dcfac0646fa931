// A Host that remembers what the author would have seen, word for word.
#pragma once
#include <string>
#include <vector>

#include "document/host.h"

namespace zeb::test {

// One message box as shown, compared field by field so a test can compare whole lists.
struct ShownMessage {
    std::string text;
    std::string caption;
    bool operator==(const ShownMessage&) const = default;
};

// Counts or stores each request. What it answers comes from fields the test sets beforehand.
class RecordingHost : public Host {
public:
    Answer message(std::string_view text, std::string_view caption, Buttons, Owner) override {
        messages.push_back({std::string(text), std::string(caption)});
        // Every message gets the same answer, whatever its buttons.
        return answer;
    }
    std::string askPin() override {
        ++pinPrompts;
        return pinToType;
    }
    void closePartEditors() override { ++editorCloses; }
    void takeUndoSnapshot() override { ++undoSnapshots; }
    void setTitle(std::string_view t) override { title = t; }
    void setMapScrollRange(int maximum) override { mapScrollMaximum = maximum; }

    Answer answer = Answer::Accepted;
    std::string pinToType;
    int pinPrompts = 0;
    int editorCloses = 0;
    int undoSnapshots = 0;
    // Stays -1 until a range is set, so that case differs from a range of 0.
    int mapScrollMaximum = -1;
    std::string title;
    std::vector<ShownMessage> messages;
};

}  // namespace zeb::test
