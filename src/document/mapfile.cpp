// loadMapFile and saveMapFile: the file operations around the codec, in the order the editor relies on.
#include "document/mapfile.h"

#include <system_error>

#include "document/atomicfile.h"
#include "document/cp932.h"
#include "document/inputfile.h"
#include "document/pinentry.h"

namespace zeb {
namespace {

void cannotRead(MapSession& s) { s.host->message(text::kCannotRead, text::kCaution); }

}  // namespace

std::string windowTitle(const MapDocument& doc) {
    return std::string(text::kToolTitle) + " [" + cp932::toUtf8(textOf(doc.mapFileName)) + "]";
}

void showWrongPinWarning(const MapSession& s) {
    if (s.doc.pinMismatch) s.host->message(text::kWrongPin, text::kWarning);
}

LoadOutcome loadMapFile(MapSession& s) { return loadMapFileFrom(s, s.mapPath()); }

LoadOutcome loadMapFileFrom(MapSession& s, const std::filesystem::path& file) {
    Host& host = *s.host;
    MapDocument& doc = s.doc;
    host.closePartEditors();
    host.closeCgChoice();
    host.forgetImageSet();

    std::error_code reason;
    // At most the codec's buffer; a longer file is read only that far.
    auto length = readInputFile(file, s.codec.fileBuffer(), reason);
    if (!length) {
        cannotRead(s);
        return {LoadResult::NotRead, {false, 0, "cannot be read: " + reason.message()}};
    }
    // The file is decoded beside the world, which changes only once the whole file has been read.
    ReadOutcome read = s.codec.read(*length, *doc.world);
    if (!read.ok) {
        cannotRead(s);
        return {LoadResult::NotRead, read};
    }
    s.codec.exchangeScratch(doc.world);
    doc.changed();
    World& w = *doc.world;

    host.setMapScrollRange(w.mapSize - kViewCells);
    doc.backgroundCapacity = capacityFor(read.backgroundRecords);
    doc.objectCapacity = capacityFor(read.objectRecords);
    host.setPaletteScrollRange(PartFamily::Object, paletteScrollMaximum(doc.objectCapacity));
    host.setPaletteScrollRange(PartFamily::Background, paletteScrollMaximum(doc.backgroundCapacity));

    doc.pinMismatch = false;
    clearText(doc.enteredPin);
    // Asked on the value as the file stores it: one that unscrambles to "0" still asks (and "0"
    // then opens the map).
    if (read.storedPinSet) {
        host.setToolWindowsVisible(false);
        applyPinEntry(doc, host.askPin());
        host.setToolWindowsVisible(true);
    }
    host.takeUndoSnapshot();
    host.repaint(View::QuickView);

    // Also catches a PIN text that reads as 0, for which nothing was asked.
    bool refused = textOf(w.mapPin) != textOf(doc.enteredPin);
    if (refused) {
        w.clearPartTables();
        clearText(w.mapPin);
        doc.changed();
    }
    host.setTitle(windowTitle(doc));
    LoadOutcome outcome{refused || doc.pinMismatch ? LoadResult::PinRefused : LoadResult::Loaded, read};
    // Nothing was asked, yet the PIN text is there: no entry can ever match it.
    outcome.noPinOpens = refused && !read.storedPinSet;
    return outcome;
}

bool saveMapFile(MapSession& s) {
    Host& host = *s.host;
    host.closePartEditors();
    host.closeCgChoice();

    auto length = s.codec.write(*s.doc.world);
    if (!length) {
        host.message(text::kTooLarge, text::kCautionStrong);
        return false;
    }
    auto bytes = s.codec.fileBytes(*length);
    std::error_code reason;
    if (!writeFileReplacing(s.mapPath(), bytes, reason)) {
        // The message as the author knows it, and on its own line what the system said.
        host.message(std::string(text::kCannotWrite) + "\n" + reason.message(), text::kCaution);
        return false;
    }
    host.setTitle(windowTitle(s.doc));

    // One copy per map name and hour of the day; only where the author made a "backup" folder.
    std::filesystem::path backupFolder = s.folder / "backup";
    std::string backupName = cp932::toUtf8(textOf(s.doc.mapFileName)) + std::to_string(s.hourOfDay()) + ".dat";
    std::error_code error;
    if (std::filesystem::is_directory(backupFolder, error)) writeFileReplacing(backupFolder / backupName, bytes);

    s.doc.unsavedChanges = false;
    return true;
}

}  // namespace zeb
