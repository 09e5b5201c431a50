/*
 * Gets a rider ready to run in one of three roles: the local player, a bot driven on this device,
 * or a copy driven from elsewhere. `SetMySkater` and `SetOtherPeer` both go through `StartSkater`,
 * which does its work once, then `Init`, which finds the helper components, then `setSimulated`,
 * which turns physics and scoring on or off. `IsOtherPeer` has to be set before these calls,
 * because `Init` reads it. The `ReStartAs...` methods change the role of a rider that already
 * exists.
 */
#include <algorithm>

#include "battle/battle_manager.h"
#include "battle/bots/skater_ai.h"
#include "battle/third_person_network.h"
#include "flow/ui_controller.h"
#include "flow/ui_skate.h"
#include "online/screens/ui_pop_go_park.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/text_mesh.h"
#include "platform/rooms/room_client.h"
#include "rider/event_receiver.h"
#include "rider/game_sound.h"
#include "rider/look/skater_edit.h"
#include "rider/skater.h"
#include "rider/skater_grind.h"
#include "rider/skater_run.h"
#include "rider/skater_score.h"
#include "rider/skater_state.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr Color kNameOutsideBattle{0.3f, 0.3f, 0.3f, 1};

/// A component of the scene object that carries the scene's managers.
template <class T>
T* Attached() {
    // Null when the scene has no object called "Attach", so what is stored from here may be null.
    const GameObject* attach = app().scene().find("Attach");
    return attach ? attach->get<T>() : nullptr;
}

}  // namespace

void Skater::StartSkater() {
    DB& db = DB::instance();
    // A set `skedi` marks the rider as started. It is assigned before `setUpBot`, which re-enters
    // this method through `SetMySkater`; the nested call stops here instead of recursing.
    if (skedi || !db.GetSkater(object())) return;
    face({});
    skedi = object().require<SkaterEdit>();
    skedi->SetSkater();
    bindModel();
    if (IsAi) setUpBot();
    if (roomClient().inRoom()) joinRoom();
    // Arms the hint in `teachSpins`, which does nothing while the phase is 0 or less.
    if (db.LoginCount == 1 && !IsAi && db.PhaseOnlyFlontFlip == 0) db.PhaseOnlyFlontFlip = 1;
}

void Skater::bindModel() {
    skst = skedi->GetComponentByModel<SkaterState>();
    skst->Init();
}

void Skater::joinRoom() {
    if (InBattle()) battleManager = Attached<BattleManager>();
    thirdPersonNetwork->setEnabled(true);
}

void Skater::SetMySkater() {
    IsOtherPeer = false;
    StartSkater();
    // Has to come before `setSimulated`, which uses the `grind` and `score` found here.
    Init();
    setSimulated(true);
    txmRank->text.clear();
    if (!InBattle()) {
        txmName->style.color = kNameOutsideBattle;
        txmName->style.outlineColor = kWhite;
    }
    if (!IsAi) takePlayerIdentity();
}

void Skater::SetOtherPeer() {
    IsOtherPeer = true;
    StartSkater();
    Init();
    setSimulated(false);
    // In battle a copy keeps its own `skeui`; the sharing below is for other modes.
    if (InBattle()) return;
    // Chat and name changes of a copy go to the local player's display.
    const auto& riders = DB::instance().Skaters;
    // The list may hold empty entries. This rider can't find itself, since its `IsOtherPeer` is
    // already true.
    const auto local = std::ranges::find_if(riders, [](const auto& rider) { return rider && !rider->IsOtherPeer; });
    if (local != riders.end()) skeui = (*local)->skeui;
}

void Skater::ReStartAsBot() {
    // Needs a rider that was started before, as `bindModel` reads `skedi`. For the same reason
    // `StartSkater` returns early inside `SetMySkater`, so `setUpBot` doesn't choose another bot,
    // and `joinRoom` has to be called here.
    IsOtherPeer = false;
    // Steering works on `yy`, so it takes over the heading the body has now; otherwise the rider
    // could snap to an old one.
    yy = Tra->eulerAngles().y;
    bindModel();
    // The former master will never send the end of a fall.
    receiveRgd(false, {});
    takeDriver();
    skai->botInfo = DB::instance().GetBot(UserName);
    takeBotTricks(skai->botInfo.StrTrick);
    joinRoom();
    SetMySkater();
}

