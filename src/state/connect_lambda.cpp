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

// Eleven digits at least, and a year of four digits at most.
constexpr double kEarliestTime = 1e10;
constexpr double kLatestTime = 2.5e14;

bool TakeServerTime(const CloudReply& reply) {
    if (reply.failed()) {
        LogInfo("Failed: " + reply.error);
        return false;
    }
    const auto milliseconds = ParseServerTime(reply.bytes);
    LogInfo((milliseconds ? "Success getUtcTime: " : "Failed_InvalidBody: ") + reply.bytes);
    if (!milliseconds) return false;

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
    const auto report = [actSuccess, actFailed](const CloudReply& reply) {
        RunIfSet(TakeServerTime(reply) ? actSuccess : actFailed);
    };
    cloud().send(InvokeFunction{std::string(kClockFunction)}, whileAlive(report));
}

std::optional<double> ParseServerTime(std::string reply) {
    std::erase_if(reply, [](char c) { return c == '{' || c == '}' || c == '"'; });
    const auto members = Split(reply, ',');
    if (members.size() < 2) return std::nullopt;
    const auto parts = Split(members[1], ':');
    if (parts.size() < 2) return std::nullopt;

    const std::string_view digits = Trim(parts[1]);
    double time = 0;
    const char* end = digits.data() + digits.size();
    const bool isNumber = std::from_chars(digits.data(), end, time).ptr == end;
    return isNumber && time >= kEarliestTime && time <= kLatestTime ? std::optional(time) : std::nullopt;
}

}  // namespace velmora
