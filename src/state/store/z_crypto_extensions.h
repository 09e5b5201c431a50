#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/cipher.h"
#include "platform/scene/application.h"

namespace velmora {

/// The cipher of the local store, keyed by the settings `store.passPhrase` and `store.salt`.
class ZCryptoExtensions : public Service {
public:
    /// Throws `StartupError` when the salt is not Base64.
    ZCryptoExtensions();

    /// No bytes give no bytes.
    static std::string EncryptWithAES(std::string_view bytes);
    static std::string EncryptWithAES(std::string_view bytes, std::string_view passPhrase, std::string_view salt);
    /// Empty when the bytes do not decrypt.
    static std::optional<std::string> DecryptWithAES(std::string_view bytes);
    static std::optional<std::string> DecryptWithAES(std::string_view bytes, std::string_view passPhrase,
                                                     std::string_view salt);
    /// Slow by design, so the store's own pair is derived only once.
    static Cipher BuildAESKeys(std::string_view passPhrase, std::string_view salt);

    /// A text's UTF-8 behind a byte-order mark; no bytes for an empty text.
    static std::string StringToBytes(std::string_view text);
    static std::string BytesToString(std::string_view bytes);

    /// The salt.
    static std::string PublicKey();
    /// The pass phrase.
    static const std::string& PublicKey2Str();

private:
    Cipher cipher_;
};

}  // namespace velmora
