/*
 * Encrypts and decrypts bytes for the local store and converts between texts and bytes. Calls
 * without a pass phrase share the `cipher_` of the one registered service, so that service must
 * exist before they are used; the others build a cipher on each call.
 */
#include "state/store/z_crypto_extensions.h"

#include "platform/crypto/encoding.h"

namespace velmora {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// The pass phrase goes first and the salt second. Swapping them would yield another key, and
// values already stored would no longer decrypt.
ZCryptoExtensions::ZCryptoExtensions() : cipher_(BuildAESKeys(PublicKey2Str(), PublicKey())) {}

Cipher ZCryptoExtensions::BuildAESKeys(std::string_view passPhrase, std::string_view salt) {
    return {passPhrase, salt};
}

std::string ZCryptoExtensions::EncryptWithAES(std::string_view bytes) {
    return bytes.empty() ? std::string() : app().service<ZCryptoExtensions>().cipher_.encrypt(bytes);
}

std::string ZCryptoExtensions::EncryptWithAES(std::string_view bytes, std::string_view passPhrase,
                                              std::string_view salt) {
    return bytes.empty() ? std::string() : BuildAESKeys(passPhrase, salt).encrypt(bytes);
}

std::optional<std::string> ZCryptoExtensions::DecryptWithAES(std::string_view bytes) {
    return app().service<ZCryptoExtensions>().cipher_.decrypt(bytes);
}

std::optional<std::string> ZCryptoExtensions::DecryptWithAES(std::string_view bytes, std::string_view passPhrase,
                                                             std::string_view salt) {
    return BuildAESKeys(passPhrase, salt).decrypt(bytes);
}

std::string ZCryptoExtensions::StringToBytes(std::string_view text) {
    // An empty text gets no mark; with one it would be three bytes, and would be encrypted and
    // stored instead of removing its key.
    return text.empty() ? std::string() : std::string(kByteOrderMark).append(text);
}

std::string ZCryptoExtensions::BytesToString(std::string_view bytes) {
    // Bytes without the mark pass through unchanged, so this also reads values written as plain
    // `Bytes`.
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return std::string(bytes);
}

std::string ZCryptoExtensions::PublicKey() {
    auto salt = DecodeBase64(app().settings().text("store.salt"));
    if (!salt) throw StartupError("the setting \"store.salt\" is not Base64");
    return std::move(*salt);
}

const std::string& ZCryptoExtensions::PublicKey2Str() {
    return app().settings().text("store.passPhrase");
}

}  // namespace velmora
