#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// Standard Base64: padded, on one line.
std::string EncodeBase64(std::string_view bytes);
/// Empty for a text that is not standard Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string EncodeHex(std::string_view bytes);

}  // namespace velmora
