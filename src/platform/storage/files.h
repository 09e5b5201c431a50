#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// The permissions of a file that holds a secret.
inline constexpr std::filesystem::perms kOwnerOnly{0600};

/// Empty when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Puts the bytes on the disk as one atomic replacement. On failure it returns false and the old file stays.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                               std::filesystem::perms permissions = std::filesystem::perms{0644});

/// Moves a file that cannot be used to an unused name beside it, so that nothing overwrites it. Empty on failure.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& path);

/// Like `SetFileAside`, but the file also stays where it is.
std::optional<std::filesystem::path> CopyFileAside(const std::filesystem::path& path);

}  // namespace velmora
