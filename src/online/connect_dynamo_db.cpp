/*
 * Holds what the cloud requests share, sending, telling the player and row expiry, and uses it for
 * visits and error reports. Replies arrive in callbacks, and the visits read end up in
 * DB::Visitors.
 */
#include "online/connect_dynamo_db.h"

#include <algorithm>

#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "online/row_mapping.h"
#include "platform/cloud/cloud.h"
#include "state/action.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr std::chrono::days kVisitLifetime{180};
constexpr std::chrono::days kErrorReportLifetime{365};
constexpr int kMostVisits = 100;

void AddVisitors(const std::vector<Row>& rows) {
    std::vector<VisitorInfo>& visitors = DB::instance().Visitors;
    for (const Row& row : rows) {
        // Rows that cannot be read as a visit are skipped.
        if (auto visit = ReadVisit(row)) visitors.push_back(std::move(*visit));
    }
    // Sorts old and new entries together, newest first; entries with equal times keep their order.
    std::ranges::stable_sort(visitors, std::greater(), &VisitorInfo::VisitTimeLong);
}

}  // namespace

// Callbacks that capture this rely on the wrapper, so requests should go through here and not
// straight to cloud().
void ConnectDynamoDB::send(CloudRequest request, CloudCallback done) {
    cloud().send(std::move(request), whileAlive(std::move(done)));
}

void ConnectDynamoDB::tell(const std::string& text) const {
    _uic->dialog->PutDialogOk(text);
}

double ConnectDynamoDB::expiryAfter(std::chrono::days span) {
    // A span of 180 days adds 15,552,000 seconds to the server's time.
    return DB::instance().UtcSec + std::chrono::duration<double>(span).count();
}

void ConnectDynamoDB::SaveVisit(DDBVisit visit) {
    // Replaces whatever date the caller set, since it is part of the row's key.
    visit.VisitDate = ToDateNumber(DB::instance().GetUtcTime(false));
    visit.EpochTimeTTL = expiryAfter(kVisitLifetime);
    send(SaveRequestFor(visit), [](const CloudReply& reply) { LogInfo("SaveVisit: " + reply.error); });
}

void ConnectDynamoDB::GetVisit(const Action& actSuccess, const Action& actFailed) {
    const QueryRows query{kVisitTable, "OwnerName", Attribute::text(DB::instance().UserID), kMostVisits};
    // The actions are captured by value, because the reply may come after the caller's own have
    // gone.
    send(query, [actSuccess, actFailed](const CloudReply& reply) {
        if (reply.failed()) {
            LogInfo("res.Exception: " + reply.error);
            RunIfSet(actFailed);
            return;
        }
        AddVisitors(reply.rows);
        RunIfSet(actSuccess);
    });
}

void ConnectDynamoDB::SaveError(DDBErrorReport report) {
    LogInfo("SaveError()");
    report.EpochTimeTTL = expiryAfter(kErrorReportLifetime);
    send(SaveRequestFor(report), [](const CloudReply& reply) { LogInfo("Exception: " + reply.error); });
}

}  // namespace velmora
