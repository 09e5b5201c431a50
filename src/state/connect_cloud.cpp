/*
 * Builds cloud rows and file names from the state in `DB` and hands them to the DynamoDB, storage
 * and Lambda components, which `awake()` must have found first. A visit is gathered in memory:
 * `Visit` adds up its EX in `visitCache`, `SaveVisit` sends the running total when it differs from
 * the last one sent, and `ClearVisitCache` ends the record. The other methods hold no state
 * between calls and pass their actions on to the component that does the work.
 */
#include "online/connect_dynamo_db.h"
#include "online/connect_strage.h"
#include "platform/device/device.h"
#include "platform/text/user_id.h"
#include "state/connect.h"
#include "state/connect_lambda.h"
#include "state/counts.h"
#include "state/db.h"

namespace velmora {
namespace {

// Fills the owner's fields that new and featured parks have in common; the caller adds the rest,
// `Order` for one and `Day` and `WorkAmount` for the other.
template <class Park>
Park OwnPark(DateTime released) {
    const DB& db = DB::instance();
    Park park;
    park.OwnerName = db.UserID;
    park.OwnerDisplayName = db.UserDisplayName;
    park.OwnerWear = db.StrWear;
    park.OwnerTrick = db.dbTrick.StrTrick;
    park.ReleaseDate = ToDateNumber(released);
    return park;
}

}  // namespace

void Connect::Visit(int ex) {
    const DB& db = DB::instance();
    if (db.IsIgnorePark()) return;
    // For the same owner only the EX changes: `Visit(1)` and then `Visit(10)` leave 11. The name,
    // wear and tricks stay as they were when the record began.
    if (visitCache && visitCache->OwnerName == db.CurrentParkOwnerName) {
        // Stays at the type's limit where a plain sum would overflow.
        visitCache->Ex = SaturatingAdd(visitCache->Ex, ex);
        return;
    }
    visitCache = DDBVisit{.OwnerName = db.CurrentParkOwnerName,
                          .VisitorName = db.UserID,
                          .VisitorDisplayName = db.UserDisplayName,
                          .VisitorWear = db.StrWear,
                          .VisitorTrick = db.dbTrick.StrTrick,
                          .VisitorParkOpen = db.IsParkOpen ? "True" : "False",
                          .Ex = ex};
}

void Connect::SaveVisit() {
    // A record begun without a user id has no visitor to store it under, so it is not sent.
    if (DB::instance().IsIgnorePark() || !visitCache || visitCache->VisitorName.empty()) return;
    // `exchange` stores the current total and yields the previous one, so totals of 11, 11 and 21
    // send the first and the last. The server's `RowLimits::mayVisit` accepts only a total that
    // has grown, so a repeat would be refused.
    if (std::exchange(savedVisitEx, visitCache->Ex) != visitCache->Ex) connectDynamoDB->SaveVisit(*visitCache);
}

void Connect::ClearVisitCache() {
    visitCache.reset();
    // Both are reset together: with an old 11 left here, the next visit would look already sent on
    // reaching 11.
    savedVisitEx = 0;
}

void Connect::GetUtcTime(const Action& actSuccess, const Action& actFailed) const {
    LogInfo("【】Connect ===> GetUtcTime");
    connectLambda->GetUtcTime(actSuccess, actFailed);
}

void Connect::ErrorReport(const std::string& condition, const std::string& stackTrace,
                          const std::string& gameMode) const {
    if (!isReport) return;
    const DB& db = DB::instance();
    const Device& device = app().service<Device>();
    // `UserName` carries the user id; the name that players see goes into `UserDisplayName`.
    connectDynamoDB->SaveError({.UserName = db.UserID,
                                .CreateDate = ToDateNumber(db.GetUtcTime(false)),
                                .Condition = condition,
                                .StackTrace = stackTrace,
                                .GameMode = gameMode,
                                .Device = device.model,
                                .OS = device.operatingSystem,
                                .Version = std::to_string(db.Version),
                                .UserDisplayName = db.UserDisplayName});
}

void Connect::SaveThumbnail(const std::string& prefix, std::string jpeg, const Action& actEnd) const {
    LogInfo("【】ConnectStrage ===> " + prefix + "Thumbnail");
    // The name depends on the kind of picture and the user id alone, so a new picture takes the
    // name of the one before. The getters below build the same names.
    const std::string name = prefix + DB::instance().UserID + ".jpg";
    if (prefix == "f_") {
        // `actEnd` is given as both the success and the failure action, so it runs either way.
        connectStrage->PostImgFace(name, std::move(jpeg), actEnd, actEnd);
    } else if (prefix == "p_") {
        connectStrage->PostImgPark(name, std::move(jpeg), actEnd, actEnd);
    }
}

void Connect::SaveParkJson(const Action& actSuccess, const Action& actFailed) const {
    LogInfo("【】ConnectStrage ===> JSON");
    const DB& db = DB::instance();
    connectStrage->PostJsonPark(db.GetParkJsonName(), db.GetParkJsonBytes(), actSuccess, actFailed);
}

void Connect::SendParkInfo() const {
    const DB& db = DB::instance();
    // Searches the featured list as it was last loaded into `DB`. While that list is empty, the
    // park goes to the new ones.
    const auto featured = std::ranges::find(db.ListParkInfoPick, db.UserID, &DDBParkPick::OwnerName);
    if (featured != db.ListParkInfoPick.end()) {
        auto park = OwnPark<DDBParkPick>(db.GetUtcTime(true));
        // Taken over from the loaded entry, so that the player's update keeps the park's place
        // among the featured ones.
        park.Order = featured->Order;
        connectDynamoDB->SavePickPark(park);
        return;
    }
    auto park = OwnPark<DDBParkNew>(db.GetUtcTime(false));
    park.Day = DayKey(db.GetUtcTime(false));
    park.WorkAmount = DB::GetParkMove();
    connectDynamoDB->SaveNewPark(std::move(park));
}

void Connect::GetOtherUsers(bool isNew, const std::vector<Ref<UIImage>>& imgThms, const Action& actSuccess,
                            const Action& actFailed) const {
    if (isNew) {
        connectDynamoDB->GetNewPark(imgThms, actSuccess, actFailed);
    } else {
        connectDynamoDB->GetPickPark(imgThms, actSuccess, actFailed);
    }
}

void Connect::GetParkJson(const std::string& fileName, const Action& actSuccess, const Action& actFailed) const {
    LogInfo("【】ConnectStrage ===> GET JSON");
    connectStrage->GetJsonPark(fileName, actSuccess, actFailed);
}

void Connect::GetFaceImage(const Ref<UIImage>& imgObj, const std::string& userName, bool isBot) const {
    // Bots' faces lie in a bucket of their own, under the same form of name.
    const std::string& bucket = isBot ? connectStrage->BucketImgFaceBot : connectStrage->BucketImgFace;
    // Only a well-formed user id becomes part of a file name; for any other text no request is
    // made and the image stays as it is.
    if (IsUserId(userName)) connectStrage->GetImage(bucket, "f_" + userName + ".jpg", imgObj, {}, {});
}

void Connect::GetParkImage(const Ref<UIImage>& imgObj, const std::string& userName, const Action& actSuccess) const {
    const std::string& bucket = connectStrage->BucketImgPark;
    // The failure action is left empty, so a picture that does not arrive passes silently and
    // `actSuccess` does not run.
    if (IsUserId(userName)) connectStrage->GetImage(bucket, "p_" + userName + ".jpg", imgObj, actSuccess, {});
}

void Connect::Compensation() const {
    connectDynamoDB->GetCompensation();
}

}  // namespace velmora
