/*
 * Finds, reads and lists shipped files below a root derived from the running executable, whatever
 * the working directory is.
 */
#include "platform/storage/data_files.h"

#include <algorithm>

#include "platform/scene/resources.h"
#include "platform/storage/files.h"

namespace velmora {

namespace fs = std::filesystem;

fs::path DataPath(std::string_view relativePath) {
    // Worked out once: /opt/game/bin/velmora leads to /opt/game/share/velmora.
    static const fs::path kRoot = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/velmora";
    return kRoot / relativePath;
}

std::string ReadDataFile(std::string_view relativePath) {
    auto bytes = ReadFile(DataPath(relativePath));
    if (!bytes) throw MissingResourceError(DataPath(relativePath).string());
    return std::move(*bytes);
}

std::vector<std::string> ListDataFiles(std::string_view folder) {
    std::vector<std::string> paths;
    std::error_code ignored;
    // A folder that cannot be opened gives an empty list, not an exception.
    for (const auto& entry : fs::directory_iterator(DataPath(folder), ignored)) {
        if (entry.is_regular_file()) paths.push_back(fs::path(folder) / entry.path().filename());
    }
    // Directory iteration has no set order.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace velmora
