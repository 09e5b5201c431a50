/*
 * Makes, writes, reads and checks a signed pass that ties a user id to a time and a set of
 * credentials. make signs with the secret key but leaves that key out of the pass. read only takes
 * the text apart, so isSignedWith has to be called with the secret before the signature proves
 * anything.
 */
#include "platform/cloud/room_pass.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"
#include "platform/text/split.h"

namespace velmora {
namespace {

constexpr std::size_t kParts = 5;

std::string SignatureOf(std::string_view secret, std::string_view userId, std::chrono::sys_seconds time) {
    return EncodeHex(HmacSha256(secret, fmt::format("room pass\n{}\n{}", userId, time.time_since_epoch().count())));
}

}  // namespace

RoomPass RoomPass::make(const Credentials& credentials, std::string userId, std::chrono::sys_seconds now) {
    // Signed before userId is moved into the result.
    std::string signature = SignatureOf(credentials.secretKey, userId, now);
    return {credentials.accessKeyId, credentials.sessionToken, std::move(userId), now, std::move(signature)};
}

std::optional<RoomPass> RoomPass::read(std::string_view text) {
    const auto parts = Split(text, ' ');
    if (parts.size() != kParts) return std::nullopt;
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(parts[3].data(), parts[3].data() + parts[3].size(), seconds);
    // The number must fill the whole part: "12x" parses as 12 but stops early, and is refused.
    if (error != std::errc() || end != parts[3].data() + parts[3].size()) return std::nullopt;
    return RoomPass{std::string(parts[0]), std::string(parts[1]), std::string(parts[2]),
                    std::chrono::sys_seconds(std::chrono::seconds(seconds)), std::string(parts[4])};
}

std::string RoomPass::text() const {
    return fmt::format("{} {} {} {} {}", accessKeyId, sessionToken, userId, time.time_since_epoch().count(), signature);
}

bool RoomPass::isSignedWith(std::string_view secret) const {
    return SecretsEqual(signature, SignatureOf(secret, userId, time));
}

}  // namespace velmora
