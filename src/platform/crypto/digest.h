#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

/// 32 raw bytes.
std::string Sha256(std::string_view bytes);
/// 32 raw bytes.
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// Compares two secrets in a time that does not tell where they differ.
bool SecretsEqual(std::string_view a, std::string_view b);

/// Bytes that nobody can predict. Throws when the system has none to give.
std::string SecureRandomBytes(std::size_t count);

}  // namespace velmora
