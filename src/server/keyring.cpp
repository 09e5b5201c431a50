/*
 * Makes and recognises session keys without storing them: issue derives a secret and a seal from
 * the claims and the access key id, and find derives both again from what the client sends back.
 */
#include "server/keyring.h"

#include <fmt/format.h>

#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"
#include "platform/text/split.h"

namespace velmora {
namespace {

constexpr std::size_t kKeyIdBytes = 8;

}  // namespace

// Reads operator_, not the moved-from argument, so operator_ must stay declared before
// sessionKey_.
Keyring::Keyring(Credentials operatorKeys)
    : operator_(std::move(operatorKeys)), sessionKey_(HmacSha256(operator_.secretKey, "player sessions")) {}

Credentials Keyring::issue(const Caller& player, std::chrono::sys_seconds expiry) const {
    const std::string accessKeyId = "TEMP" + EncodeHex(SecureRandomBytes(kKeyIdBytes));
    // Neither id may contain a dot, because find splits the token at dots.
    const std::string claims = fmt::format("{}.{}.{}", player.owner, expiry.time_since_epoch().count(), player.userId);
    return {accessKeyId, derive("secret", accessKeyId, claims), claims + "." + derive("seal", accessKeyId, claims)};
}

// Returns the expiry without comparing it to the time; that is left to whoever asks.
std::optional<Keyring::Key> Keyring::find(std::string_view accessKeyId, std::string_view sessionToken) const {
    if (accessKeyId == operator_.accessKeyId) return Key{{std::string(CloudStore::kOperator)}, operator_.secretKey};

    // "owner.expiry.user.seal"; sessions issued before user ids were named have no user.
    const auto parts = Split(sessionToken, '.');
    if (parts.size() != 3 && parts.size() != 4) return std::nullopt;
    const std::string_view seal = parts.back();
    const std::string_view claims = sessionToken.substr(0, sessionToken.size() - seal.size() - 1);
    // Checked before the expiry is parsed, since std::stoll throws on text that is no number.
    if (!SecretsEqual(seal, derive("seal", accessKeyId, claims))) return std::nullopt;
    const std::chrono::seconds expiry(std::stoll(std::string(parts[1])));
    const std::string user(parts.size() == 4 ? parts[2] : std::string_view());
    return Key{{std::string(parts[0]), user}, derive("secret", accessKeyId, claims), std::chrono::sys_seconds(expiry)};
}

// The purpose keeps the secret apart from the seal, which travels in the token.
std::string Keyring::derive(std::string_view purpose, std::string_view accessKeyId, std::string_view claims) const {
    return EncodeHex(HmacSha256(sessionKey_, fmt::format("{}\n{}\n{}", purpose, accessKeyId, claims)));
}

}  // namespace velmora
