// The part editors' dialog templates, chosen by dialog id.
#pragma once

class QDialog;

namespace zeb {

// Builds template `dialogId` (an object or background part editor, or an appearing-parts
// window: 116 or 128) into `dialog`. False for any other id, leaving the dialog empty.
bool setupPartDialog(int dialogId, QDialog* dialog);

}  // namespace zeb
