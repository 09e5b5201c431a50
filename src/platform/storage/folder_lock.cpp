/*
 * Holds an exclusive flock on the folder itself, so no lock file is left behind and the kernel
 * releases it when the process ends.
 */
#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/storage/settings.h"

namespace velmora {
namespace {

int OpenFolder(const std::filesystem::path& folder) {
    std::error_code reportedBelow;
    std::filesystem::create_directories(folder, reportedBelow);
    // O_CLOEXEC keeps a program started from this one from inheriting the descriptor, and the lock
    // with it.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw StartupError(fmt::format("cannot open the data folder {}", folder.string()));
    return descriptor;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : descriptor_(OpenFolder(folder)) {
    // LOCK_NB makes a held lock fail at once instead of waiting.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    // The destructor does not run when a constructor throws.
    close(descriptor_);
    throw StartupError(fmt::format("the data folder {} is already in use by another Velmora", folder.string()));
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace velmora
