/*
 * Derives one AES key from a pass phrase and a salt, then uses it for each call. Both directions
 * share RunAes, which makes a fresh OpenSSL context every time, so no state passes between calls.
 * A failure throws when encrypting but gives an empty result when decrypting, where unsuitable
 * bytes are an expected case.
 */
#include "platform/crypto/cipher.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "platform/crypto/bytes.h"

namespace velmora {
namespace {

constexpr int kKeySize = 32;
constexpr int kBlockSize = 16;
// The rounds and the key size shape the key, so changing either makes existing saves unreadable.
constexpr int kDerivationRounds = 1000;

// The values are those that EVP_CipherInit_ex expects for its direction.
enum class Direction { Decrypt = 0, Encrypt = 1 };

std::optional<std::string> RunAes(Direction direction, std::string_view key, std::string_view input) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const std::string_view iv = key.substr(0, kBlockSize);
    // Padding adds 1 to 16 bytes, so one extra block is enough: 16 bytes of input become 32.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The chain stops at the first failure. When decrypting, the final step is the one that checks
    // the padding.
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, UnsignedBytes(key), UnsignedBytes(iv),
                          static_cast<int>(direction)) == 1 &&
        EVP_CipherUpdate(context.get(), WritableBytes(output), &body, UnsignedBytes(input), ByteCount(input)) == 1 &&
        EVP_CipherFinal_ex(context.get(), WritableBytes(output) + body, &tail) == 1;
    if (!done) return std::nullopt;
    // Encrypting 5 bytes gives a body of 0 and a tail of 16.
    output.resize(body + tail);
    return output;
}

}  // namespace

Cipher::Cipher(std::string_view passPhrase, std::string_view salt) : key_(kKeySize, '\0') {
    if (PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), ByteCount(passPhrase), UnsignedBytes(salt), ByteCount(salt),
                               kDerivationRounds, kKeySize, WritableBytes(key_)) != 1) {
        throw std::runtime_error("cannot derive the key of the save");
    }
}

std::string Cipher::encrypt(std::string_view plain) const {
    auto encrypted = RunAes(Direction::Encrypt, key_, plain);
    if (!encrypted) throw std::runtime_error("AES is not available");
    return std::move(*encrypted);
}

std::optional<std::string> Cipher::decrypt(std::string_view encrypted) const {
    return RunAes(Direction::Decrypt, key_, encrypted);
}

}  // namespace velmora
