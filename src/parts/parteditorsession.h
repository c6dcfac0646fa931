// The part editors' life between openings: which part is edited, the backup that 取り消し restores,
// and the flags that carry a kind change and a cancel through the closing of the windows.
#pragma once
#include <optional>
#include <string>

#include "document/host.h"
#include "document/mapdocument.h"
#include "parts/kinds.h"
#include "document/fields.h"

namespace zeb::parts {

// What one family's editor remembers. The object and background editors each have their own.
struct EditorMemory {
    int currentPart = 0;
    PartRecord editBackup{};  // the record as it was when the editor first opened on it
    bool reopen = false;      // a kind change: the next opening keeps the part and the backup
};

// What the windows need to open an editor.
struct EditorOpening {
    int part = 0;
    const KindInfo* kind = nullptr;  // its editorDialog and appearingDialog say which templates
    std::string title;               // UTF-8, "o%d.  " or "m%d.  " before the template's title
};

class PartEditors {
public:
    EditorMemory object;
    EditorMemory background;
    // Set by 取り消し so that neither the editor nor its appearing-parts window applies as it closes.
    bool cancel = false;

    EditorMemory& memory(PartFamily family) { return family == PartFamily::Object ? object : background; }

    // The opening of the editor on the selected part (or, after a kind change, on the same part
    // again). None when nothing opens: part 0 (with its message) or a kind the kind table lacks.
    // The caller has closed both editors and taken the undo snapshot.
    std::optional<EditorOpening> open(PartFamily family, World& world, int selectedPart, Host& host);

    // The kind list's selection changed: slot 3 takes the row's code and the editor is to close,
    // apply under the new kind (fields the old dialog lacks read as empty) and open again.
    // False for a row past the list, which changes nothing.
    bool changeKind(PartFamily family, World& world, int part, int row);

    // 取り消し: the record returns to the backup, appearing-parts table and layer flags included.
    void discard(PartFamily family, World& world, int part, Host& host);

    // The editor is closing, its appearing-parts window (if any) with it: unless 取り消し was
    // pressed, the window's table is read back and the editor applies; the world is marked edited
    // when it is then other than when the editor opened on the part. Gives true when the editor is
    // to open again (a kind change).
    bool close(PartFamily family, MapDocument& doc, int part, const Fields& editor, const Fields* appearing,
               Host& host);

    // Whether closing the editor (without 取り消し) would change the world; nothing changes and
    // nothing is shown.
    bool wouldChange(PartFamily family, const World& world, int part, const Fields& editor, const Fields* appearing);
};

}  // namespace zeb::parts
