// Writing the autosave through the map codec, finding it again, asking about it, and keeping a
// declined one.
#include "shell/autosave.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "document/atomicfile.h"
#include "document/cp932.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAutosaveSuffix = ".autosave";
constexpr std::string_view kKeptSuffix = ".autosave.dat";
// A name made from a path is kept well below the 255 bytes a file name may have, with room for the
// suffixes of a kept autosave.
constexpr std::size_t kLongestPathName = 200;
constexpr std::size_t kKeptTailOfPath = 180;
// Names tried for a kept autosave of one time before giving up.
constexpr int kKeptNameTries = 100;

// A file's time in local time, written with strftime's `format`.
std::string timeText(fs::file_time_type when, const char* format) {
    const auto system = std::chrono::file_clock::to_sys(when);
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
    std::tm local{};
    localtime_r(&t, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, format, &local);
    return buffer;
}

std::string hex64(std::uint64_t value) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

// FNV-1a: the same number for the same path in every build, so a later editor finds the autosave.
std::uint64_t pathHash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ull;
    return hash;
}

// The map's full path as one file name: "/" as "%2F" and "%" as "%25", so two paths never share a
// name. A very long one keeps its end (the map's own name) and a number made from the whole path.
std::string nameOfPath(const fs::path& path) {
    const std::string full = path.string();
    std::string name;
    for (char c : full) {
        if (c == '/') name += "%2F";
        else if (c == '%') name += "%25";
        else name += c;
    }
    if (name.size() <= kLongestPathName) return name;
    std::size_t cut = name.size() - kKeptTailOfPath;
    while (cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) ++cut;  // whole characters
    return hex64(pathHash(full)) + "-" + name.substr(cut);
}

// The map's full path, its folders' links followed, so the map gives one name however it is reached.
fs::path fullMapPath(const MapSession& session) {
    std::error_code error;
    const fs::path path = session.mapPath();
    fs::path full = fs::weakly_canonical(fs::absolute(path, error), error);
    if (error) full = fs::absolute(path, error).lexically_normal();
    return full;
}

fs::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

fs::path inStateFolder(const MapSession& session) {
    const fs::path folder = autosaveStateFolder();
    if (folder.empty()) return {};
    return folder / (nameOfPath(fullMapPath(session)) + std::string(kAutosaveSuffix));
}

fs::path inBackupFolder(const MapSession& session) {
    return session.folder / "backup" / (cp932::toUtf8(textOf(session.doc.mapFileName)) + std::string(kAutosaveSuffix));
}

// Renames without replacing a file already at `to`; false with errno set (EEXIST when taken).
bool renameKeeping(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that cannot refuse by itself: look first (an autosave is renamed only here).
    std::error_code error;
    if (fs::exists(fs::symlink_status(to, error))) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

fs::path autosaveStateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    fs::path base;
    if (state && fs::path(state).is_absolute()) base = state;
    else if (fs::path home = homeFolder(); !home.empty()) base = home / ".local" / "state";
    else return {};
    return base / "zebmk" / "autosave";
}

fs::path autosavePath(const MapSession& session) {
    std::error_code error;
    if (fs::is_directory(session.folder / "backup", error)) return inBackupFolder(session);
    return inStateFolder(session);
}

std::optional<FoundAutosave> newerAutosave(const MapSession& session) {
    std::optional<FoundAutosave> found;
    for (const fs::path& path : {inBackupFolder(session), inStateFolder(session)}) {
        std::error_code error;
        // Only a file the autosave could have written; a link there is none of its own.
        if (path.empty() || !fs::is_regular_file(fs::symlink_status(path, error))) continue;
        const auto written = fs::last_write_time(path, error);
        if (error || (found && written <= found->written)) continue;
        found = FoundAutosave{path, timeText(written, "%Y/%m/%d %H:%M:%S"), written};
    }
    if (!found) return std::nullopt;
    std::error_code error;
    const auto mapWritten = fs::last_write_time(session.mapPath(), error);
    if (!error && found->written <= mapWritten) return std::nullopt;
    return found;
}

std::string recoveryQuestion(std::string_view writtenAt) {
    return std::string(text::kRecoveryQuestion) + "\n" + std::string(writtenAt);
}

std::optional<fs::path> keepDeclinedAutosave(const FoundAutosave& found) {
    std::string base = found.path.filename().string();
    if (base.ends_with(kAutosaveSuffix)) base.resize(base.size() - kAutosaveSuffix.size());
    const std::string stem = base + ".kept-" + timeText(found.written, "%Y%m%d-%H%M%S");
    for (int n = 1; n <= kKeptNameTries; ++n) {
        std::string name = stem;
        if (n > 1) name.append(1, '-').append(std::to_string(n));
        name.append(kKeptSuffix);
        const fs::path kept = found.path.parent_path() / name;
        if (renameKeeping(found.path, kept)) return kept;
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

bool Autosave::writeIfUnsaved() {
    if (!session_.doc.unsavedChanges || session_.fileDetached) return false;
    const fs::path path = autosavePath(session_);
    if (path.empty()) return false;
    // The codec recomputes these two as it writes; the world keeps them as the author left them.
    World& w = *session_.doc.world;
    const std::int32_t mapSize = w.mapSize;
    const std::int32_t messageCount = w.messageCount;
    const auto length = session_.codec.write(w);
    w.mapSize = mapSize;
    w.messageCount = messageCount;
    if (!length) return false;

    // The state folder is the user's own and made when missing; "backup" is used only where it is.
    std::error_code error;
    if (path.parent_path() == autosaveStateFolder()) fs::create_directories(path.parent_path(), error);
    std::error_code reason;
    if (!writeFileReplacing(path, session_.codec.fileBytes(*length), reason, LinkAtPath::Replace)) return false;
    lastWritten_ = path;
    return true;
}

void Autosave::discard() {
    std::error_code error;
    for (const fs::path& path : {inBackupFolder(session_), inStateFolder(session_), lastWritten_})
        if (!path.empty()) fs::remove(path, error);
    lastWritten_.clear();
}

}  // namespace zeb
