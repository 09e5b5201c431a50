/*
 * Writes bytes as Base64 or hexadecimal, and reads Base64 strictly by encoding the result again.
 */
#include "platform/crypto/encoding.h"

#include <openssl/evp.h>

#include "platform/crypto/bytes.h"

namespace velmora {

std::string EncodeBase64(std::string_view bytes) {
    // Each three bytes begun take four characters, and OpenSSL adds a closing zero: 4 bytes need 8
    // + 1. The resize drops that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), UnsignedBytes(bytes), ByteCount(bytes)));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(WritableBytes(bytes), UnsignedBytes(text), ByteCount(text));
    // OpenSSL decodes the padding as zero bytes, and lets blanks and stray padding through.
    const int padding = text.ends_with("==") ? 2 : static_cast<int>(text.ends_with('='));
    // OpenSSL returns -1 for a text it refuses, which is below any padding.
    if (length < padding) return std::nullopt;
    bytes.resize(length - padding);
    // "QR==" decodes to "A" just as "QQ==" does, but only the latter matches the new encoding.
    if (EncodeBase64(bytes) != text) return std::nullopt;
    return bytes;
}

std::string EncodeHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // The byte must be unsigned, or values from 128 on could give a negative index.
    for (const unsigned char byte : bytes) {
        text += kDigits[byte / kDigits.size()];
        text += kDigits[byte % kDigits.size()];
    }
    return text;
}

}  // namespace velmora
