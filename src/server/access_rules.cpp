/*
 * Decides what a caller may do with the tables and objects of the cloud store. The operator passes
 * every `Check...` function; for others a refusal is a thrown `CloudError`, so returning means
 * consent. Players are tied to user ids by `MayClaimUser()`, and the write and upload checks build
 * on the id that the `Caller` holds. `CheckMayWrite()` only reads the `RowLimits`, and
 * `NoteWritten()` then records what was written, so the two belong on either side of the write.
 */
#include "server/access_rules.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "platform/cloud/cloud_error.h"
#include "platform/http/http.h"
#include "platform/text/user_id.h"

namespace velmora {
namespace {

constexpr const char* kVisitTable = "TavroVisit";
constexpr const char* kNewParkTable = "TavroParkNew";
constexpr const char* kFeaturedTable = "TavroParkPick";
constexpr const char* kGiftTable = "TavroCompensation";
constexpr const char* kErrorReportTable = "TavroErrorReport";
constexpr const char* kLayoutRole = "jsonPark";
constexpr const char* kBotFaceRole = "imgFaceBot";
/// A game names one user id, and a new one only when its save was lost; each costs the store a row.
constexpr std::int64_t kMostUserIdsPerIdentity = 3;
/// A gift is addressed to the start of a user id.
constexpr std::size_t kGiftNameLength = 10;

/// The objects that carry a player's user id in their names, by role: prefix and ending.
struct NamedObject {
    // The object's key is prefix, user id and ending joined, as in "f_" + id + ".jpg".
    const char* role;
    const char* prefix;
    const char* ending;
};
// An entry here takes part at once in claiming a user id and in the upload check.
constexpr std::array<NamedObject, 3> kNamedObjects = {
    {{"imgFace", "f_", ".jpg"}, {"imgPark", "p_", ".jpg"}, {kLayoutRole, "pj_", ".json"}}};

/// The rows that the game writes under the user id of the player who writes them, by table: the attribute.
constexpr std::array<std::pair<const char*, const char*>, 4> kRowsOfTheirWriter = {{{kVisitTable, "VisitorName"},
                                                                                    {kNewParkTable, "OwnerName"},
                                                                                    {kFeaturedTable, "OwnerName"},
                                                                                    {kErrorReportTable, "UserName"}}};

/// How far ahead of the server's clock the game's dates may run: its clock is the server's at the last fetch, plus
/// what the device has counted since.
constexpr std::int64_t kDateSlack = 15 * 60;
/// How long a visit row may take to arrive.
constexpr std::int64_t kLateVisit = 60 * 60;
// In seconds, 15,552,000. New-park rows are held to the same lifetime.
constexpr std::int64_t kVisitLifetime = 180 * 24 * 60 * 60;

// Must not return: `CheckFeatured()` dereferences its stored row right after a denial for a
// missing one.
[[noreturn]] void DenyRow(const std::string& reason) {
    throw CloudError("AccessDeniedException", reason);
}

[[noreturn]] void DenyObject(const std::string& reason) {
    throw CloudError("AccessDenied", reason, CloudError::kForbidden);
}

// Empty for a missing attribute, so comparing the result with a number is then simply false.
std::optional<std::int64_t> IntegerOf(const Row& row, const std::string& name) {
    const auto found = row.find(name);
    return found == row.end() ? std::nullopt : found->second.integer();
}

// A missing attribute and one of another type both read as empty text.
std::string TextOf(const Row& row, const std::string& name) {
    const auto found = row.find(name);
    return found == row.end() || found->second.type != Attribute::Type::Text ? std::string() : found->second.value;
}

/// A time in the game's date form, yyyyMMddHHmmssfff.
std::int64_t DateNumberOf(std::int64_t seconds) {
    // Moves the seconds up to make room for the last three digits, which stay 000. Second 0 gives
    // 19700101000000000; since larger units come first, such numbers compare in order of time.
    constexpr std::int64_t kMilliseconds = 1000;
    const auto time = std::chrono::sys_seconds(std::chrono::seconds(seconds));
    return std::stoll(FormatUtc(time, "%Y%m%d%H%M%S")) * kMilliseconds;
}

/// The row is keyed by the caller's user id in `field`.
void CheckKeyedByCaller(const Caller& caller, const Row& row, const std::string& field) {
    // The empty test matters: a caller without a user id would otherwise match a row without the
    // field.
    if (caller.userId.empty() || TextOf(row, field) != caller.userId) {
        DenyRow("A player writes only rows under the user id that it holds");
    }
}

/// A row with the same keys that somebody else wrote stays theirs.
void CheckNotAnothers(const Caller& caller, const std::string& table, const Row& row, const std::string& field,
                      CloudStore& store) {
    // Looks the row up by the keys of the new one; when nothing is stored, there is no earlier
    // writer to protect.
    const std::optional<Row> stored = store.findRow(table, row);
    if (stored && TextOf(*stored, field) != caller.userId) DenyRow("The row was written by somebody else");
}

// `earliest` and `latest` are in seconds and are converted to the date form before comparing; both
// ends are allowed.
void CheckDateNumber(const Row& row, const std::string& field, std::int64_t earliest, std::int64_t latest) {
    const auto date = IntegerOf(row, field);
    if (!date) throw CloudError::invalid(field + " must be a whole number");
    if (*date < DateNumberOf(earliest) || *date > DateNumberOf(latest)) DenyRow(field + " is out of range");
}

void CheckExpiry(const Row& row, std::int64_t lifetime, std::int64_t now) {
    const auto expiry = IntegerOf(row, "EpochTimeTTL");
    // Only a life that is too long is refused; a row without the attribute passes.
    if (expiry && *expiry > now + lifetime + kDateSlack) DenyRow("EpochTimeTTL is out of range");
}

void CheckVisit(const Caller& caller, const Row& row, CloudStore& store, const RowLimits& limits, std::int64_t now) {
    CheckKeyedByCaller(caller, row, "VisitorName");
    CheckNotAnothers(caller, kVisitTable, row, "VisitorName", store);
    CheckDateNumber(row, "VisitDate", now - kLateVisit, now + kDateSlack);
    CheckExpiry(row, kVisitLifetime, now);
    const std::string owner = TextOf(row, "OwnerName");
    if (!store.ownerOf(kLayoutRole, "pj_" + owner + ".json")) DenyRow("Only a published park is visited");
    const std::int64_t ex = IntegerOf(row, "Ex").value_or(-1);
    if (!limits.mayVisit(caller.owner, caller.address, owner, ex, now)) {
        DenyRow("Ex is not what the visit can have earned");
    }
}

void CheckNewPark(const Caller& caller, const Row& row, CloudStore& store, const RowLimits& limits, std::int64_t now) {
    CheckKeyedByCaller(caller, row, "OwnerName");
    CheckNotAnothers(caller, kNewParkTable, row, "OwnerName", store);
    // An unpublished park has no uploader at all, which also differs from the caller's owner and
    // is refused.
    if (store.ownerOf(kLayoutRole, "pj_" + caller.userId + ".json") != caller.owner) {
        DenyRow("Only a park that its owner has published is listed");
    }
    // A featured park's copy keeps the date of its publishing, which may be long ago.
    CheckDateNumber(row, "ReleaseDate", 0, now + kDateSlack);
    CheckExpiry(row, kVisitLifetime, now);
    const std::string day = TextOf(row, "Day");
    const auto dayOf = [](std::int64_t seconds) {
        return FormatUtc(std::chrono::sys_seconds(std::chrono::seconds(seconds)), "%Y%m%d");
    };
    // Around midnight UTC the neighbouring day passes too: at 23:50 tomorrow's date is accepted,
    // at 00:05 yesterday's.
    if (day != dayOf(now) && day != dayOf(now - kDateSlack) && day != dayOf(now + kDateSlack)) {
        DenyRow("Day is not today");
    }
    if (!limits.mayListNewPark(caller.userId, day)) DenyRow("Too many new parks today");
}

// The game takes a row without "Progress" for an unpaid gift, so only the two rows that it writes itself pass.
void CheckGift(const Caller& caller, const Row& row) {
    // A missing "Progress" equals neither 1 nor -1, so such a row is refused.
    const bool isPaid = IntegerOf(row, "Progress") == 1;
    const bool isMarker = IntegerOf(row, "Progress") == -1 && IntegerOf(row, "X") == 0;
    if (!isPaid && !isMarker) DenyRow("Only the operator enters gifts");
    if (caller.userId.empty() || TextOf(row, "UserName") != caller.userId.substr(0, kGiftNameLength)) {
        DenyRow("A player claims only its own gifts");
    }
}

// Lets a player rewrite its own featured row, but neither add one nor move it: the returned row
// carries the "Order" already stored, or 0 if that has none.
Row CheckFeatured(const Caller& caller, Row row, CloudStore& store) {
    CheckKeyedByCaller(caller, row, "OwnerName");
    const std::optional<Row> stored = store.findRow(kFeaturedTable, row);
    if (!stored) DenyRow("Only the operator features a park");
    // `at()` cannot fail here, since `CheckKeyedByCaller()` has found a non-empty "OwnerName".
    if (store.ownerOf(kLayoutRole, "pj_" + row.at("OwnerName").value + ".json") != caller.owner) {
        DenyRow("The park was uploaded by somebody else");
    }
    row["Order"] = Attribute::number(IntegerOf(*stored, "Order").value_or(0));
    return row;
}

/// The user id that a key of a player's own object names; empty for a key of another form.
std::string_view UserInKey(const std::string& role, std::string_view key) {
    // For the layout role, "pj_abc.json" gives "abc". The result is a view into `key` and lives no
    // longer than the characters behind it.
    for (const NamedObject& named : kNamedObjects) {
        if (role == named.role && key.starts_with(named.prefix) && key.ends_with(named.ending)) {
            const std::string_view prefix(named.prefix);
            const std::string_view ending(named.ending);
            // The sizes are unsigned, so the subtraction below would wrap round for a key shorter
            // than prefix and ending together.
            if (key.size() < prefix.size() + ending.size()) return {};
            return key.substr(prefix.size(), key.size() - prefix.size() - ending.size());
        }
    }
    return {};
}

// Looks at the prefix alone, so "pj_abc.txt" counts as a player's key although `UserInKey()` finds
// no user in it; `CheckMayUpload()` then refuses it.
bool IsPlayersObjectKey(const std::string& role, std::string_view key) {
    return std::ranges::any_of(
        kNamedObjects, [&](const NamedObject& named) { return role == named.role && key.starts_with(named.prefix); });
}

}  // namespace

bool MayClaimUser(const Caller& player, const std::string& userId, CloudStore& store) {
    // An existing claim settles the matter before the limit is counted, so a player with three ids
    // can go on using them.
    if (const auto claim = store.claimOf(userId)) return *claim == player.owner;
    if (store.countUsersOf(player.owner) >= kMostUserIdsPerIdentity) return false;
    for (const NamedObject& named : kNamedObjects) {
        const auto uploader = store.ownerOf(named.role, named.prefix + userId + named.ending);
        // An object that nobody has uploaded does not stand in the way; one uploaded under another
        // identity does.
        if (uploader.value_or(player.owner) != player.owner) return false;
    }
    // The owner that comes back is compared, so a claim held by somebody else is not mistaken for
    // success.
    return store.claimUser(userId, player.owner) == player.owner;
}

// Gives user ids found in existing rows to the identities that wrote those rows. Rows are added up
// over all tables of `kRowsOfTheirWriter`, and for each id the writer with the most rows is tried
// first.
OldUserBinding BindOldUserIds(CloudStore& store) {
    std::map<std::string, std::map<std::string, std::int64_t>> writers;
    for (const auto& [table, field] : kRowsOfTheirWriter) {
        for (const UserWriter& writer : store.writersNamedIn(table, field)) {
            if (IsUserId(writer.user)) writers[writer.user][writer.owner] += writer.rows;
        }
    }
    OldUserBinding binding;
    store.writeTogether([&] {
        for (const auto& [userId, rowsByWriter] : writers) {
            std::vector<std::pair<std::int64_t, std::string>> mostRowsFirst;
            for (const auto& [owner, rows] : rowsByWriter) {
                // Counts are negated so that an ascending sort puts the largest first: 12 rows by
                // A and 3 by B become (-12, A), (-3, B). Equal counts fall back to the order of
                // the owner names.
                if (!owner.empty() && owner != CloudStore::kOperator) mostRowsFirst.emplace_back(-rows, owner);
            }
            std::ranges::sort(mostRowsFirst);
            // Stops at the first writer whose claim succeeds; the next is tried only when
            // `MayClaimUser()` refuses, for example because the writer already holds three ids.
            const bool isBound = std::ranges::any_of(
                mostRowsFirst, [&](const auto& writer) { return MayClaimUser({writer.second}, userId, store); });
            if (isBound) ++binding.bound;
            // Counts only ids whose rows include an unnamed writer and no named player; ids
            // written by the operator alone are left out.
            if (mostRowsFirst.empty() && rowsByWriter.contains("")) ++binding.writerUnknown;
        }
        // Marked inside the same `writeTogether()` as the claims, so that the mark belongs to the
        // same group of writes.
        store.markOldUsersBound();
    });
    return binding;
}

// With `CheckMayScan()`, this leaves error reports out of a player's reach for reading, though a
// player may write them.
void CheckMayQuery(const Caller& caller, const std::string& table) {
    if (!caller.isOperator() && table != kVisitTable && table != kNewParkTable) {
        DenyRow("Players query only the visits and the new parks");
    }
}

void CheckMayScan(const Caller& caller, const std::string& table) {
    if (!caller.isOperator() && table != kFeaturedTable && table != kGiftTable) {
        DenyRow("Players scan only the featured parks and the gifts");
    }
}

// The caller must store the returned row, not the one it passed in, because a featured row comes
// back with its "Order" replaced. `now` is in seconds.
Row CheckMayWrite(const Caller& caller, const std::string& table, Row row, CloudStore& store, const RowLimits& limits,
                  std::int64_t now) {
    if (caller.isOperator()) return row;
    if (table == kVisitTable) CheckVisit(caller, row, store, limits, now);
    if (table == kNewParkTable) CheckNewPark(caller, row, store, limits, now);
    // Returns at once, since `row` has been moved from and must not be read by the tests below.
    if (table == kFeaturedTable) return CheckFeatured(caller, std::move(row), store);
    if (table == kGiftTable) CheckGift(caller, row);
    if (table == kErrorReportTable) CheckKeyedByCaller(caller, row, "UserName");
    return row;
}

// Takes the row as it was written and records it under the same owner, address and day that the
// check asked about.
void NoteWritten(const Caller& caller, const std::string& table, const Row& row, RowLimits& limits, std::int64_t now) {
    if (caller.isOperator()) return;
    if (table == kVisitTable) {
        limits.noteVisit(caller.owner, caller.address, TextOf(row, "OwnerName"), IntegerOf(row, "Ex").value_or(-1),
                         now);
    }
    if (table == kNewParkTable) limits.noteNewPark(caller.userId, TextOf(row, "Day"));
}

void CheckMayUpload(const Caller& caller, const std::string& role, const std::string& key, CloudStore& store) {
    if (caller.isOperator()) return;
    // Comes before the user id test, which would read "pj_battle_x.json" as the layout of a user
    // "battle_x".
    if (role == kBotFaceRole || key.starts_with("pj_battle_")) DenyObject("Only the operator provides this object");
    if (IsPlayersObjectKey(role, key) && (caller.userId.empty() || UserInKey(role, key) != caller.userId)) {
        DenyObject("A player uploads only the objects named after the user id that it holds");
    }
    // A key without an uploader is free to take; after that only the same identity may replace the
    // object.
    if (store.ownerOf(role, key).value_or(caller.owner) != caller.owner) {
        DenyObject("The object was uploaded by somebody else");
    }
}

void CheckMayDeleteRow(const Caller& caller) {
    if (!caller.isOperator()) DenyRow("Only the operator deletes rows");
}

void CheckMayDeleteObject(const Caller& caller) {
    if (!caller.isOperator()) DenyObject("Only the operator deletes objects");
}

void CheckMayListObjects(const Caller& caller) {
    if (!caller.isOperator()) DenyObject("Only the operator lists objects");
}

std::string_view LayoutOwnerOf(const std::string& role, std::string_view key) {
    // A layout whose middle part is not a user id yields an empty view, as does any other role. A
    // non-empty result points into `key`.
    const std::string_view user = role == kLayoutRole && key.starts_with("pj_") ? UserInKey(role, key) : "";
    return IsUserId(user) ? user : "";
}

}  // namespace velmora
