// What the quick view window shows: the part the next click in the map view puts down.
#pragma once
#include <optional>
#include <string>

#include "document/host.h"
#include "document/mapdocument.h"
#include "shell/editorstate.h"
#include "shell/partselection.h"

namespace zeb {

struct QuickViewContent {
    PartFamily table = PartFamily::Object;
    int part = 0;
    int chipX = 0;              // slots 6 and 7 of the part's record
    int chipY = 0;
    std::string numberLine;     // UTF-8: "物体ﾊﾟｰﾂ番号：%3d  " or "背景ﾊﾟｰﾂ番号：%3d  "
    std::string kindLine;       // UTF-8: "種類：%s " with the padded short kind name
    std::string message;        // code page 932: the text of the part's message, empty for none
};

// None in the modes that place nothing: the window then draws nothing new.
std::optional<QuickViewContent> quickViewContent(const World& world, EditMode mode, const PartSelection& selection);

}  // namespace zeb
