#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// The cipher of the save: AES-256 in CBC mode with PKCS#7 padding, keyed by 1000 rounds of PBKDF2-HMAC-SHA1.
///
/// The IV is the start of the key, so equal values encrypt alike. That discourages editing a save by hand and is
/// part of its format; it is not a way to keep secrets.
class Cipher {
public:
    Cipher(std::string_view passPhrase, std::string_view salt);

    std::string encrypt(std::string_view plain) const;
    /// Empty when the bytes were not encrypted with this key, as far as the padding can tell.
    std::optional<std::string> decrypt(std::string_view encrypted) const;

private:
    std::string key_;
};

}  // namespace velmora
