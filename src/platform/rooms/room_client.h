#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rooms/room_transport.h"
#include "platform/scene/application.h"

namespace velmora {

class RoomView;

/// Hears what happens at the room service, on the engine thread at the start of a frame.
class RoomListener {
public:
    /// The lobby was entered, after connecting or after leaving a room.
    virtual void onRoomList(const std::vector<RoomListing>& rooms) = 0;
    /// The objects that are in the room already are made right after this.
    virtual void onJoinedRoom() = 0;
    /// Also when the service left a join or a create unanswered for `RoomClient::kJoinPatience`: the client has hung
    /// up then, since no room can be had from it.
    virtual void onCreateRoomFailed() = 0;
    virtual void onJoinRoomFailed() = 0;
    virtual void onConnectFailed() = 0;
    /// The connection was lost. Not called for RoomClient::disconnect.
    virtual void onDisconnected() = 0;
    /// Whatever is left of that player's objects is destroyed right after this.
    virtual void onPlayerLeft(int playerId) = 0;
    /// Comes before onPlayerLeft when it was the master client who left; also when the service gave the role to
    /// another player because the master client had fallen silent.
    virtual void onMasterChanged() = 0;

protected:
    ~RoomListener() = default;
};

/// The game's end of the room service: `roomClient()`. It talks to the server of the setting
/// "rooms.server" ("HOST:PORT"), else to that of "cloud.server", else to a hub of its own in this process.
///
/// A request that does not fit the state is ignored. When a room is left, in whatever way, its objects stay behind as
/// local ones until `destroyObjects`.
class RoomClient : public Service {
public:
    enum class State { Idle, Connecting, InLobby, Joining, InRoom, Leaving };

    /// Seconds that a join or a create may wait for its answer; less than the loading box waits before it gives up.
    static constexpr double kJoinPatience = 10;

    RoomClient();

    /// Takes effect at the next `connect`.
    void setTransport(std::shared_ptr<rooms::Transport> transport) { transport_ = std::move(transport); }
    /// Null for none. A listener takes itself off before it goes.
    void setListener(RoomListener* listener) { listener_ = listener; }
    /// Lets other clients make objects from this template here. They can make no others.
    void shareTemplate(std::string path) { sharedTemplates_.insert(std::move(path)); }

    State state() const { return state_; }
    bool isIdle() const { return state_ == State::Idle; }
    /// Whether `connect` has been asked since the game started: until then the client is as it was made, and after
    /// a disconnect it is idle but no longer new.
    bool hasConnected() const { return attempts_ > 0; }
    bool inLobby() const { return state_ == State::InLobby; }
    bool inRoom() const { return state_ == State::InRoom; }
    /// This client's player number in the room, from 1; 0 outside a room.
    int playerId() const { return room_.playerId; }
    int masterId() const { return room_.masterId; }
    bool isMasterClient() const { return inRoom() && room_.playerId == room_.masterId; }
    /// The user id that a player of the room has proved to the hub; empty when the hub proves none, as the one in
    /// this process does, and so takes each game at its word.
    std::string_view provenUserId(int playerId) const;
    /// Whether some player of the room has proved this user id.
    bool isProvenUserId(std::string_view userId) const;

    /// Leads to the lobby of the players with the same version.
    void connect(const std::string& gameVersion);
    /// The room lists that follow, from this connection or the next, put first the rooms whose names contain it.
    void wantRooms(std::string namePart);
    /// Idle at once.
    void disconnect();
    void createRoom(const std::string& name, int maxPlayers);
    void joinRoom(const std::string& name);
    /// Leads back to the lobby.
    void leaveRoom();

    /// Master client only: nobody joins from now on.
    void closeRoom();
    /// Master client only. It reads back at once.
    void setProperty(const std::string& key, const RoomValue& value);
    /// Null when the room has no such property.
    const RoomValue* property(std::string_view key) const;

    /// Makes an object from the template at `path`, which has a RoomView, on every client of the room, owned by this
    /// player. Throws std::logic_error outside a room.
    GameObject& instantiate(const std::string& path, const RoomPose& pose = {});
    /// The same, owned by the room and simulated by whoever is master client. Throws unless this client is.
    GameObject& instantiateRoomObject(const std::string& path, const RoomPose& pose = {});
    /// Destroys, on this client alone, all that was made in a room except `spared`.
    void destroyObjects(const GameObject* spared = nullptr);

    void deliverReplies() override;
    void endFrame() override;

private:
    friend class RoomView;

    struct Room {
        int playerId = 0;
        int masterId = 0;
        RoomProperties properties;
        std::map<int, Ref<RoomView>> views;
        std::map<int, std::string> userIds;
        /// Calls wait for the next poses and share their datagram, whose headers outweigh a call.
        std::vector<rooms::Call> heldCalls;
    };

    void handle(const rooms::LobbyJoined& lobby);
    void handle(const rooms::RoomJoined& joined);
    void handle(const rooms::CreateFailed& failure);
    void handle(const rooms::JoinFailed& failure);
    void handle(const rooms::PlayerLeft& left);
    void handle(const rooms::SetProperties& update);
    void handle(const rooms::CreateObject& object);
    void handle(const rooms::Called& called);
    void handle(const rooms::Poses& poses);
    void handle(const rooms::PlayerUser& player);
    void handle(const rooms::MasterChanged& change);
    void open(const std::string& gameVersion, const std::string& pass);

    void send(const rooms::Request& request, rooms::Delivery delivery = rooms::Delivery::Reliable);
    void sendHeldCalls();
    void loseConnection();
    void awaitRoom();
    void failJoining(void (RoomListener::*report)());
    void forgetRoom(State next);
    GameObject& announce(int creator, const std::string& path, const RoomPose& pose);
    GameObject& make(const rooms::CreateObject& object);
    RoomView* findView(int viewId) const;
    void sendPoses();

    std::shared_ptr<rooms::Transport> transport_;
    std::unique_ptr<rooms::Connection> connection_;
    RoomListener* listener_ = nullptr;
    std::set<std::string> sharedTemplates_;
    std::string wantedRooms_;
    State state_ = State::Idle;
    double joinDeadline_ = 0;
    Room room_;
    std::vector<Ref<GameObject>> objects_;
    double nextPosesAt_ = 0;
    /// Counts the connections begun, so that a pass that comes too late is not used.
    int attempts_ = 0;
};

inline RoomClient& roomClient() {
    return app().service<RoomClient>();
}

}  // namespace velmora
