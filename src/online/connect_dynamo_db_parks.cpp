/*
 * Publishes the player's park and lists the featured and the new parks. A featured park is saved
 * first and then passed to SaveNewPark, which reports the outcome. GetNewPark calls itself from
 * its reply, one day further back each time, collecting in newCache until finishNewParks publishes
 * the list and fetches the pictures. Both decDays and newCache last between calls.
 */
#include <algorithm>

#include "online/connect_dynamo_db.h"
#include "online/featured_order.h"
#include "online/row_mapping.h"
#include "platform/storage/preferences.h"
#include "platform/text/texts.h"
#include "state/action.h"
#include "state/connect.h"
#include "state/db.h"
#include "state/store/save_keys.h"

namespace velmora {
namespace {

constexpr std::chrono::days kNewParkLifetime{180};
constexpr int kMostParksPerDay = 100;
// Today is 0, so the look-back covers seven days.
constexpr int kOldestDay = -6;

/// Success is told once for every picture that arrives, or once at once when there is none to fetch.
template <class Park>
void FetchPictures(const std::vector<Park>& parks, const ConnectDynamoDB::Thumbnails& thumbnails,
                   const Action& actSuccess) {
    // Twelve parks and eight thumbnails give eight fetches; thumbnails without a park are not
    // touched.
    const std::size_t count = std::min(parks.size(), thumbnails.size());
    if (count == 0) return RunIfSet(actSuccess);
    for (std::size_t i = 0; i < count; ++i) {
        DB::instance().connect->GetParkImage(thumbnails[i], parks[i].OwnerName, actSuccess);
    }
}

void ListFeaturedParks(const std::vector<Row>& rows) {
    std::vector<DDBParkPick> parks;
    for (const Row& row : rows) {
        if (auto park = ReadFeaturedPark(row)) parks.push_back(std::move(*park));
    }
    DB& db = DB::instance();
    db.ListParkInfoPick = ArrangeFeaturedParks(std::move(parks), db.GetUtcTime(true));
    // Has to follow the assignment above, which replaces the whole list and its order.
    if (db.IsAllowMO == DB::kMultiplayerAllowed) PutOpenRoomsFirst(db.ListParkInfoPick, db.TempRoomInfoes);
}

// Sets the flag for this session and stores it, flushed at once, for later ones.
void MarkParkOpen() {
    DB::instance().IsParkOpen = true;
    prefs().setInt(save_key::kParkOpen, 1);
    prefs().flush();
}

}  // namespace

void ConnectDynamoDB::SavePickPark(const DDBParkPick& park) {
    LogInfo("SavePickPark(): " + park.OwnerDisplayName);
    send(SaveRequestFor(park), [this, park](const CloudReply& reply) {
        if (reply.failed()) {
            LogInfo("Exception: " + reply.error);
            // Counted here just for a failure. After a success SaveNewPark counts its own answer,
            // so one publishing is not counted twice.
            ++parkAnswers_;
            tell(tr("cloud.failed"));
            return;
        }
        // The day comes from the server's time now, not from ReleaseDate; it is the key by which
        // GetNewPark finds the row.
        SaveNewPark({.Day = DayKey(DB::instance().GetUtcTime(false)),
                     .ReleaseDate = park.ReleaseDate,
                     .OwnerName = park.OwnerName,
                     .OwnerDisplayName = park.OwnerDisplayName,
                     .OwnerWear = park.OwnerWear,
                     .OwnerTrick = park.OwnerTrick});
    });
}

void ConnectDynamoDB::SaveNewPark(DDBParkNew park) {
    LogInfo("SaveNewPark(): " + park.OwnerDisplayName);
    park.EpochTimeTTL = expiryAfter(kNewParkLifetime);
    send(SaveRequestFor(park), [this](const CloudReply& reply) {
        // A failed save leaves the flag as it was, so the park is not marked open by it.
        if (!reply.failed()) MarkParkOpen();
        ++parkAnswers_;
        tell(tr(reply.failed() ? "cloud.failed" : "cloud.published"));
    });
}

void ConnectDynamoDB::GetPickPark(const Thumbnails& imgThms, const Action& actSuccess, const Action& actFailed) {
    send(ScanRows{kFeaturedParkTable}, [imgThms, actSuccess, actFailed](const CloudReply& reply) {
        if (reply.failed()) {
            RunIfSet(actFailed);
            return;
        }
        ListFeaturedParks(reply.rows);
        FetchPictures(DB::instance().ListParkInfoPick, imgThms, actSuccess);
    });
}

void ConnectDynamoDB::GetNewPark(const Thumbnails& imgThms, const Action& actSuccess, const Action& actFailed) {
    // With decDays at -2 on 10 March, this asks for the parks of 8 March.
    const std::string day = DayKey(DB::instance().GetUtcTime(false) + std::chrono::days(decDays));
    const QueryRows query{kNewParkTable, "Day", Attribute::text(day), kMostParksPerDay};
    LogInfo("QueryAsync...");
    send(query, [this, imgThms, actSuccess, actFailed](const CloudReply& reply) {
        LogInfo(reply.failed() ? "fail\n" + reply.error : "success");
        if (reply.failed()) {
            // Leaves decDays and newCache alone, so the next call asks for the same day again.
            RunIfSet(actFailed);
            return;
        }
        gatherNewParks(reply.rows);
        // With eight thumbnails, five parks today and two yesterday make seven, so a third day is
        // read. At -6 it stops with what it has.
        if (newCache.size() < imgThms.size() && decDays > kOldestDay) {
            --decDays;
            GetNewPark(imgThms, actSuccess, actFailed);
        } else {
            finishNewParks(imgThms, actSuccess);
        }
    });
}

// Rows come newest first, so the one that is kept of each owner is the latest publishing.
void ConnectDynamoDB::gatherNewParks(const std::vector<Row>& rows) {
    // Cleared just when today is read; a look-back that resumes further back keeps the parks
    // already found.
    if (decDays == 0) newCache.clear();
    for (const Row& row : rows) {
        auto park = ReadNewPark(row);
        // Also skips owners found on a later day, since the days are read backwards from today.
        if (!park || std::ranges::count(newCache, park->OwnerName, &DDBParkNew::OwnerName) > 0) continue;
        newCache.push_back(std::move(*park));
    }
}

void ConnectDynamoDB::finishNewParks(const Thumbnails& imgThms, const Action& actSuccess) {
    // The next call starts from today again.
    decDays = 0;
    // Sorted before the pictures are fetched, because thumbnails and parks are paired by index.
    std::ranges::stable_sort(newCache, std::greater(), &DDBParkNew::ReleaseDate);
    // When a whole week has no park, the earlier list stays, and FetchPictures still reports
    // success.
    if (!newCache.empty()) DB::instance().ListParkInfoNew = newCache;
    FetchPictures(newCache, imgThms, actSuccess);
}

}  // namespace velmora
