#include "platform/rooms/room_hub.h"

#include <algorithm>
#include <ranges>

namespace velmora::rooms {
namespace {

constexpr std::size_t kMaxNameBytes = 80;
constexpr std::size_t kMaxPassBytes = 1024;
constexpr std::size_t kMaxCallTextBytes = 512;
constexpr std::size_t kMaxArguments = 8;
constexpr std::size_t kMaxProperties = 8;
constexpr std::size_t kMaxPoses = 32;
constexpr std::size_t kMaxListedRooms = 500;
constexpr int kMaxPlayersInRoom = 16;
constexpr int kMaxPlayerObjects = 2;
constexpr int kMaxRoomObjects = 16;

// Flood control. A request costs 1 and a little for its size. A master client with nine bots spends about 60 a
// second; the allowance also covers the backlog of a line that stalled for some seconds.
constexpr double kLoadDrainPerSecond = 200;
constexpr double kMaxLoad = 1000;
constexpr double kBytesPerLoad = 256;
constexpr double kLoadOfRoomList = 50;
// The players behind one address, as in a household, share eight players' allowance.
constexpr double kOriginShare = 8;
constexpr double kOriginSweepSeconds = 10;
constexpr double kMasterCheckSeconds = 0.25;

/// What a property costs of the room's kMaxPropertyBytes.
std::size_t BytesOf(const std::string& key, const RoomValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return key.size() + (text ? text->size() : sizeof(Vec3));
}

std::size_t BytesOf(const RoomProperties& properties) {
    std::size_t bytes = 0;
    for (const auto& [key, value] : properties) bytes += BytesOf(key, value);
    return bytes;
}

// The longest snapshot that a join can bring: every property at the longest, with the lengths and kinds of its key
// and value, and every object that the room can hold, with its longest path.
constexpr std::size_t kLengthBytes = 5;
constexpr std::size_t kObjectBytes = kLengthBytes + kLengthBytes + kMaxNameBytes + 13;
constexpr std::size_t kMaxObjectsInRoom = kMaxRoomObjects + std::size_t{kMaxPlayerObjects} * kMaxPlayersInRoom;
static_assert(5 * kLengthBytes + Hub::kMaxPropertyBytes + kMaxProperties * 3 * kLengthBytes +
                      kMaxObjectsInRoom * kObjectBytes <=
                  Hub::kMaxEventBytes,
              "a join's snapshot must fit in one packet");
static_assert(2 * kLengthBytes + kMaxListedRooms * (kLengthBytes + kMaxNameBytes + kLengthBytes + 1) <=
                  Hub::kMaxEventBytes,
              "the room list must fit in one packet");
static_assert(Hub::kMaxRequestBytes + 4 * kLengthBytes <= Hub::kMaxEventBytes, "a relayed call must fit in one packet");

bool IsName(const std::string& name) {
    return !name.empty() && name.size() <= kMaxNameBytes;
}

bool IsShort(const RoomValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text == nullptr || text->size() <= kMaxCallTextBytes;
}

/// The range of every field that a client fills.
struct IsInRange {
    bool operator()(const Hello& m) const {
        return m.protocol == kProtocol && IsName(m.gameVersion) && m.pass.size() <= kMaxPassBytes;
    }
    bool operator()(const JoinRoom& m) const { return IsName(m.name); }
    bool operator()(const WantRooms& m) const { return m.namePart.size() <= kMaxNameBytes; }
    bool operator()(const LeaveRoom& /*m*/) const { return true; }
    bool operator()(const CloseRoom& /*m*/) const { return true; }
    bool operator()(const CreateObject& m) const { return m.viewId > 0 && IsName(m.path); }
    bool operator()(const Poses& m) const { return m.poses.size() <= kMaxPoses; }
    bool operator()(const CreateRoom& m) const {
        return IsName(m.name) && m.maxPlayers >= 1 && m.maxPlayers <= kMaxPlayersInRoom;
    }
    bool operator()(const SetProperties& m) const {
        return m.changes.size() <= kMaxProperties && std::ranges::all_of(std::views::keys(m.changes), IsName);
    }
    bool operator()(const Call& m) const {
        return IsName(m.name) && m.arguments.size() <= kMaxArguments && std::ranges::all_of(m.arguments, IsShort);
    }
};

std::optional<Request> ReadRequest(PacketView packet) {
    if (packet.size() > Hub::kMaxRequestBytes) return std::nullopt;
    std::optional<Request> request = DecodeRequest(packet);
    if (!request || !std::visit(IsInRange{}, *request)) return std::nullopt;
    return request;
}

}  // namespace

bool Hub::Room::hasSpace() const {
    return isOpen && std::ssize(players) < maxPlayers && lastPlayerId < kMaxPlayerId;
}

int Hub::Room::masterId() const {
    return players.front()->playerId;
}

int Hub::Room::ownerOf(int viewId) const {
    return CreatorOf(viewId) == 0 ? masterId() : CreatorOf(viewId);
}

bool Hub::Peer::owns(int viewId) const {
    return room != nullptr && room->ownerOf(viewId) == playerId;
}

double Hub::Load::at(double now, double drainPerSecond) const {
    return std::max(0.0, amount - std::max(0.0, now - lastHeard) * drainPerSecond);
}

double Hub::Load::add(double cost, double now, double drainPerSecond) {
    amount = at(now, drainPerSecond) + cost;
    lastHeard = now;
    return amount;
}

void Hub::connect(PeerId id, std::string origin) {
    disconnect(id);
    peers_.emplace(id, Peer{.id = id, .origin = std::move(origin)});
}

bool Hub::bear(Peer& peer, double cost, double now) {
    const bool isWithin = peer.load.add(cost, now, kLoadDrainPerSecond) <= kMaxLoad;
    if (peer.origin.empty()) return isWithin;
    // What has drained away is forgotten, now and then.
    if (now >= nextOriginSweep_) {
        nextOriginSweep_ = now + kOriginSweepSeconds;
        std::erase_if(origins_,
                      [&](const auto& entry) { return entry.second.at(now, kLoadDrainPerSecond * kOriginShare) == 0; });
    }
    return origins_[peer.origin].add(cost, now, kLoadDrainPerSecond * kOriginShare) <= kMaxLoad * kOriginShare &&
           isWithin;
}

// After `bear` has let the request in, whose answer costs more than its packet.
void Hub::charge(Peer& peer, double cost) {
    peer.load.amount += cost;
    if (!peer.origin.empty()) origins_[peer.origin].amount += cost;
}

void Hub::receive(PeerId id, PacketView packet, double now) {
    const auto found = peers_.find(id);
    if (found == peers_.end()) return;
    Peer& peer = found->second;

    const bool isBearable = bear(peer, 1 + static_cast<double>(packet.size()) / kBytesPerLoad, now);
    std::optional<Request> request = ReadRequest(packet);
    if (!request || !isBearable) return cutOff(id);
    std::visit([&](auto& message) { handle(peer, std::move(message)); }, *request);
}

void Hub::cutOff(PeerId id) {
    disconnect(id);
    outlet_.drop(id);
}

void Hub::disconnect(PeerId id) {
    const auto found = peers_.find(id);
    if (found == peers_.end()) return;
    if (found->second.room != nullptr) leaveRoom(found->second);
    peers_.erase(found);
}

bool Hub::hasSaidHello(PeerId id) const {
    const auto found = peers_.find(id);
    return found != peers_.end() && found->second.gameVersion;
}

bool Hub::playsWithOthers(PeerId id) const {
    const auto found = peers_.find(id);
    if (found == peers_.end() || found->second.room == nullptr) return false;
    const Peer& peer = found->second;
    return std::ranges::any_of(
        peer.room->players, [&](const Peer* player) { return player != &peer && (player->isProven() || !admission_); });
}

// A user id has one connection, the latest, which is also how a game that restarted gets back in at once. So one
// player is in one room at a time, and master of one at most.
void Hub::handle(Peer& peer, const Hello& hello) {
    if (peer.gameVersion) return;
    if (admission_) {
        std::optional<std::string> userId = admission_(hello.pass);
        if (!userId || userId->empty()) return cutOff(peer.id);
        peer.userId = std::move(*userId);
        const auto same = std::ranges::find_if(
            peers_, [&](const auto& entry) { return entry.first != peer.id && entry.second.userId == peer.userId; });
        if (same != peers_.end()) cutOff(same->first);
    }
    peer.gameVersion = hello.gameVersion;
    enterLobby(peer);
}

void Hub::handle(Peer& peer, const CreateRoom& request) {
    const RoomKey key{peer.gameVersion.value_or(""), request.name};
    if (!peer.isInLobby() || rooms_.contains(key)) {
        tell(peer, CreateFailed{});
        return;
    }
    enterRoom(
        peer,
        rooms_.emplace(key, Room{.key = key, .serial = ++roomsMade_, .maxPlayers = request.maxPlayers}).first->second);
}

void Hub::handle(Peer& peer, const JoinRoom& request) {
    const auto found = rooms_.find({peer.gameVersion.value_or(""), request.name});
    if (!peer.isInLobby() || found == rooms_.end() || !found->second.hasSpace()) {
        tell(peer, JoinFailed{});
        return;
    }
    enterRoom(peer, found->second);
}

void Hub::handle(Peer& peer, const LeaveRoom& /*request*/) {
    if (peer.room == nullptr) return;
    leaveRoom(peer);
    enterLobby(peer);
}

void Hub::handle(Peer& peer, const CloseRoom& /*request*/) {
    if (peer.isMaster()) peer.room->isOpen = false;
}

void Hub::handle(Peer& peer, const SetProperties& request) {
    if (!peer.isMaster()) return;
    RoomProperties merged = request.changes;
    merged.insert(peer.room->properties.begin(), peer.room->properties.end());
    if (merged.size() > kMaxProperties || BytesOf(merged) > kMaxPropertyBytes) return;
    peer.room->properties = std::move(merged);
    tellOthers(peer, request);
}

void Hub::handle(Peer& peer, const CreateObject& object) {
    if (!peer.owns(object.viewId)) return;
    const int creator = CreatorOf(object.viewId);
    const auto made = std::ranges::count(std::views::keys(peer.room->objects), creator, CreatorOf);
    if (made >= (creator == 0 ? kMaxRoomObjects : kMaxPlayerObjects)) return;
    if (peer.room->objects.emplace(object.viewId, object).second) tellOthers(peer, object);
}

// Who may make which call is the game's business, so the receivers are told the sender.
void Hub::handle(Peer& peer, const Call& call) {
    if (peer.room == nullptr || !peer.room->objects.contains(call.viewId)) return;
    tellOthers(peer, Called{peer.playerId, call});
}

void Hub::handle(Peer& peer, Poses poses) {
    std::erase_if(poses.poses, [&](const ViewPose& view) {
        return !peer.owns(view.viewId) || !peer.room->objects.contains(view.viewId);
    });
    if (poses.poses.empty()) return;
    // Late joiners find each object where it is now.
    for (const ViewPose& view : poses.poses) peer.room->objects.at(view.viewId).pose = view.pose;
    tellOthers(peer, std::move(poses), Delivery::Unreliable);
}

void Hub::handle(Peer& peer, WantRooms wanted) {
    peer.wantedRooms = std::move(wanted.namePart);
}

void Hub::handOverFromSilentMasters(double now) {
    now_ = now;
    if (now < nextMasterCheck_) return;
    nextMasterCheck_ = now + kMasterCheckSeconds;
    for (auto& [key, room] : rooms_) {
        Peer* master = room.players.front();
        if (room.players.size() < 2 || master->isHeardFrom(now)) continue;
        const auto heir = std::ranges::find_if(room.players, [&](const Peer* player) {
            return player != master && (player->isProven() || !admission_) && player->isHeardFrom(now);
        });
        if (heir == room.players.end()) continue;
        // The heir leads, and the silent one follows everybody else.
        Peer* next = *heir;
        std::erase(room.players, next);
        std::erase(room.players, master);
        room.players.insert(room.players.begin(), next);
        room.players.push_back(master);
        const Packet packet = EncodeEvent(MasterChanged{next->playerId});
        for (const Peer* player : room.players) outlet_.send(player->id, packet, Delivery::Reliable);
    }
}

// What a room's name claims anybody can claim, and a crowd of rooms is cheap, but a user id has one connection and
// so is in one room at most. The wanted rooms come first; among them those with space, then those whose master has
// proved a user id and is heard from, then those that more players have proved theirs in, then the older. So a crowd
// that comes after a room needs more user ids for each of its rooms than that room has players. What comes last is
// the first to be cut from a long list.
Hub::Rank Hub::rankOf(const Room& room, const Peer& peer) const {
    const Peer& master = *room.players.front();
    return {room.key.second.find(peer.wantedRooms) != std::string::npos, room.hasSpace(),
            master.isProven() && master.isHeardFrom(now_),
            static_cast<int>(std::ranges::count_if(room.players, &Peer::isProven)), -room.serial};
}

void Hub::enterLobby(Peer& peer) {
    std::vector<std::pair<Rank, const Room*>> ranked;
    for (const auto& [key, room] : rooms_) {
        if (key.first == peer.gameVersion) ranked.emplace_back(rankOf(room, peer), &room);
    }
    std::ranges::stable_sort(ranked, std::greater{}, [](const auto& entry) { return entry.first; });
    LobbyJoined lobby;
    // A room whose master is silent is shown closed: nobody would start anything there.
    for (const auto& [rank, room] : ranked | std::views::take(kMaxListedRooms)) {
        const bool isOpen = room->isOpen && room->players.front()->isHeardFrom(now_);
        lobby.rooms.push_back({room->key.second, static_cast<int>(room->players.size()), isOpen});
    }
    charge(peer, kLoadOfRoomList);
    tell(peer, std::move(lobby));
}

void Hub::enterRoom(Peer& peer, Room& room) {
    peer.room = &room;
    peer.playerId = ++room.lastPlayerId;
    room.players.push_back(&peer);
    RoomJoined joined{peer.playerId, room.masterId(), room.properties, {}};
    for (const auto& [viewId, object] : room.objects) joined.objects.push_back(object);
    tell(peer, std::move(joined));
    if (peer.userId.empty()) return;
    for (const Peer* player : room.players) tell(peer, PlayerUser{player->playerId, player->userId});
    tellOthers(peer, PlayerUser{peer.playerId, peer.userId});
}

void Hub::leaveRoom(Peer& peer) {
    Room& room = *peer.room;
    std::erase(room.players, &peer);
    std::erase_if(room.objects, [&](const auto& entry) { return CreatorOf(entry.first) == peer.playerId; });
    if (room.players.empty()) {
        rooms_.erase(rooms_.find(room.key));
    } else {
        tellOthers(peer, PlayerLeft{peer.playerId, room.masterId()});
    }
    peer.room = nullptr;
}

void Hub::tell(const Peer& peer, const Event& event) {
    outlet_.send(peer.id, EncodeEvent(event), Delivery::Reliable);
}

void Hub::tellOthers(const Peer& sender, const Event& event, Delivery delivery) {
    const Packet packet = EncodeEvent(event);
    for (const Peer* player : sender.room->players) {
        if (player != &sender) outlet_.send(player->id, packet, delivery);
    }
}

}  // namespace velmora::rooms
