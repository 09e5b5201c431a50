/*
 * Keeps several games in step within one process. Each player's `afterFrame` hook steps the
 * others, so the waits made on one player carry the whole party along. Players without a server
 * talk through the one shared transport.
 */
#include "playtest/party.h"

#include "platform/rooms/room_client.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr float kPatience = 10;

}  // namespace

Playtest& Party::arrive(PlaytestOptions options) {
    // Replaces the seed in `options`: the first player gets 1, the second 2.
    options.seed = ++lastSeed_;
    const bool usesServer = !options.launch.server.empty();
    // The hook below captures this address, which a list keeps valid while other players come and
    // go.
    Playtest& player = players_.emplace_back(std::move(options));
    if (!usesServer) player.game().service<RoomClient>().setTransport(network_);
    player.afterFrame = [this, &player] { stepOthers(player); };
    player.waitForRiding();
    return player;
}

void Party::dismiss(Playtest& player) {
    players_.remove_if([&](const Playtest& other) { return &other == &player; });
}

Playtest& Party::hostBattle() {
    constexpr std::size_t kMostRiders = 3;
    // A host in a room with more than three riders is dismissed, and a new player with the next
    // seed tries again.
    for (;;) {
        Playtest& host = arrive();
        EnterBattle(host);
        if (DB::instance().Skaters.size() <= kMostRiders) return host;
        dismiss(host);
    }
}

void Party::stepOthers(const Playtest& leader) {
    // The frames run here call the other players' hooks, which lead back to this function. The
    // flag makes those inner calls return at once, so they don't step each other endlessly.
    if (std::exchange(isStepping_, true)) return;
    for (Playtest& player : players_) {
        if (&player != &leader) player.frame();
    }
    isStepping_ = false;
}

void AskForBattle(Playtest& player) {
    for (const char* button : {"BtnMenu", "btnGoOnline", "btnYes"}) player.tap(button);
    if (!player.until([] { return app().scene().name() == "BattlePark"; }, kPatience)) {
        throw PlaytestFailure("the battle scene did not load");
    }
}

void EnterBattle(Playtest& player) {
    AskForBattle(player);
    if (!player.until([] { return app().service<RoomClient>().inRoom(); }, kPatience)) {
        throw PlaytestFailure("the player did not get into a battle room");
    }
}

}  // namespace velmora
