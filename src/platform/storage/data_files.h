#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Where a shipped file of `data/` is: `share/velmora` beside the program's `bin`, in a build tree as in a prefix.
std::filesystem::path DataPath(std::string_view relativePath);

/// Throws `MissingResourceError` when the file is not there.
std::string ReadDataFile(std::string_view relativePath);

/// The files directly in a folder of `data/`, sorted, as paths for `ReadDataFile`.
std::vector<std::string> ListDataFiles(std::string_view folder);

}  // namespace velmora
