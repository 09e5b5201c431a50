/*
 * Offers OpenSSL's hash, HMAC, comparison and random source on bytes held in strings. Digests are
 * raw, so one HMAC can directly key the next.
 */
#include "platform/crypto/digest.h"

#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "platform/crypto/bytes.h"

namespace velmora {

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(UnsignedBytes(bytes), bytes.size(), WritableBytes(digest));
    return digest;
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    // The string needs its full size first, as OpenSSL writes into it without knowing its length.
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (!HMAC(EVP_sha256(), key.data(), ByteCount(key), UnsignedBytes(bytes), bytes.size(), WritableBytes(digest),
              nullptr)) {
        throw std::runtime_error("HMAC-SHA256 is not available");
    }
    return digest;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The sizes must match first, since the comparison reads a.size() bytes from both. Only a
    // difference in length shows in the time.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(WritableBytes(bytes), ByteCount(bytes)) != 1) throw std::runtime_error("no secure random source");
    return bytes;
}

}  // namespace velmora
