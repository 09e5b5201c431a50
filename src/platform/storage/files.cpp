/*
 * Reads whole files and replaces them so that an interruption leaves either the old content or the
 * new. A replacement is written to a draft beside the target, synced, renamed over the target, and
 * then the folder is synced. The data must reach the disk before the rename, or a power cut could
 * leave the final name on an incomplete file.
 */
#include "platform/storage/files.h"

#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // May take only a part: when 4 of 10 bytes are written, the loop goes on with the other 6.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // Interrupted by a signal before anything was written, so it is tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteDurably(const fs::path& path, std::string_view bytes, fs::perms permissions) {
    // O_EXCL refuses an existing file, so the permissions, which count only on creation, do take
    // effect. The caller has to remove an old draft first.
    const int descriptor =
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(permissions));
    if (descriptor < 0) return false;
    const bool written = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    // close() stands first so that it runs even after a failed write; it can also report a late
    // write error.
    return close(descriptor) == 0 && written;
}

// A rename survives a power cut only once its folder is on the disk.
void SyncFolderOf(const fs::path& path) {
    // Made absolute because a bare file name has an empty parent path.
    const int descriptor = open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

fs::path UnusedNameBeside(const fs::path& path) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        fs::path candidate = path.string() + ".damaged-" + std::to_string(number);
        // The first free name wins: ".damaged-1", then ".damaged-2" when that is taken.
        if (!fs::exists(candidate, ignored)) return candidate;
    }
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken fails here. An empty file gives an empty
    // string, not nullopt.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool ReplaceFile(const fs::path& path, std::string_view bytes, fs::perms permissions) {
    const fs::path draft = path.string() + ".new";
    unlink(draft.c_str());  // Left by a kill.
    if (!WriteDurably(draft, bytes, permissions) || rename(draft.c_str(), path.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

std::optional<fs::path> SetFileAside(const fs::path& path) {
    const fs::path aside = UnusedNameBeside(path);
    std::error_code error;
    fs::rename(path, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

std::optional<fs::path> CopyFileAside(const fs::path& path) {
    const fs::path aside = UnusedNameBeside(path);
    const auto bytes = ReadFile(path);
    return bytes && ReplaceFile(aside, *bytes) ? std::optional(aside) : std::nullopt;
}

}  // namespace velmora
