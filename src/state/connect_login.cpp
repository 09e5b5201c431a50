/*
 * Runs the login as a routine that pauses for cloud replies: the server's time first, then a
 * registration or the loading of the saved player, then the visits, and at the end the success or
 * failure action. The time comes first because saving, the fallback for the last login and the
 * device clock's gap all use it. Each reply reports through one shared answer, which is cleared
 * before it is used again.
 */
#include <cmath>

#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "online/connect_dynamo_db.h"
#include "platform/cloud/cloud.h"
#include "platform/storage/preferences.h"
#include "platform/text/texts.h"
#include "platform/text/user_id.h"
#include "state/action.h"
#include "state/connect.h"
#include "state/connect_lambda.h"
#include "state/connect_local.h"
#include "state/db.h"
#include "state/store/save_keys.h"
#include "state/store/z_database.h"

namespace velmora {
namespace {

constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kShortestName = 5;
constexpr float kMostExtraLetters = 4;

/// Accounts that are set apart for the makers' own parks.
constexpr const char* kOwnersWithoutVisits =
    "velmorastaff00000000000000000001,velmorastaff00000000000000000002,velmorastaff00000000000000000003,"
    "velmorastaff00000000000000000004,velmorastaff00000000000000000005";

void MakeUserId() {
    DB::instance().SetUserName(Connect::GenRandomString(kUserIdLength, false));
}

void MakeDisplayName() {
    // Rounds to a whole number from 0 to 4, so names have five to nine letters: 3.6 gives 4 and a
    // name of nine.
    const auto extraLetters = static_cast<int>(std::lround(app().random().real(0, kMostExtraLetters)));
    DB::instance().UserDisplayName = Connect::GenRandomString(kShortestName + extraLetters, true);
    // Stored unencrypted in the preferences, where `GetFromZDB` looks for it.
    prefs().setString(save_key::kDisplayName, DB::instance().UserDisplayName);
    prefs().flush();
}

/// A date that cannot be read counts as now, so that no visit is paid a second time.
DateTime LastLoginDate() {
    std::string text = ZDatabase::ReadEncString(save_key::kLastLogin);
    // The second key is tried when the first is empty, not when it is damaged.
    if (text.empty()) text = prefs().getString(save_key::kLastLoginFallback);
    if (const auto date = ParseDateTime(text)) return *date;
    ZDatabase::DiscardDamaged(save_key::kLastLogin);
    return DB::instance().GetUtcTime(true);
}

// Has to run right after the fetch, because it compares the time as fetched with the device's time
// now. With the server at 12:00 and the device at 21:00 local time, the gap is -32400000.
void MeasureDeviceClock() {
    DB& db = DB::instance();
    db.GapDeviceTime = static_cast<double>((db.GetUtcTime(true) - DeviceTime()).count());
}

}  // namespace

Routine Connect::AutoLogin() {
    // Shared with the replies, which arrive even when the routine has been stopped.
    const auto succeeded = std::make_shared<std::optional<bool>>();
    const Action succeed = [succeeded] { *succeeded = true; };
    const Action fail = [succeeded] { *succeeded = false; };
    const Wait answered = WaitUntil([succeeded] { return succeeded->has_value(); });

    ConnectLambda::Init();
    GetUtcTime(succeed, fail);
    co_await answered;
    if (!succeeded->value()) {
        showClockFailure();
        co_return;
    }
    MeasureDeviceClock();

    if (!ConnectLocal::HasSavedPlayer()) {
        registerPlayer();
        // The cloud is told the id once it is final; on the other path `loadPlayer` may still
        // replace an unusable one.
        cloud().nameUser(DB::instance().UserID);
        finishLogin(true);
        co_return;
    }
    loadPlayer();
    cloud().nameUser(DB::instance().UserID);
    if (DB::instance().IsParkOpen) {
        // Without this the next wait would end at once on the clock's answer.
        succeeded->reset();
        connectDynamoDB->GetVisit(succeed, fail);
        co_await answered;
    }
    // For a park that is not open no visits are asked for, and the answer is still the clock's
    // true. After a failed visit query the login time is not saved, so those visits still count at
    // the next login.
    if (succeeded->value()) {
        // Comes before the saving, which writes the EX that the visits add.
        DB::instance().GetVisitor();
        connectLocal->UpdateLoginData();
    }
    finishLogin(succeeded->value());
}

// Neither login action runs on this path; the OK button ends the game.
void Connect::showClockFailure() const {
    _uic->dialog->ActOk = [] { app().quit(); };
    _uic->dialog->PutDialogOk(tr("cloud.noServerTime"));
}

// The id is stored before the progress. If the game stops in between, the next login finds a
// player and fills the missing values with fallbacks.
void Connect::registerPlayer() const {
    LogInfo("No user is stored on this device");
    MakeUserId();
    MakeDisplayName();
    connectLocal->AllSetZDB();
    DB::instance().dbTrick.SetQueueTrick();
}

void Connect::loadPlayer() const {
    DB& db = DB::instance();
    db.DateLastLogin = LastLoginDate();
    connectLocal->GetFromZDB();
    if (!IsUserId(db.UserID)) {
        ZDatabase::DiscardDamaged(save_key::kUserId);
        MakeUserId();
    }
    if (db.UserDisplayName.empty()) {
        ZDatabase::DiscardDamaged(save_key::kDisplayName);
        MakeDisplayName();
    }
}

void Connect::finishLogin(bool isSuccessLogin) {
    // Set before the success action, so that what it starts already finds these values.
    if (isSuccessLogin) setGameInfoConst();
    RunIfSet(isSuccessLogin ? ActionSuccessLogin : ActionFailedLogin);
}

void Connect::setGameInfoConst() {
    isReport = true;
    DB::instance().StrIgnoreVisit = kOwnersWithoutVisits;
}

// Draws each character separately, so characters may repeat; a length of 0 or less gives an empty
// text.
std::string Connect::GenRandomString(int length, bool isNoNumber) {
    const std::string_view alphabet = isNoNumber ? kCapitals : kUserIdAlphabet;
    std::string text;
    for (int i = 0; i < length; ++i) text += app().random().pick(alphabet);
    return text;
}

}  // namespace velmora
