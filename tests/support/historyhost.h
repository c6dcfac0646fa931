// An editor wired as the windows wire it: the Host's snapshot points reach the undo history, and an
// open part editor applies once, at the next close, as a real one does.
#pragma once
#include <functional>
#include <memory>

#include "shell/editbuffers.h"
#include "shell/editor.h"
#include "shell/partselection.h"
#include "support/editorhost.h"
#include "support/recordingwindows.h"
#include "support/tempfolder.h"

namespace zeb::test {

class HistoryHost : public EditorHost {
public:
    void takeUndoSnapshot() override {
        RecordingHost::takeUndoSnapshot();
        if (beforeSnapshot) beforeSnapshot();
        if (buffers) buffers->takeSnapshot();
    }
    void closePartEditors() override {
        RecordingHost::closePartEditors();
        if (auto apply = std::exchange(openEditor, nullptr)) apply();
    }
    bool partEditorsWouldChange() override { return openEditor && openEditorChanges; }
    void setTitle(std::string_view t) override { title = t; }

    EditBuffers* buffers = nullptr;
    std::function<void()> beforeSnapshot;
    // What the open part editor will apply as it closes; none: no editor is open.
    std::function<void()> openEditor;
    // Whether what it applies differs from what the world holds.
    bool openEditorChanges = true;
};

// The editor, its undo and copy buffers and a folder for its files.
struct WiredEditor {
    WiredEditor() {
        session->folder = folder.path();
        editor.setEditCommands(&buffers);
        host.buffers = &buffers;
    }
    World& world() { return *session->doc.world; }

    TempFolder folder;
    HistoryHost host;
    std::unique_ptr<MapSession> session = std::make_unique<MapSession>(host);
    RecordingWindows windows;
    Editor editor{*session, windows};
    PartSelection selection;
    EditBuffers buffers{*session, editor.state, [this](PartFamily p) {
                            return p == PartFamily::Object ? selection.objectPart : selection.backgroundPart;
                        }};
};

}  // namespace zeb::test
