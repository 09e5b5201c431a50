/*
 * Writes the operator's key file if there is none, then reads it back, so that new and old keys
 * pass through the same parsing and checks.
 */
#include "server/operator_credentials.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"
#include "platform/storage/files.h"
#include "platform/text/split.h"

namespace velmora {
namespace {

constexpr std::size_t kKeyIdBytes = 8;
constexpr std::size_t kSecretBytes = 30;

std::string NewCredentialsFile() {
    // Eight random bytes give 16 hex digits, so the id has 20 characters; 30 bytes give 40 of
    // Base64, without padding.
    return fmt::format("[default]\naws_access_key_id = VELM{}\naws_secret_access_key = {}\n",
                       EncodeHex(SecureRandomBytes(kKeyIdBytes)), EncodeBase64(SecureRandomBytes(kSecretBytes)));
}

std::string ValueOf(std::string_view file, std::string_view name) {
    for (const std::string_view line : Split(file, '\n')) {
        // Cuts at the first equals sign, so that any in the value are kept.
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos && Trim(line.substr(0, equals)) == name) {
            return std::string(Trim(line.substr(equals + 1)));
        }
    }
    return {};
}

}  // namespace

Credentials LoadOperatorCredentials(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / "operator-credentials";
    // A file that exists is left alone even if damaged, since new keys would end every player's
    // session.
    if (!std::filesystem::exists(path) && !ReplaceFile(path, NewCredentialsFile(), kOwnerOnly)) {
        throw std::runtime_error("cannot write " + path.string());
    }
    // An unreadable file counts as empty and ends in the error below.
    const std::string file = ReadFile(path).value_or("");
    Credentials keys{ValueOf(file, "aws_access_key_id"), ValueOf(file, "aws_secret_access_key"), {}};
    if (keys.accessKeyId.empty() || keys.secretKey.empty()) {
        throw std::runtime_error(fmt::format("cannot read the keys in {}; remove it to get new ones", path.string()));
    }
    return keys;
}

}  // namespace velmora