void Skater::ReStartAsCopy() {
    SetOtherPeer();
}

void Skater::SetData(Ref<CameraController> camera, Ref<UIController> hub, Ref<UISkate> display) {
    cameraController = std::move(camera);
    uiController = std::move(hub);
    skeui = std::move(display);
    skeui->Init(*this);
}

void Skater::Init() {
    grind = object().require<SkaterGrind>();
    grind->Init();
    score = object().require<SkaterScore>();
    score->Init();
    skrun = object().require<SkaterRun>();
    skrun->Init();
    eventReceiver = skedi->GetComponentByModel<EventReceiver>();
    sound = Attached<GameSound>();
    if (!IsOtherPeer) SetReceiver();
}

void Skater::setSimulated(bool simulated) {
    penetrateGuard->setActive(simulated);
    UnderOfBalance->object().setActive(simulated);
    colMain->setEnabled(simulated);
    Rigi->setKinematic(!simulated);
    Rigi->useGravity = simulated;
    grind->setEnabled(simulated);
    score->setEnabled(simulated);
    setEnabled(simulated);
}

void Skater::takePlayerIdentity() {
    const DB& db = DB::instance();
    UserName = db.UserID;
    UserClass = DB::GetClass(db.CurrentRankHistory, false);
    UserWear = db.StrWear;
    txmName->text = db.UserDisplayName;
    skedi->SetAllTex(db.Textures);
    // In battle the name and rank tags stay visible and no selector is set.
    if (InBattle()) return;
    uiController->SetSelector();
    hideTags();
}

void Skater::takeDriver() {
    skai = object().require<SkaterAI>();
    skai->Init();
}

void Skater::setUpBot() {
    // Repeats the role setup from inside `StartSkater`, so that `Init` has run before the driver
    // is attached.
    SetMySkater();
    takeDriver();
    if (InBattle()) {
        setUpBattleBot();
        return;
    }
    if (DB::instance().gameMode == DB::GameMode::OTHERPARK) {
        const UIPopGoPark& owner = *uiController->uiPopGoPark;
        skai->SetAvatar(owner.CurrentStrWear);
        takeBotTricks(owner.CurrentStrTrick);
    } else {
        skai->SetAvatarRandom();
    }
    hideTags();
}

void Skater::setUpBattleBot() {
    skai->botInfo = DB::instance().GetBot("");
    const BotInfo& bot = skai->botInfo;
    takeBotTricks(bot.StrTrick);
    txmName->text = bot.UserDisplayName;
    skai->SetAvatar(bot.StrWear);
    UserWear = bot.StrWear;
    // `ReStartAsBot` later looks the same bot up by this name.
    UserName = bot.UserName;
    UserClass = bot.Class;
}

void Skater::takeBotTricks(std::string_view trickText) {
    const DBTrick& tricks = DB::instance().dbTrick;
    queueBotAir = tricks.GetTrickQueueByStr(trickText);
    std::erase_if(queueBotAir, [](const TrickInfo* trick) { return trick->Type == TrickInfo::TrickType::GRIND; });
    // The queue is never left empty: a text that holds nothing but grinds yields one plain hop.
    if (queueBotAir.empty()) queueBotAir.push_back(tricks.GetTrickInfo(DBTrick::kPlainHop));
    queueBotAirLv = DBTrick::GetTrickQueueLvByStr(trickText);
    // Gives the level list as many entries as the queue. With three tricks and levels 5 and 4 it
    // becomes 5, 4, 1; surplus levels are cut off.
    queueBotAirLv.resize(queueBotAir.size(), 1);
}

void Skater::hideTags() {
    txmName->object().setActive(false);
    txmRank->object().setActive(false);
}

void Skater::SoundPut(std::string_view clip, float volume) const {
    // The test sits here so that callers such as `SkaterState` can ask for a sound for whatever
    // rider they serve.
    if (isPlayer()) sound->put(clip, volume);
}

void Skater::stopSound(bool isSeOnly) const {
    if (isPlayer()) sound->stop(isSeOnly);
}

}  // namespace velmora
