// The undo history: the world as at the last snapshot point, and the steps between snapshot points
// as what changed (spans of layer rows, part records, message entries, settings), never as copies
// of the world. Undo and redo swap a step's values with the world's.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/mapsession.h"
#include "shell/mapfileidentity.h"
#include "shell/worldsettings.h"

namespace zeb {

// What an undo or redo changed, so the windows can follow.
struct StepEffect {
    bool cells = false;
    bool records = false;
    bool texts = false;
    bool settings = false;
    bool pictureNames = false;  // the GIF or BMP file name: the image set is read again
    bool mapSize = false;
    bool capacities = false;
    bool file = false;          // the map file's name and folder: the title follows
};

class History {
public:
    // No step holds more than this: every cell, record and text of the world changed at once (a
    // world with all of them in use replaced by New map or Open) comes to about 14 MB.
    static constexpr std::size_t kLargestStepBytes = std::size_t{15} << 20;
    // Up to kMaxSteps steps are kept; the oldest go first once the steps together hold more than
    // kMaxStepBytes. That limit is kKeptSteps of the largest, so the newest kKeptSteps steps are
    // always kept, whatever they are.
    static constexpr std::size_t kKeptSteps = 100;
    static constexpr std::size_t kMaxSteps = 500;
    static constexpr std::size_t kMaxStepBytes = kKeptSteps * kLargestStepBytes;

    History();
    ~History();

    // Forgets every step; the world as it is now is where undo stops.
    void reset(const MapSession& session);

    // A snapshot point. What changed since the last one becomes a step (and drops what could be
    // redone); when nothing changed, no step is made. True when a step was made.
    bool checkpoint(const MapSession& session);
    // A snapshot point after another world was put in place: the step also carries `fileBefore`,
    // the identity the session had before, when that differs.
    bool checkpointReplacing(const MapSession& session, const MapFileIdentity& fileBefore);

    // Changes since the last snapshot point are undone first; without any, the newest step is.
    std::optional<StepEffect> undo(MapSession& session);
    std::optional<StepEffect> redo(MapSession& session);

    // A save recomputes the map size and the message count as it writes. That is no edit: the
    // values become those of the state at the last snapshot point (the step that led there takes
    // the old ones back when undone), no step of their own holds them, and what can be undone or
    // redone stays as it was.
    void adoptRecomputed(const MapSession& session);
    // The world as it is now is what its file holds (it was saved or loaded); changes since the
    // last snapshot point become a step first.
    void markSaved(const MapSession& session);
    // True when the world at the last snapshot point is the one last marked saved. Right after
    // an undo or redo nothing has changed since that point.
    bool atSavedPoint() const { return position_ == savedPosition_; }

    std::size_t undoSteps() const { return undo_.size(); }
    std::size_t redoSteps() const { return redo_.size(); }
    // Bytes the steps hold (their changed values and bookkeeping), not the world kept at the last point.
    std::size_t stepBytes() const { return stepBytes_; }

    struct Step;

private:
    std::unique_ptr<Step> changesSince(const MapSession& session);
    void push(std::unique_ptr<Step> step);
    StepEffect apply(Step& step, MapSession& session);

    std::unique_ptr<World> base_;  // the world at the last snapshot point
    std::int32_t baseBackgroundCapacity_ = 0;
    std::int32_t baseObjectCapacity_ = 0;
    std::deque<std::unique_ptr<Step>> undo_;
    std::vector<std::unique_ptr<Step>> redo_;
    std::size_t stepBytes_ = 0;
    // Each state the snapshot points have seen gets a number of its own; undo and redo move
    // between them, so the state last saved is known again when they come back to it.
    std::uint64_t position_ = 0;
    std::uint64_t lastPosition_ = 0;
    std::uint64_t savedPosition_ = 0;
};

}  // namespace zeb
