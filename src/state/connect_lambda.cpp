/*
 * Asks the cloud clock function for the time and turns its reply into the server clock held in
 * `DB`. The reply is first cut down to the value's text and then checked as a number, and the
 * clock fields are written after both steps have succeeded. The caller hears of the outcome
 * through one of two actions, run when the reply arrives. `Init` has to come before the first
 * request.
 */
#include "state/connect_lambda.h"

#include <charconv>
#include <cmath>

#include "platform/cloud/cloud.h"
#include "platform/cloud/functions.h"
#include "platform/text/split.h"
#include "state/action.h"
#include "state/db.h"

namespace velmora {
namespace {

// A value of more than ten characters, quotes included, is taken for milliseconds; a time in seconds has ten.
constexpr std::size_t kLongestSecondsValue = 10;
// The date number of a later time would need a fifth digit for the year.
constexpr double kLatestTime = 2.5e14;

bool TakeServerTime(const CloudReply& reply) {
    if (reply.failed()) {
        LogInfo("Failed");
        return false;
    }
    LogInfo("Success getUtcTime: " + reply.bytes);
    const auto milliseconds = ParseServerTime(reply.bytes);
    if (!milliseconds) {
        LogInfo("Failed_InvalidBody: " + ServerTimeValue(reply.bytes));
        return false;
    }

    // Reached after the last check, so a refused reply leaves the three clock fields of the
    // previous fetch together. A value of 1549000000123 gives 1549000000 whole seconds.
    DB& db = DB::instance();
    db.UtcMilSec = *milliseconds;
    db.UtcSec = std::floor(*milliseconds / 1000);
    db.LastGetRealTime = app().time().real;
    return true;
}

}  // namespace

void ConnectLambda::Init() {
    cloud();
}

void ConnectLambda::GetUtcTime(const Action& actSuccess, const Action& actFailed) {
    // Holds copies of both actions, because the reply comes after this method has returned and its
    // references may have ended.
    const auto report = [actSuccess, actFailed](const CloudReply& reply) {
        RunIfSet(TakeServerTime(reply) ? actSuccess : actFailed);
    };
    cloud().send(InvokeFunction{std::string(kClockFunction)}, whileAlive(report));
}

// Turns `{"a":1,"b":"1549000000123"}` into `"1549000000123"`, with the quotes still on.
std::string ServerTimeValue(std::string reply) {
    std::erase_if(reply, [](char c) { return c == '{' || c == '}'; });
    const auto members = Split(reply, ',');
    if (members.size() < 2) return {};
    const auto parts = Split(members[1], ':');
    return parts.size() < 2 ? std::string() : std::string(parts[1]);
}

std::optional<double> ParseServerTime(const std::string& reply) {
    std::string value = ServerTimeValue(reply);
    if (value.size() <= kLongestSecondsValue) return std::nullopt;
    std::erase(value, '"');

    const std::string_view digits = Trim(value);
    double time = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, time);
    // The number must fill the whole text: reading "1549000000123ms" stops at the m and is
    // refused.
    const bool isNumber = error == std::errc() && stop == end;
    // The range also turns away infinity and NaN, which `from_chars` can read; comparisons with
    // NaN are false.
    return isNumber && time >= 0 && time <= kLatestTime ? std::optional(time) : std::nullopt;
}

}  // namespace velmora
