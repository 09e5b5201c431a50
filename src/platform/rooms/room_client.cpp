/*
 * Leads the client from Idle through Connecting to InLobby, on through Joining to InRoom, and
 * through Leaving back to the lobby. Requests check the state and are sent; deliverReplies decodes
 * what comes back and hands each message to the handle overload of its type, which checks the
 * state again, since an answer may come too late. Listeners may call back into the client, so
 * state and connection are looked at anew after them. Calls held in room_ go out ahead of any
 * other request, and forgetRoom cuts the views loose whenever a room is left.
 */
#include "platform/rooms/room_client.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "platform/cloud/cloud.h"
#include "platform/rooms/local_transport.h"
#include "platform/rooms/network_transport.h"
#include "platform/rooms/room_view.h"

namespace velmora {
namespace {

/// "HOST:PORT" of an address that may also have a scheme and a path.
std::string AuthorityOf(std::string address) {
    if (const std::size_t scheme = address.find("//"); scheme != std::string::npos) address.erase(0, scheme + 2);
    return address.substr(0, address.find('/'));
}

// Without a valid port the address leads nowhere, and connecting fails as it does for any other wrong one.
std::shared_ptr<rooms::Transport> TransportFor(const Settings& settings) {
    const std::string& own = settings.text("rooms.server");
    const std::string server = AuthorityOf(own.empty() ? settings.text("cloud.server") : own);
    if (server.empty()) return std::make_shared<rooms::LocalTransport>();
    const std::size_t colon = server.rfind(':');
    std::uint16_t port = 0;
    // from_chars leaves the port at 0 when no digits follow or the number does not fit 16 bits, as
    // with 70000.
    if (colon != std::string::npos) std::from_chars(server.data() + colon + 1, server.data() + server.size(), port);
    return std::make_shared<rooms::NetworkTransport>(server.substr(0, colon), port);
}

}  // namespace

RoomClient::RoomClient() : transport_(TransportFor(app().settings())) {}

void RoomClient::connect(const std::string& gameVersion) {
    if (!isIdle()) return;
    state_ = State::Connecting;
    const int attempt = ++attempts_;
    if (!transport_->asksForPass()) return open(gameVersion, {});
    // Without a pass, the hub hangs up, and that is reported as for any other hub that cannot be reached.
    app().service<Cloud>().roomPass([this, attempt, gameVersion](const std::string& pass) {
        // The pass may come after a disconnect and a new connect: attempt is then 1 but attempts_
        // is 2, and the old pass is ignored. The check of connection_ keeps a second answer from
        // opening another connection.
        if (state_ == State::Connecting && !connection_ && attempt == attempts_) open(gameVersion, pass);
    });
}

void RoomClient::open(const std::string& gameVersion, const std::string& pass) {
    connection_ = transport_->connect();
    // Goes before Hello, so that the hub knows the wish before it answers with the first room
    // list.
    if (!wantedRooms_.empty()) send(rooms::WantRooms{wantedRooms_});
    send(rooms::Hello{.gameVersion = gameVersion, .pass = pass});
}

void RoomClient::wantRooms(std::string namePart) {
    if (namePart == wantedRooms_) return;
    wantedRooms_ = std::move(namePart);
    // Without a connection the wish is only kept, and open sends it later.
    if (connection_) send(rooms::WantRooms{wantedRooms_});
}

void RoomClient::disconnect() {
    // Must come first: the calls need the connection, and forgetRoom clears their list.
    sendHeldCalls();
    connection_.reset();
    forgetRoom(State::Idle);
}

void RoomClient::createRoom(const std::string& name, int maxPlayers) {
    if (!inLobby()) return;
    awaitRoom();
    send(rooms::CreateRoom{name, maxPlayers});
}

void RoomClient::joinRoom(const std::string& name) {
    if (!inLobby()) return;
    awaitRoom();
    send(rooms::JoinRoom{name});
}

void RoomClient::awaitRoom() {
    state_ = State::Joining;
    // Asked at second 100, the service has until 110; deliverReplies watches the deadline.
    joinDeadline_ = app().time().real + kJoinPatience;
}

void RoomClient::leaveRoom() {
    if (!inRoom()) return;
    // Sent before the room is forgotten, so that held calls still go out ahead of it.
    send(rooms::LeaveRoom{});
    forgetRoom(State::Leaving);
}

void RoomClient::closeRoom() {
    if (isMasterClient()) send(rooms::CloseRoom{});
}

void RoomClient::setProperty(const std::string& key, const RoomValue& value) {
    const RoomValue* current = property(key);
    // A value that the room already has is not sent again.
    if (!isMasterClient() || (current && *current == value)) return;
    room_.properties[key] = value;
    send(rooms::SetProperties{{{key, value}}});
}

// The pointer leads into room_ and is not to be kept, since forgetting the room invalidates it.
const RoomValue* RoomClient::property(std::string_view key) const {
    const auto found = room_.properties.find(key);
    return found == room_.properties.end() ? nullptr : &found->second;
}

// Any handler may disconnect, and even connect again.
void RoomClient::deliverReplies() {
    if (connection_) connection_->update(app().time().real);
    while (connection_) {
        const std::optional<rooms::Packet> packet = connection_->receive();
        if (!packet) break;
        const std::optional<rooms::Event> event = rooms::DecodeEvent(*packet);
        // A packet that cannot be decoded ends the connection; those behind it are not read.
        if (!event) return loseConnection();
        RunGuarded(*this, [&] { std::visit([this](const auto& message) { handle(message); }, *event); });
    }
    // Asked only once nothing more can be received, so messages that came before the loss are
    // still handled.
    if (connection_ && connection_->isLost()) return loseConnection();
    if (state_ == State::Joining && app().time().real > joinDeadline_) {
        // Hangs up before reporting, so the listener finds the client idle and may connect again.
        disconnect();
        if (listener_) listener_->onCreateRoomFailed();
    }
}

void RoomClient::endFrame() {
    // Poses go before the update, so that what they send leaves in this frame.
    if (inRoom()) sendPoses();
    if (connection_) connection_->update(app().time().real);
}

void RoomClient::handle(const rooms::LobbyJoined& lobby) {
    if (state_ != State::Connecting && state_ != State::Leaving) return;
    state_ = State::InLobby;
    if (listener_) listener_->onRoomList(lobby.rooms);
}

void RoomClient::handle(const rooms::RoomJoined& joined) {
    if (state_ != State::Joining) return;
    // CreatorOf reads a player number out of each view id, so a number outside the range is
    // treated as a broken connection.
    if (joined.playerId < 1 || joined.playerId > rooms::kMaxPlayerId) return loseConnection();
    state_ = State::InRoom;
    // Replaces the whole room, so no views, user ids or held calls of an earlier one remain.
    room_ = {.playerId = joined.playerId, .masterId = joined.masterId, .properties = joined.properties};
    if (listener_) listener_->onJoinedRoom();
    for (const rooms::CreateObject& object : joined.objects) handle(object);
}

void RoomClient::handle(const rooms::CreateFailed& /*failure*/) {
    failJoining(&RoomListener::onCreateRoomFailed);
}

void RoomClient::handle(const rooms::JoinFailed& /*failure*/) {
    failJoining(&RoomListener::onJoinRoomFailed);
}

void RoomClient::handle(const rooms::PlayerLeft& left) {
    if (!inRoom()) return;
    // exchange stores the new master and returns the old: if master 1 leaves and 2 takes over, 1
    // differs from 2 and the change is reported. When another player leaves, both are equal and
    // nothing is.
    if (std::exchange(room_.masterId, left.masterId) != left.masterId && listener_) listener_->onMasterChanged();
    // onMasterChanged may have left the room, so the state is asked again.
    if (inRoom() && listener_) listener_->onPlayerLeft(left.playerId);

    const auto isTheirs = [&](const auto& entry) { return rooms::CreatorOf(entry.first) == left.playerId; };
    // Walks over a copy, so that destroying an object may change room_.views meanwhile. Entries
    // whose object is already gone are skipped here and erased below.
    for (const auto& entry : std::map(room_.views)) {
        if (isTheirs(entry) && entry.second) entry.second->object().destroy();
    }
    std::erase_if(room_.views, isTheirs);
    room_.userIds.erase(left.playerId);
}

void RoomClient::handle(const rooms::SetProperties& update) {
    if (!inRoom()) return;
    // Only the keys named are overwritten; other properties keep their values.
    for (const auto& [key, value] : update.changes) room_.properties[key] = value;
}

void RoomClient::handle(const rooms::PlayerUser& player) {
    if (inRoom()) room_.userIds[player.playerId] = player.userId;
}

void RoomClient::handle(const rooms::MasterChanged& change) {
    if (inRoom() && std::exchange(room_.masterId, change.masterId) != change.masterId && listener_) {
        listener_->onMasterChanged();
    }
}

// The view points into room_, so it lasts only while that player's entry does.
std::string_view RoomClient::provenUserId(int playerId) const {
    const auto found = room_.userIds.find(playerId);
    return found == room_.userIds.end() ? std::string_view() : found->second;
}

bool RoomClient::isProvenUserId(std::string_view userId) const {
    return std::ranges::find(std::views::values(room_.userIds), userId) != std::views::values(room_.userIds).end();
}

// Needs a connection, which callers make sure of. Held calls go first, so the hub gets everything
// in the order it was asked for.
void RoomClient::send(const rooms::Request& request, rooms::Delivery delivery) {
    sendHeldCalls();
    connection_->send(rooms::EncodeRequest(request), delivery);
}

void RoomClient::sendHeldCalls() {
    // The list is emptied before the first call is sent. Each send comes back here, finds nothing
    // held and goes on, which ends the recursion.
    for (rooms::Call& call : std::exchange(room_.heldCalls, {})) send(std::move(call));
}

void RoomClient::loseConnection() {
    // Read before disconnect sets the state to Idle, or a failed connect would be reported as a
    // lost connection.
    const bool hadConnected = state_ != State::Connecting;
    disconnect();
    if (listener_) hadConnected ? listener_->onDisconnected() : listener_->onConnectFailed();
}

void RoomClient::failJoining(void (RoomListener::*report)()) {
    // A refusal that comes when no join is pending changes nothing.
    if (state_ != State::Joining) return;
    state_ = State::InLobby;
    if (listener_) (listener_->*report)();
}

void RoomClient::forgetRoom(State next) {
    for (const auto& [viewId, view] : room_.views) {
        // The objects may outlive the room, so their views must no longer point to this client.
        if (view) view->client_ = nullptr;
    }
    room_ = {};
    state_ = next;
}

}  // namespace velmora
