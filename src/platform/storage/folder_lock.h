#pragma once

#include <filesystem>

namespace velmora {

/// Keeps other programs out of a data folder for as long as it lives, or until its process is killed.
class FolderLock {
public:
    /// Creates the folder when it is missing. Throws `StartupError` when that fails or the folder is in use.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};

}  // namespace velmora
