#pragma once

#include <list>
#include <memory>

#include "platform/rooms/local_transport.h"
#include "playtest/playtest.h"

namespace velmora {

/// Several playtests that meet in the same rooms. A frame of one is a frame of all.
class Party {
public:
    /// What one player sends reaches another `latency` seconds later.
    explicit Party(double latency = 0) : network_(std::make_shared<rooms::LocalTransport>(latency)) {}

    /// A new player, riding in the own park. With a server in `options`, that server's rooms are used.
    Playtest& arrive(PlaytestOptions options = {});
    /// Quits that player's game.
    void dismiss(Playtest& player);
    /// A new player who has made a battle room, in which few enough bots wait for four more players to fit.
    Playtest& hostBattle();

    std::list<Playtest>& players() { return players_; }
    rooms::LocalTransport& network() { return *network_; }

private:
    void stepOthers(const Playtest& leader);

    std::shared_ptr<rooms::LocalTransport> network_;
    std::list<Playtest> players_;
    std::uint64_t lastSeed_ = 0;
    bool isStepping_ = false;
};

/// From riding to the battle scene, through the menu.
void AskForBattle(Playtest& player);
/// The same, and on until the player's rider is in a room.
void EnterBattle(Playtest& player);

}  // namespace velmora
