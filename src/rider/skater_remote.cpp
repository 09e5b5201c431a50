/*
 * Keeps each rider's copies on other peers in step with the original. The owner sends through the
 * room view, and the matching receive method on the copy checks the values before it applies them.
 * `receiveEditSkater` comes first: it turns a newly made rider into a copy with a place in the
 * list, a name and an outfit. In a battle it also adds a `ScoreWatch`, which is then fed the
 * clips, tricks and totals that arrive. Two further calls come from the master and start the
 * battle's phases.
 */
#include <algorithm>

#include <fmt/format.h>

#include "battle/battle_manager.h"
#include "battle/bot_roster.h"
#include "battle/bots/skater_ai.h"
#include "flow/progress_manager.h"
#include "flow/ui_skate.h"
#include "platform/render/text_mesh.h"
#include "platform/rooms/room_client.h"
#include "platform/rooms/room_view.h"
#include "platform/text/user_id.h"
#include "rider/look/skater_edit.h"
#include "rider/score_watch.h"
#include "rider/skater.h"
#include "rider/skater_score.h"
#include "rider/skater_state.h"
#include "state/db.h"

namespace velmora {
namespace {

using From = RoomView::From;
using std::string;

// What a peer may send. A message with a value outside these is dropped.
constexpr std::size_t kLongestNameBytes = 128;
constexpr std::size_t kLongestChatBytes = 512;
constexpr float kLongestFade = 1;
constexpr int kMostTrickPoints = 1'000'000;
constexpr float kFastestTumble = 1000;

/// A copy's pose trails its owner's, so its clips wait about as long.
constexpr float kClipDelayFrames = 5;

RoomClient& Room() {
    return roomClient();
}

}  // namespace

// Filled straight from the message in `bindMirrorCalls`, so the fields must keep the order of its
// types and of the arguments in `SyncMineSkater`. Swapping two strings would still compile.
struct Skater::Profile {
    string wear;
    string displayName;
    string userName;
    string battleClass;
    int index = 0;
    int playerId = 0;
    bool isBot = false;

    // Checks form and consistency only; `isOwnUserId` judges the user id. The length test on the
    // class is needed because a search for an empty text or for several adjacent letters would
    // succeed too.
    bool fits(const RoomView& view) const {
        return ParseOutfit(wear) && displayName.size() <= kLongestNameBytes && IsUserId(userName) &&
               battleClass.size() == 1 && kClassLetters.find(battleClass) != std::string_view::npos && index >= 0 &&
               index < DB::kMostRiders && playerId == view.ownerId() && isBot == view.isRoomObject();
    }

    /// A player rides under the user id that its game proved to the room service, and a bot as one of the bot
    /// accounts, which no player has proved: nobody takes another's name bar, face or chat. A hub that proves
    /// nothing is believed about players.
    bool isOwnUserId() const {
        if (isBot) return isRosterBot() && !Room().isProvenUserId(userName);
        const std::string_view proven = Room().provenUserId(playerId);
        return proven.empty() || proven == userName;
    }

