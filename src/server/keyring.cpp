#include "server/keyring.h"

#include <fmt/format.h>

#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"
#include "platform/text/split.h"

namespace velmora {
namespace {

constexpr std::size_t kKeyIdBytes = 8;

}  // namespace

Keyring::Keyring(Credentials operatorKeys)
    : operator_(std::move(operatorKeys)), sessionKey_(HmacSha256(operator_.secretKey, "player sessions")) {}

Credentials Keyring::issue(const Caller& player, std::chrono::sys_seconds expiry) const {
    const std::string accessKeyId = "TEMP" + EncodeHex(SecureRandomBytes(kKeyIdBytes));
    const std::string claims = fmt::format("{}.{}", player.owner, expiry.time_since_epoch().count());
    return {accessKeyId, derive("secret", accessKeyId, claims), claims + "." + derive("seal", accessKeyId, claims)};
}

std::optional<Keyring::Key> Keyring::find(std::string_view accessKeyId, std::string_view sessionToken) const {
    if (accessKeyId == operator_.accessKeyId) return Key{{std::string(CloudStore::kOperator)}, operator_.secretKey};

    const auto parts = Split(sessionToken, '.');
    if (parts.size() != 3) return std::nullopt;
    const std::string claims = fmt::format("{}.{}", parts[0], parts[1]);
    if (!SecretsEqual(parts[2], derive("seal", accessKeyId, claims))) return std::nullopt;
    const std::chrono::seconds expiry(std::stoll(std::string(parts[1])));
    return Key{{std::string(parts[0])}, derive("secret", accessKeyId, claims), std::chrono::sys_seconds(expiry)};
}

std::string Keyring::derive(std::string_view purpose, std::string_view accessKeyId, std::string_view claims) const {
    return EncodeHex(HmacSha256(sessionKey_, fmt::format("{}\n{}\n{}", purpose, accessKeyId, claims)));
}

}  // namespace velmora
