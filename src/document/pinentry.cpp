// The PIN prompt's rule: the entry is compared as text, and a wrong one leaves an empty map.
#include "document/pinentry.h"

namespace zeb {

void wipeProtectedWorld(World& w) {
    clearText(w.worldName);
    w.clearLayers();
    clearText(w.bmpImageName);
    clearText(w.gifImageName);
    w.clearPartTables();
    clearText(w.mapPin);
}

bool applyPinEntry(MapDocument& doc, std::string_view typed) {
    setText(doc.enteredPin, typed);
    bool right = textOf(doc.enteredPin) == textOf(doc.world->mapPin);
    doc.pinMismatch = !right;
    if (!right) wipeProtectedWorld(*doc.world);
    return right;
}

}  // namespace zeb
