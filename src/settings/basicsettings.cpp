// Filling, confirming and enlarging in the basic settings dialog.
#include "settings/basicsettings.h"

#include <algorithm>
#include <cctype>

#include "document/cp932.h"
#include "document/decimal.h"
#include "settings/pinrules.h"
#include "settings/settingstexts.h"

namespace zeb {
namespace {

namespace id = basicSettingsId;

// Built in UTF-8 and converted to code page 932 because of the multiplication sign; 150 gives
// "150×150".
std::string mapSizeText(int size) {
    return cp932::fromUtf8(std::to_string(size) + "×" + std::to_string(size));
}

void setNumber(Fields& fields, int control, std::int64_t value) { fields.setText(control, decimalText(value)); }

// One checked number field: stored when within [0, maximum], else its message and the old value stays.
void storeChecked(MapSession& s, Fields& fields, int control, std::int32_t& value, std::int32_t maximum,
                  std::string_view message) {
    // Only the leading integer of the first kSettingsNumberChars characters is read. A negative or
    // too-large value shows the warning and leaves `value` untouched. For the start and game-over
    // fields the maximum is mapSize - 1, so on a 100-cell map 0…99 pass and 100 is refused.
    std::int32_t typed = leadingInteger(fields.text(control, kSettingsNumberChars));
    if (typed >= 0 && typed <= maximum) {
        value = typed;
    } else {
        s.host->message(message, text::kWarning, Buttons::Ok, Owner::MainWindow);
    }
}

// tolower is given unsigned char values so bytes above 127 are valid arguments. A suffix longer
// than the name never matches.
bool endsWithNoCase(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

std::vector<std::string> filesWithExtension(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code error;
    // An error opening or advancing the folder ends the loop quietly, so an unreadable folder
    // gives an empty or partial list.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        // An entry whose type cannot be read counts as not a regular file and is skipped.
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        if (endsWithNoCase(name, extension)) names.push_back(cp932::fromUtf8(name));
    }
    // Sorting comes after the conversion, so the order is by the code page 932 bytes.
    std::sort(names.begin(), names.end());
    return names;
}

void fillBasicSettings(const MapDocument& doc, Fields& fields, const std::filesystem::path& folder, bool gifMode) {
    const World& w = *doc.world;
    setNumber(fields, id::kLifeLimit, w.lifeLimit);
    setNumber(fields, id::kInitialLife, w.initialStatus.life);
    setNumber(fields, id::kInitialAttack, w.initialStatus.attack);
    setNumber(fields, id::kInitialDefence, w.initialStatus.defence);
    setNumber(fields, id::kInitialGold, w.initialStatus.gold);
    setNumber(fields, id::kStartX, w.playerStart.x);
    setNumber(fields, id::kStartY, w.playerStart.y);
    setNumber(fields, id::kGameOverX, w.gameOver.x);
    setNumber(fields, id::kGameOverY, w.gameOver.y);
    fields.setText(id::kWorldName, textOf(w.worldName));
    fields.setText(id::kPin, textOf(w.mapPin));

    // The list is filled first and the stored name is then written as the box's text, so a name
    // not found in the folder still shows.
    auto fillCombo = [&](int control, std::string_view extension, std::string_view current) {
        std::vector<std::string> files = filesWithExtension(folder, extension);
        std::vector<std::string_view> rows(files.begin(), files.end());
        fields.setList(control, rows, -1);
        fields.setText(control, current);
    };
    fillCombo(id::kBmpImage, ".bmp", textOf(w.bmpImageName));
    // The BMP box is still filled in GIF mode; it is only hidden afterwards.
    if (gifMode) {
        fields.setVisible(id::kBmpImage, false);
        fields.setVisible(id::kBmpImageLabel, false);
    }
    fillCombo(id::kGifImage, ".gif", textOf(w.gifImageName));

    fields.setText(id::kMapSize, mapSizeText(w.mapSize));
    setNumber(fields, id::kBackgroundCapacity, doc.backgroundCapacity);
    setNumber(fields, id::kObjectCapacity, doc.objectCapacity);
}

SettingsOutcome confirmBasicSettings(MapSession& s, Fields& fields, const std::function<void()>& closeDialog) {
    // The snapshot is taken before any field is stored, so one undo restores them all. It is taken
    // even when the dialog stays open.
    s.host->takeUndoSnapshot();  // the settings become a step of their own
    World& w = *s.doc.world;
    storeChecked(s, fields, id::kLifeLimit, w.lifeLimit, kMaxStatusValue, text::kLifeLimitRange);
    storeChecked(s, fields, id::kInitialLife, w.initialStatus.life, kMaxStatusValue, text::kLifeRange);
    storeChecked(s, fields, id::kInitialAttack, w.initialStatus.attack, kMaxStatusValue, text::kAttackRange);
    storeChecked(s, fields, id::kInitialDefence, w.initialStatus.defence, kMaxStatusValue, text::kDefenceRange);
    storeChecked(s, fields, id::kInitialGold, w.initialStatus.gold, kMaxStatusValue, text::kGoldRange);

    // Uses the current map size. With a size of 0 this is -1, and every start and game-over value
    // is refused.
    const std::int32_t lastCell = w.mapSize - 1;
    storeChecked(s, fields, id::kStartX, w.playerStart.x, lastCell, text::kStartXRange);
    storeChecked(s, fields, id::kStartY, w.playerStart.y, lastCell, text::kStartYRange);
    storeChecked(s, fields, id::kGameOverX, w.gameOver.x, lastCell, text::kGameOverXRange);
    storeChecked(s, fields, id::kGameOverY, w.gameOver.y, lastCell, text::kGameOverYRange);

    // Names are read as at most kNameBytes - 1 bytes. The PIN goes through applyPinRules, which
    // receives the host.
    setText(w.worldName, fields.text(id::kWorldName, kNameBytes - 1));
    applyPinRules(w.mapPin, fields.text(id::kPin, kNameBytes - 1), *s.host);
    setText(w.bmpImageName, fields.text(id::kBmpImage, kNameBytes - 1));
    setText(w.gifImageName, fields.text(id::kGifImage, kNameBytes - 1));

    // Checked only after every field is stored, so keeping the dialog open still leaves the other
    // values changed.
    if (isEmpty(w.gifImageName)) {
        s.host->message(text::kNoGifName, text::kWarning, Buttons::Ok, Owner::ActiveDialog);
        return SettingsOutcome::KeptOpen;
    }
    closeDialog();

    // The file for the current mode is compared with the one loaded; the image set is reloaded
    // only when they differ.
    std::string_view picture = s.host->gifMode() ? textOf(w.gifImageName) : textOf(w.bmpImageName);
    if (picture != s.host->imageFileInUse()) s.host->loadImageSet();
    s.host->repaint(View::MainWindow);
    s.doc.edited();
    return SettingsOutcome::Closed;
}

void enlargeMapSize(MapSession& s, Fields& fields) {
    World& w = *s.doc.world;
    // Grows by kCapacityStep up to kMaxMapSize. At the cap a press leaves the size as it is but
    // still reports a change and redraws the field.
    w.mapSize = std::min(w.mapSize + kCapacityStep, kMaxMapSize);
    s.doc.changed();
    fields.setText(id::kMapSize, mapSizeText(w.mapSize));
    // The map scroll range is the map size less the view's cells.
    s.host->setMapScrollRange(w.mapSize - kViewCells);
}

void addObjectParts(MapSession& s, Fields& fields) {
    // Capped at kMaxParts, and the palette scroll range follows the new capacity.
    s.doc.objectCapacity = std::min(s.doc.objectCapacity + kCapacityStep, kMaxParts);
    s.host->setPaletteScrollRange(PartFamily::Object, paletteScrollMaximum(s.doc.objectCapacity));
    setNumber(fields, id::kObjectCapacity, s.doc.objectCapacity);
}

void addBackgroundParts(MapSession& s, Fields& fields) {
    s.doc.backgroundCapacity = std::min(s.doc.backgroundCapacity + kCapacityStep, kMaxParts);
    s.host->setPaletteScrollRange(PartFamily::Background, paletteScrollMaximum(s.doc.backgroundCapacity));
    setNumber(fields, id::kBackgroundCapacity, s.doc.backgroundCapacity);
}

}  // namespace zeb