    /// A bot rides as an account of the roster, in its class or a lower one: a new master that lacks a bot's record
    /// gives it the lowest.
    bool isRosterBot() const {
        const Bots roster;
        const std::size_t claimed = kClassLetters.find(battleClass);
        // Searches from the claimed class's row upwards. A claim at position 3 looks in rows 3, 4
        // and on, so an account listed in row 2 is refused. Position 0 is refused outright, and an
        // unknown letter gives a position beyond the last row.
        for (std::size_t row = claimed; claimed != 0 && row < roster.UserNames.size(); ++row) {
            if (std::ranges::find(roster.UserNames[row], userName) != roster.UserNames[row].end()) return true;
        }
        return false;
    }
};

void Skater::awake() {
    bindMirrorCalls();
    bindBattleCalls();
}

void Skater::bindMirrorCalls() {
    // The types listed for a message have to match the arguments of its `call`, in the same order.
    roomView->receive<string, string, string, string, int, int, bool>(
        "receiveEditSkater", From::Owner, [this](const auto&... fields) { receiveEditSkater({fields...}); });
    roomView->receive<string, float>("receiveAnimation", From::Owner,
                                     [this](const string& name, float fade) { receiveAnimation(name, fade); });
    // The id in the message is only a claim: the words are shown under the id that this rider came with.
    roomView->receive<string, string>("receiveChat", From::Owner,
                                      [this](const string&, const string& message) { receiveChat(message); });
    roomView->receive<string>("receiveWear", From::Owner, [this](const string& wear) { receiveWear(wear); });
    roomView->receive<string>("receiveDisplayName", From::Owner,
                              [this](const string& name) { receiveDisplayName(name); });
    roomView->receive<bool, Vec3>("receiveRgd", From::Owner,
                                  [this](bool isLimp, Vec3 velocity) { receiveRgd(isLimp, velocity); });
}

void Skater::bindBattleCalls() {
    roomView->receive<int, int>("receiveTrickInfo", From::Owner,
                                [this](int id, int points) { receiveTrickInfo(id, points); });
    roomView->receive<float>("receiveScore", From::Owner, [this](float total) { receiveScore(total); });
    roomView->receive<>("prepareBattle", From::Master, [this] { prepareBattle(); });
    roomView->receive<>("startBattle", From::Master, [this] { startBattle(); });
}

// Spares the network when there is nobody to hear; chat is sent without this test.
bool Skater::hasAudience() {
    return DB::instance().Skaters.size() > 1 && Room().inRoom();
}

void Skater::SyncMineSkater() {
    DB& db = DB::instance();
    Pid = Room().playerId();
    // A rider that is not in the list gets the list's size as its index.
    const int index = static_cast<int>(std::ranges::find(db.Skaters, Ref<Skater>(this)) - db.Skaters.begin());
    if (IsAi) {
        const BotInfo& bot = skai->botInfo;
        roomView->call("receiveEditSkater", bot.StrWear, bot.UserDisplayName, bot.UserName, bot.Class, index, Pid,
                       true);
        // Leaves before `ViewId` is stored, which is meant for the player's own rider only.
        return;
    }
    roomView->call("receiveEditSkater", db.StrWear, db.UserDisplayName, db.UserID,
                   DB::GetClass(db.CurrentRankHistory, false), index, Pid, false);
    db.ViewId = roomView->viewId();
}

void Skater::SyncEditSkater() {
    DB& db = DB::instance();
    // Answers only for another's rider whose view id is higher than the player's own. With an own
    // id of 3, a rider with 7 is answered and one with 2 is not.
    if (roomView->isMine() || db.ViewId >= roomView->viewId()) return;
    try {
        for (const Ref<Skater>& rider : db.Skaters) {
            // Covers the player and the bots that this peer runs, but not the copies, which their
            // owners announce.
            if (rider && !rider->IsOtherPeer) rider->SyncMineSkater();
        }
    } catch (const std::exception& error) {
        LogWarning(error.what());
        app().scene().findComponent<ProgressManager>()->forceLeft();
    }
}

void Skater::receiveEditSkater(const Profile& profile) {
    DB& db = DB::instance();
    const auto present = std::ranges::count_if(db.Skaters, [](const Ref<Skater>& rider) { return rider.get(); });
    // A rider that is already listed is left alone, so a repeated profile changes nothing.
    if (db.GetSkater(object()) || present >= DB::kMostRiders || !profile.fits(*roomView)) return;
    if (!profile.isOwnUserId()) {
        LogWarning(fmt::format("Player {} claimed a user id that is not its own", profile.playerId));
        return;
    }
    takePlaceInList(profile.index);
    SetOtherPeer();
    if (InBattle()) {
        // The watch must exist before the first clip or trick arrives, since those methods skip it
        // when it is null. A bot's limits depend on its class.
        scoreWatch_ =
            object().add<ScoreWatch>(profile.isBot ? TrickLimits::OfBot(profile.battleClass) : TrickLimits::OfPlayer());
    }
    // Only the master counts the newcomer; otherwise each peer would add it.
    if (InBattle() && Room().isMasterClient()) app().scene().findComponent<ProgressManager>()->AddPlayerCount(1);

    receiveWear(profile.wear);
    txmName->text = profile.displayName;
    txmRank->text.clear();
    UserName = profile.userName;
    UserClass = profile.battleClass;
    Pid = profile.playerId;
    IsAi = profile.isBot;
    if (InBattle()) {
        battleManager->Entry(profile.index, profile.displayName);
    } else if (skeui) {
        skeui->ResetPlayerList(true);
    }
}

// In a battle the rider takes the sender's index, so that the lists agree between peers. If that
// place is taken, the first empty one is used: index 2 in {A, empty, B} ends up at 1. With no
// empty place, an index past the end or no battle, the rider is appended.
void Skater::takePlaceInList(int index) {
    auto& riders = DB::instance().Skaters;
    auto place = riders.end();
    if (InBattle() && index < std::ssize(riders)) {
        place = riders.begin() + index;
        if (*place) place = std::ranges::find_if(riders, [](const Ref<Skater>& rider) { return !rider; });
    }
    if (place == riders.end()) {
        riders.emplace_back(this);
    } else {
        *place = this;
    }
}

void Skater::SyncAnmation(std::string_view name, float fade) {
    if (hasAudience()) roomView->call("receiveAnimation", string(name), fade);
}

void Skater::receiveAnimation(const string& name, float fade) {
    // A clip that the copy does not have, or a fade outside 0 to 1, drops the message.
    if (!skst || !skst->hasClip(name) || fade < 0 || fade > kLongestFade) return;
    // The watch hears of the clip at once, while the picture waits for the delay below.
    if (scoreWatch_) scoreWatch_->playClip(name);
    // Five frames at the present frame time: 0.1 seconds when a frame takes 0.02.
    startRoutine(DelayMethod(kClipDelayFrames * app().time().delta, [this, name, fade] {
        // Asked again after the wait, because the rider may have stopped being a copy by then.
        if (IsOtherPeer) skst->toCrossFade(name, fade);
    }));
}

// Takes the action by value, so the coroutine keeps its own copy after the caller has returned.
Routine Skater::DelayMethod(float waitTime, Action action) {
    co_await WaitSeconds(waitTime);
    action();
}

void Skater::SendChat(const string& message) {
    const string& userId = DB::instance().UserID;
    skeui->ShowChatMessage(userId, message);
    roomView->call("receiveChat", userId, message);
}

void Skater::receiveChat(const string& message) {
    if (skeui && message.size() <= kLongestChatBytes) skeui->ShowChatMessage(UserName, message);
}

void Skater::SendWear() {
    if (hasAudience()) roomView->call("receiveWear", DB::instance().StrWear);
}

void Skater::receiveWear(const string& wear) {
    const std::optional<Outfit> outfit = ParseOutfit(wear);
    // A text that does not parse changes neither the look nor `UserWear`.
    if (!outfit) return;
    if (skedi) skedi->SetAllTex(*outfit);
    UserWear = wear;
}

void Skater::SendDisplayName() {
    if (hasAudience()) roomView->call("receiveDisplayName", DB::instance().UserDisplayName);
}

void Skater::receiveDisplayName(const string& name) {
    if (name.size() > kLongestNameBytes) return;
    txmName->text = name;
    if (skeui) skeui->ResetPlayerList(true);
}

void Skater::receiveTrickInfo(int id, int points) {
    const TrickInfo* trick = DB::instance().dbTrick.GetTrickInfo(id);
    // `kNoTrick` is let through without a matching trick and clears the trick in the air; another
    // unknown id is dropped.
    if ((!trick && id != kNoTrick) || points < 0 || points > kMostTrickPoints) return;
    TrickInfoOnAir = trick;
    // `GetScoreOnAir` returns this for another player's rider.
    scorePeerOnAir = points;
    if (trick && scoreWatch_) scoreWatch_->takeOff(id, points);
}

void Skater::receiveRgd(bool isLimp, Vec3 velocity) {
    // A velocity over the limit drops the whole message, the limp flag included.
    if (length(velocity) > kFastestTumble) return;
    onRagdoll = isLimp;
    if (skst) skst->ToRagdoll(isLimp, velocity);
}

bool Skater::isScoreForged() const {
    return scoreWatch_ && scoreWatch_->isForged();
}

void Skater::receiveScore(float total) {
    // The total is only a claim, handed to the watch; it is not written to the score here.
    if (battleManager && scoreWatch_) scoreWatch_->claim(total);
}

void Skater::prepareBattle() {
    // The flag comes last in the condition, so it is used up only when the call can act. A
    // repeated message then does nothing.
    if (isPlayer() && battleManager && !std::exchange(heardPrepare_, true)) battleManager->PrepareBattle();
}

void Skater::startBattle() {
    if (isPlayer() && battleManager && !std::exchange(heardStart_, true)) battleManager->StartBattle();
}

}  // namespace velmora
