// The PIN prompt's rule: the entry is compared as text, and a wrong one leaves an empty map.
#include "document/pinentry.h"

namespace zeb {
namespace {

// What a wrong entry clears: the world keeps its messages, positions and status, not its parts.
void wipeProtectedWorld(World& w) {
    clearText(w.worldName);
    w.clearLayers();
    clearText(w.bmpImageName);
    clearText(w.gifImageName);
    w.clearPartTables();
    clearText(w.mapPin);
}

}  // namespace

bool applyPinEntry(MapDocument& doc, std::string_view typed) {
    setText(doc.enteredPin, typed);
    bool right = textOf(doc.enteredPin) == textOf(doc.world->mapPin);
    doc.pinMismatch = !right;
    if (!right) wipeProtectedWorld(*doc.world);
    return right;
}

}  // namespace zeb
