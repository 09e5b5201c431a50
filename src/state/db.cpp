/*
 * Builds the player's state at start and holds its simpler operations: settings, identity, park
 * files and spawn points. Construction reads what does not depend on a login and leaves identity
 * and currencies to the login. Settings are kept as plain preferences, while the id and progress
 * go through the encrypted store. Setters change the field and the stored value together, so that
 * the next start finds what the running game shows.
 */
#include "state/db.h"

#include <fmt/format.h>

#include "platform/device/device.h"
#include "platform/device/memory.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/text/texts.h"
#include "state/counts.h"
#include "state/store/save_keys.h"
#include "state/store/z_database.h"

namespace velmora {
namespace {

constexpr int kMaxParkMovePerSave = 100;
constexpr float kSpawnHeight = 16;
constexpr float kSpawnArea = 100;
constexpr float kBattleSpawnHeight = 8;
constexpr float kBattleSpawnArea = 80;

/// A setting that is absent is stored with its default.
std::string TextSetting(std::string_view key, const std::string& fallback) {
    if (!prefs().has(key)) prefs().setString(key, fallback);
    return prefs().getString(key);
}

int NumberSetting(std::string_view key, int lowest) {
    // The default lies outside the accepted range, so an absent key gives 0 without being
    // discarded, while a stored 5 is discarded and gives 0 too.
    const int value = prefs().getInt(key, kMaxCount);
    if (value >= lowest && value <= 1) return value;
    if (prefs().has(key)) ZDatabase::DiscardDamaged(key);
    return 0;
}

/// Progress that a new player's save does not hold yet.
void LoadIfSaved(std::string_view key, const std::function<bool(std::string_view)>& take) {
    const std::string text = ZDatabase::ReadEncString(key);
    // Nothing is written in place of a discarded text, so the next start treats it as absent.
    if (!text.empty() && !take(text)) ZDatabase::DiscardDamaged(key);
}

}  // namespace

DB::DB() {
    loadOutfitTables();
    loadDailyCounters();
    loadExchangeCounts();
    loadProgress();
    loadSettings();
    // Reads `Lang` at each call, so a change of language needs no new registration. It holds
    // `this`, so the object has to outlive its use by the texts.
    app().service<Texts>().isJapanese = [this] { return Lang == "ja"; };
}

DB& DB::instance() {
    return app().service<DB>();
}

void DB::loadProgress() {
    LoadIfSaved(save_key::kTrickExperience, [this](auto text) { return dbTrick.SetTrickExpByStr(text); });
    LoadIfSaved(save_key::kMissionRecords, [this](auto text) { return dbMis.SetRecordByStr(text); });
    // Checked but not kept: `GetParkMove` reads the store each time, and this clears a damaged
    // count beforehand.
    LoadIfSaved(save_key::kParkMove, [](auto text) { return ParseCount(text).has_value(); });
}

void DB::loadSettings() {
    // The device's language decides at the first start only; it is then stored, and a later change
    // on the device has no effect.
    Lang = TextSetting(save_key::kLanguage, app().service<Device>().language == "ja" ? "ja" : "en");
    // Any stored text other than "True" turns the setting off.
    IsSound = TextSetting(save_key::kSound, "True") == "True";
    IsBot = TextSetting(save_key::kBots, "True") == "True";
    IsAllowMO = NumberSetting(save_key::kMultiplayer, -1);
    AutoManual = NumberSetting(save_key::kAutoManual, 0);
    DontShowManual = NumberSetting(save_key::kDontShowManual, 0);
    NumAsk = NumberSetting(save_key::kReviewAsked, 0);
    // The key's presence is what counts, whatever its value.
    IsParkOpen = prefs().has(save_key::kParkOpen);
}

// Reads the store and not `UserID`, which stays empty until the login sets it.
std::string DB::GetUserName() {
    return ZDatabase::ReadEncString(save_key::kUserId);
}

void DB::SetUserName(const std::string& userId) {
    UserID = userId;
    ZDatabase::WriteEnc(save_key::kUserId, userId);
}

std::string DB::GetPassword() {
    return ZDatabase::ReadEncString(save_key::kPassword);
}

void DB::SetPassword(const std::string& password) {
    ZDatabase::WriteEnc(save_key::kPassword, password);
}

// The mode is not checked here, but the next start accepts just 0 and 1 and discards anything
// else.
void DB::SwitchAutoManual(int mode) {
    AutoManual = mode;
    dbTrick.ResetRepeRatio();
    prefs().setInt(save_key::kAutoManual, mode);
}

void DB::AskReviewReqest() {
    NumAsk = 1;
    prefs().setInt(save_key::kReviewAsked, NumAsk);
}

void DB::ShowMemotyProfiler() {
    constexpr std::size_t kMegabyte = 1'000'000;
    const auto [allocated, reserved] = CurrentMemoryUse();
    // Each figure is rounded down separately, so they need not add up: 1.5 of 3 megabytes shows as
    // 1 / 3 / 1.
    LogInfo(fmt::format("MEM_Al/RS/UN: {} / {} / {}", allocated / kMegabyte, reserved / kMegabyte,
                        (reserved - allocated) / kMegabyte));
}

bool DB::IsIgnorePark() const {
    // Searches the joined list for the name as a piece of text. The list is empty until a login
    // succeeds; an empty name is found in any list.
    return StrIgnoreVisit.find(CurrentParkOwnerName) != std::string::npos;
}

void DB::SetParkMove(int count) {
    // The limit holds for one call, not for the total: a count of 250 adds 100. The total stops at
    // the largest `int`.
    ZDatabase::WriteEnc(save_key::kParkMove, SaturatingAdd(GetParkMove(), std::min(count, kMaxParkMovePerSave)));
}

int DB::GetParkMove() {
    return ZDatabase::ReadEncInt(save_key::kParkMove, 0);
}

Vec3 DB::GetRandomPosition(float centerX, float centerZ) const {
    const bool inBattle = gameMode == GameMode::BATTLE;
    // The areas are side lengths of a square, so offsets run from -50 to 50, or from -40 to 40 in
    // a battle, where the given centre is ignored.
    const float halfArea = (inBattle ? kBattleSpawnArea : kSpawnArea) / 2;
    const float x = app().random().real(-halfArea, halfArea);
    const float z = app().random().real(-halfArea, halfArea);
    return inBattle ? Vec3{x, kBattleSpawnHeight, z} : Vec3{centerX + x, kSpawnHeight, centerZ + z};
}

void DB::SetWarps(std::vector<Vec3> positions) {
    WarpPositions = std::move(positions);
}

// The name contains the user id, so a player who is given a new id also gets a different layout
// file.
std::string DB::GetParkJsonName() const {
    return "pj_" + UserID + ".json";
}

std::string DB::GetParkJsonPath() const {
    return app().dataDir() / GetParkJsonName();
}

std::string DB::GetParkJsonBytes() const {
    return ReadFile(GetParkJsonPath()).value_or("");
}

std::string_view GameModeName(DB::GameMode mode) {
    // Must keep the order of `GameMode`, whose value is the index: `BATTLE` is 2. A mode added
    // without a name here makes `at` throw.
    constexpr std::array<std::string_view, 4> kNames = {"MYPARK", "OTHERPARK", "BATTLE", "MISSIONPARK"};
    return kNames.at(static_cast<std::size_t>(mode));
}

}  // namespace velmora
