// Writing the autosave through the map codec, finding it again, and asking about it.
#include "shell/autosave.h"

#include <ctime>

#include "document/atomicfile.h"
#include "document/cp932.h"

namespace zeb {
namespace {

std::string localTimeText(std::filesystem::file_time_type when) {
    const auto system = std::chrono::file_clock::to_sys(when);
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
    std::tm local{};
    localtime_r(&t, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y/%m/%d %H:%M:%S", &local);
    return buffer;
}

}  // namespace

std::filesystem::path autosavePath(const MapSession& session) {
    return session.folder / "backup" / (cp932::toUtf8(textOf(session.doc.mapFileName)) + ".autosave");
}

std::optional<FoundAutosave> newerAutosave(const MapSession& session) {
    const std::filesystem::path path = autosavePath(session);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error) return std::nullopt;
    const auto mapWritten = std::filesystem::last_write_time(session.mapPath(), error);
    if (!error && written <= mapWritten) return std::nullopt;
    return FoundAutosave{path, localTimeText(written)};
}

std::string recoveryQuestion(std::string_view writtenAt) {
    return std::string(text::kRecoveryQuestion) + "\n" + std::string(writtenAt);
}

bool Autosave::writeIfUnsaved() {
    if (!session_.doc.unsavedChanges || session_.fileDetached) return false;
    // The codec recomputes these two as it writes; the world keeps them as the author left them.
    World& w = *session_.doc.world;
    const std::int32_t mapSize = w.mapSize;
    const std::int32_t messageCount = w.messageCount;
    const auto length = session_.codec.write(w);
    w.mapSize = mapSize;
    w.messageCount = messageCount;
    if (!length) return false;

    const std::filesystem::path path = autosavePath(session_);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (!writeFileReplacing(path, session_.codec.fileBytes(*length))) return false;
    lastWritten_ = path;
    return true;
}

void Autosave::discard() {
    std::error_code error;
    std::filesystem::remove(autosavePath(session_), error);
    if (!lastWritten_.empty()) std::filesystem::remove(lastWritten_, error);
    lastWritten_.clear();
}

}  // namespace zeb
