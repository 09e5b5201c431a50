#include "server/room_admission.h"

#include "platform/cloud/room_pass.h"

namespace velmora {
namespace {

/// The game dates a pass by the server's clock, which it learns from every reply. A pass travels in the clear, so
/// whoever sees one can use it, for as long as this.
constexpr std::chrono::minutes kMaxClockSkew{5};

}  // namespace

std::optional<std::string> AdmitToRooms(const std::string& pass, const Keyring& keyring, std::chrono::sys_seconds now) {
    const std::optional<RoomPass> read = RoomPass::read(pass);
    if (!read) return std::nullopt;
    const std::optional<Keyring::Key> key = keyring.find(read->accessKeyId, read->sessionToken);
    if (!key || key->caller.isOperator() || key->expiry < now || std::chrono::abs(read->time - now) > kMaxClockSkew) {
        return std::nullopt;
    }
    if (!read->isSignedWith(key->secret) || key->caller.userId.empty() || key->caller.userId != read->userId) {
        return std::nullopt;
    }
    return read->userId;
}

}  // namespace velmora
