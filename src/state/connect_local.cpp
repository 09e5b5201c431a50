/*
 * Moves the player's progress between the fields of `DB` and the local store. Loading goes value
 * by value: a text is read and checked, and a bad one is discarded and replaced in the store by
 * its fallback, so one damaged value does not spoil the rest. Loading has to happen while `DB`
 * still holds a new player's values, since these are the fallbacks for the texts. Saving writes
 * the server's time of the last fetch, so the clock has to be set first.
 */
#include "state/connect_local.h"

#include "platform/storage/preferences.h"
#include "state/counts.h"
#include "state/db.h"
#include "state/store/save_keys.h"
#include "state/store/z_database.h"

namespace velmora {
namespace {

using namespace save_key;

// A count that is missing or cannot be read loads as 0, also where a new player starts with more.

void LoadEncryptedCount(std::string_view key, int& current) {
    if (const auto count = ParseCount(ZDatabase::ReadEncString(key))) {
        current = *count;
        return;
    }
    // Discarding removes the stored value, so it comes before the write that puts the 0 in its
    // place.
    ZDatabase::DiscardDamaged(key);
    current = 0;
    ZDatabase::WriteEnc(key, current);
}

// These keys are stored unencrypted, so their saves must use `Write` and not `WriteEnc`.
void LoadPlainCount(std::string_view key, int& current) {
    if (const auto count = ParseCount(ZDatabase::ReadString(key))) {
        current = *count;
        return;
    }
    ZDatabase::DiscardDamaged(key);
    current = 0;
    ZDatabase::Write(key, current);
}

// `current` still holds a new player's text, which a damaged one gives way to.
template <class Check>
std::string LoadText(std::string_view key, const std::string& current, Check isValid) {
    std::string text = ZDatabase::ReadEncString(key);
    if (isValid(text)) return text;
    ZDatabase::DiscardDamaged(key);
    ZDatabase::WriteEnc(key, current);
    return current;
}

void LoadCounts(DB& db) {
    LoadEncryptedCount(kEx, db.CurrentEx);
    LoadEncryptedCount(kFreeX, db.CurrentFreeX);
    LoadEncryptedCount(kChargedX, db.CurrentChargedX);
    LoadEncryptedCount(kCoin, db.CurrentCoin);
    LoadPlainCount(kLoginCount, db.LoginCount);
    LoadPlainCount(kVisitors, db.CurrentVisitor);
}

void LoadTexts(DB& db) {
    db.CurrentRankHistory = LoadText(kRankHistory, db.CurrentRankHistory, DB::IsRankHistory);
    // Both texts are loaded before `SetStrWear` takes them in one call, so each fallback is still
    // the new player's.
    const std::string wear = LoadText(kWear, db.StrWear, ParseOutfit);
    db.SetStrWear(wear, LoadText(kUnlockWear, db.StrUnlockWear, ParseClothUnlocks));
    // The check is the setter itself: a good text is taken into `db` as it is tested, and the
    // returned copy is not needed. A malformed one changes nothing, so the field can still serve
    // as the fallback.
    LoadText(kUnlockJib, db.StrUnlockJib, [&db](auto& text) { return db.SetStrJib(text); });
    LoadText(kTricks, db.dbTrick.StrTrick, [&db](auto& text) { return db.dbTrick.SetTricksByStr(text); });
}

void SaveLoginTime() {
    ZDatabase::WriteEnc(kLastLogin, FormatDateTime(DB::instance().GetUtcTime(true)));
}

}  // namespace

// One key is enough: a player whose id is lost still goes through loading, keeps the other
// progress and gets a new id in the login.
bool ConnectLocal::HasSavedPlayer() {
    return prefs().has(kUserId) || prefs().has(kLoginCount);
}

// Together with the helpers this writes each key that `LoadCounts` and `LoadTexts` read; coins and
// both kinds of X are saved inside them. The stored login count also makes `HasSavedPlayer` true
// from here on.
void ConnectLocal::AllSetZDB() const {
    const DB& db = DB::instance();
    SaveTrick();
    SaveUnlockWear();
    SaveUnlockJib();
    SaveLoginTime();
    ZDatabase::Write(kLoginCount, db.LoginCount);
    ZDatabase::WriteEnc(kEx, db.CurrentEx);
    ZDatabase::WriteEnc(kRankHistory, db.CurrentRankHistory);
    ZDatabase::Write(kVisitors, db.CurrentVisitor);
}

bool ConnectLocal::GetFromZDB() const {
    if (!HasSavedPlayer()) return false;
    DB& db = DB::instance();
    db.UserID = DB::GetUserName();
    db.UserDisplayName = prefs().getString(kDisplayName);
    LoadCounts(db);
    LoadTexts(db);
    db.dbTrick.SetQueueTrick();
    return true;
}

// Needs `DateLastLogin` to be loaded already. A stored date later than the server's time is left
// alone, so the saved login never moves back.
void ConnectLocal::UpdateLoginData() const {
    DB& db = DB::instance();
    // Also when they are equal: that is a date which could not be read, and is missing from the store.
    if (db.DateLastLogin <= db.GetUtcTime(true)) SaveLoginTime();
    // Stays at 2147483647 once there, where a plain addition would overflow.
    db.LoginCount = SaturatingAdd(db.LoginCount, 1);
    ZDatabase::Write(kLoginCount, db.LoginCount);
    ZDatabase::WriteEnc(kEx, db.CurrentEx);
}

void ConnectLocal::SaveUnlockWear() const {
    const DB& db = DB::instance();
    ZDatabase::WriteEnc(kCoin, db.CurrentCoin);
    ZDatabase::WriteEnc(kWear, db.StrWear);
    ZDatabase::WriteEnc(kUnlockWear, db.StrUnlockWear);
}

void ConnectLocal::SaveTrick() const {
    SaveX();
    ZDatabase::WriteEnc(kTricks, DB::instance().dbTrick.StrTrick);
}

// A payment takes free X first and may go on into the charged ones, so both balances are written.
void ConnectLocal::SaveX() const {
    ZDatabase::WriteEnc(kFreeX, DB::instance().CurrentFreeX);
    ZDatabase::WriteEnc(kChargedX, DB::instance().CurrentChargedX);
}

void ConnectLocal::SaveUnlockJib() const {
    ZDatabase::WriteEnc(kCoin, DB::instance().CurrentCoin);
    ZDatabase::WriteEnc(kUnlockJib, DB::instance().StrUnlockJib);
}

void ConnectLocal::SaveChangeParam() const {
    SaveX();
    ZDatabase::WriteEnc(kCoin, DB::instance().CurrentCoin);
}

}  // namespace velmora
