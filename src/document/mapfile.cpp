// loadMapFile and saveMapFile: the file operations around the codec, in the order the editor relies on.
#include "document/mapfile.h"

#include <fstream>

#include "document/atomicfile.h"
#include "document/cp932.h"
#include "document/decimal.h"
#include "document/pinentry.h"

namespace zeb {
namespace {

// Reads at most the codec's buffer; a longer file is read only that far.
std::optional<std::size_t> readFileBytes(const std::filesystem::path& path, std::span<unsigned char> buffer) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
    if (in.bad()) return std::nullopt;
    return static_cast<std::size_t>(in.gcount());
}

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

    auto length = readFileBytes(file, s.codec.fileBuffer());
    if (!length) {
        cannotRead(s);
        return {LoadResult::NotRead, {false, 0, "cannot be opened for reading"}};
    }
    // The file is decoded beside the world, which changes only once the whole file has been read.
    ReadOutcome read = s.codec.read(*length, *doc.world);
    if (!read.ok) {
        cannotRead(s);
        return {LoadResult::NotRead, read};
    }
    std::swap(doc.world, s.codec.scratch());
    World& w = *doc.world;

    host.setMapScrollRange(w.mapSize - kViewCells);
    doc.backgroundCapacity = capacityFor(read.backgroundRecords);
    doc.objectCapacity = capacityFor(read.objectRecords);
    host.setPaletteScrollRange(Palette::Object, paletteScrollMaximum(doc.objectCapacity));
    host.setPaletteScrollRange(Palette::Background, paletteScrollMaximum(doc.backgroundCapacity));

    doc.pinMismatch = false;
    clearText(doc.enteredPin);
    if (leadingInteger(textOf(w.mapPin)) != 0) {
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
    }
    host.setTitle(windowTitle(doc));
    return {refused || doc.pinMismatch ? LoadResult::PinRefused : LoadResult::Loaded, read};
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
    if (!writeFileReplacing(s.mapPath(), bytes)) {
        host.message(text::kCannotWrite, text::kCaution);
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
