/*
 * Makes the player's local rider and the bots, and clears all riders away. They are kept in the
 * shared Skaters list, and in a battle a bot's place in that list is the index given to Entry.
 * PutBot runs makeBot and then launchBot. Outside a battle a bot is a local object, limited by
 * BotShare and refused while a room is joined or being joined; in a battle it is a room object and
 * counts as a rider of the room. If making a bot throws, the park goes on without it, but a battle
 * ends.
 */
#include <algorithm>

#include "battle/battle_manager.h"
#include "battle/bots/skater_ai.h"
#include "flow/progress_manager.h"
#include "flow/ui_controller.h"
#include "flow/ui_skate.h"
#include "platform/physics/rigidbody.h"
#include "platform/rooms/room_client.h"
#include "rider/camera/camera_controller.h"
#include "rider/skater.h"
#include "state/db.h"

namespace velmora {
namespace {

using Mode = DB::GameMode;

/// Spawn points are high in the air; bots start lower, so that they are soon riding.
constexpr float kBotDrop = 7;
constexpr float kRunningStart = 10;

/// How many bots ride along outside a battle.
int BotShare(const DB& db) {
    if (db.gameMode == Mode::MYPARK) return 3;
    // With multiplayer allowed, another player's park is shared with real players instead.
    return db.gameMode == Mode::OTHERPARK && db.IsAllowMO != DB::kMultiplayerAllowed ? 1 : 0;
}

}  // namespace

void ProgressManager::CreateSkater(Vec3 pos, bool isFirst) {
    skater = app().scene().instantiate(kRiderTemplate).require<Skater>();
    DB::instance().Skaters.push_back(skater);
    skater->transform().setPosition(pos);
    UISkate& display = ridingDisplay();
    skater->SetData(*cameraController, *uiController, display);
    skater->SetMySkater();
    isFirst ? uiController->Init(*skater) : uiController->SetS(*skater);
    cameraController->Init(*skater);
    display.ResetPlayerList(false);
    skater->SetReceiver();
}

void ProgressManager::PutBot(bool isyet) {
    const bool isBattle = InBattle();
    if (!isBattle && !hasRoomForBot()) return;
    try {
        launchBot(makeBot(), isyet);
    } catch (const std::exception& error) {
        LogException(error, typeid(*this));
        if (!isBattle) return;
        DB::instance().IsForceLeft = true;
        battleManager->EndBattle();
    }
}

void ProgressManager::PutParkBots() {
    // The share is only the number of tries, as PutBot counts again each time. With two of three
    // bots present, the first call adds one and the others do nothing.
    for (int left = BotShare(DB::instance()); left > 0; --left) PutBot(false);
}

void ProgressManager::RemoveAllSkaters() {
    // The shared list is emptied before the first rider is destroyed, so the loop runs over its
    // own copy and nobody finds a dying rider in the list.
    for (const Ref<Skater>& rider : std::exchange(DB::instance().Skaters, {})) {
        if (rider) rider->object().destroy();
    }
    skater = nullptr;
}

void ProgressManager::forceLeft() {
    DB::instance().IsForceLeft = true;
    roomClient().disconnect();
    DB::instance().gameMode = Mode::MYPARK;
    app().scene().load("SoloPark");
}

bool ProgressManager::hasRoomForBot() const {
    const RoomClient& rooms = roomClient();
    if (rooms.inRoom() || rooms.state() == RoomClient::State::Joining) return false;
    const DB& db = DB::instance();
    // Empty places in the list are skipped, and only bots count towards the share.
    return std::ranges::count_if(db.Skaters, [](const Ref<Skater>& rider) { return rider && rider->IsAi; }) <
           BotShare(db);
}

Skater& ProgressManager::makeBot() {
    if (InBattle()) {
        auto& bot = roomClient().instantiateRoomObject(kRiderTemplate).require<Skater>();
        // Counted before the bot is launched; the ninth rider closes the room.
        AddPlayerCount(1);
        return bot;
    }
    auto& bot = app().scene().instantiate(kRiderTemplate).require<Skater>();
    bot.SetUic(*uiController);
    return bot;
}

void ProgressManager::launchBot(Skater& bot, bool isyet) {
    DB& db = DB::instance();
    db.Skaters.emplace_back(bot);
    bot.IsAi = true;
    bot.StartSkater();
    bot.transform().setPosition(db.GetRandomPosition(0, 0) + kDown * kBotDrop);
    if (isyet) bot.Rigi->setVelocity(bot.transform().forward() * kRunningStart);
    if (!InBattle()) return;
    bot.SyncMineSkater();
    // The bot was appended above, so its index is the last one: 2 when it is the third in the
    // list.
    battleManager->Entry(static_cast<int>(db.Skaters.size()) - 1, bot.skai->botInfo.UserDisplayName);
}

}  // namespace velmora
