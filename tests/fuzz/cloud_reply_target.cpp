// The input's first line is the status of a response and the rest its body. It answers each kind of request.

#include "fuzz/targets.h"
#include "online/row_mapping.h"
#include "platform/cloud/provider.h"
#include "state/connect_lambda.h"
#include "state/dates.h"
#include "state/store/z_conversion_extensions.h"

namespace velmora::fuzz {
namespace {

// The row is tried as each kind of record in turn, since one row may pass for several. Gifts and
// featured parks that parse are also turned into save requests, whose results are dropped.
void ReadRow(const Row& row) {
    if (const auto visit = ReadVisit(row)) {
        Require(visit->Ex >= 0, "a visit takes no EX away");
        Require(ParseDateTime(visit->VisitTime).has_value(), "a visit has a time");
    }
    if (const auto gift = ReadGift(row)) SaveRequestFor(*gift);
    if (const auto park = ReadFeaturedPark(row)) SaveRequestFor(*park);
    ReadNewPark(row);
}

void ReadReply(std::string_view input) {
    // TakeUntil also moves input past the first line, so the body has to be built after this. A
    // first line that is not a number counts as kOk.
    const int status = ParseInt(TakeUntil('\n', input)).value_or(HttpResponse::kOk);
    const HttpResponse response{status, {}, std::string(input)};
    for (const CloudRequest& request :
         std::initializer_list<CloudRequest>{SaveRow{}, ScanRows{}, PostObject{}, InvokeFunction{}}) {
        const CloudReply reply = DecodeReply(request, response);
        // A status of 0 is exempt: its reply may have failed or not.
        Require(response.succeeded() || status == 0 || reply.failed(), "a refusal is a failure");
        for (const Row& row : reply.rows) ReadRow(row);
    }
    ParseServerTime(response.body);
    ParseHttpDate(response.body);
}

}  // namespace

Feed CloudReplyTarget() {
    return ReadReply;
}

}  // namespace velmora::fuzz
