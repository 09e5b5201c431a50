/*
 * Decides what is due by the clock: battle maintenance, park releases, park list refreshes, the
 * two periodic counters and the gains from visits. Maintenance and the UTC day rest on UtcMilSec
 * plus the real time elapsed since LastGetRealTime, while the rest compares stored or remembered
 * dates with DeviceTime. A counter's period is judged when loadDailyCounters runs, and raising the
 * counter does not check it again.
 */
#include <fmt/format.h>

#include "state/counts.h"
#include "state/db.h"
#include "state/store/save_keys.h"
#include "state/store/z_database.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr auto kMaintenanceStart = 23h + 56min;
constexpr auto kMaintenanceEnd = 5min;
constexpr auto kTimeBetweenReleases = 24h;
constexpr auto kParkListLifetime = 30min;
constexpr std::string_view kLongAgo = "02/01/2019 00:00:00";

/// A count whose period begins with the first of it.
struct DailyCounter {
    std::string_view countKey;
    std::string_view startKey;
    std::chrono::hours period;
};
constexpr DailyCounter kAdViews{save_key::kAdViews, save_key::kAdPeriodStart, 5h};
constexpr DailyCounter kBattles{save_key::kBattles, save_key::kBattlePeriodStart, 22h};

/// A period whose start is not stored, or cannot be read, is over.
bool IsPeriodOver(std::string_view startKey, std::chrono::hours period) {
    const auto start = ParseDateTime(ZDatabase::ReadEncString(startKey));
    // With a 5 hour period begun at 10:00:00, the period is still running at 15:00:00 exactly and
    // is over after that.
    return !start || DeviceTime() > *start + period;
}

/// To the nearest second, with whole days before a point: "1.02:03:04", and "-00:00:01" for a second ago.
std::string FormatSpan(std::chrono::milliseconds span) {
    // The parts are computed from the absolute value, because division and remainder of a negative
    // number would put a minus sign in each part. 93784 seconds split into 1 day and 02:03:04.
    const auto seconds = std::chrono::round<std::chrono::seconds>(span < 0ms ? -span : span).count();
    const auto days = seconds / 86400;
    return fmt::format("{}{}{:02}:{:02}:{:02}", span < 0ms ? "-" : "", days > 0 ? fmt::format("{}.", days) : "",
                       seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

int LoadCount(const DailyCounter& counter) {
    const auto count = ParseCount(ZDatabase::ReadEncString(counter.countKey));
    // An expired count is reported as 0 but left in storage. The next RaiseCount then takes it to
    // 1 and overwrites both the count and the start.
    if (count) return IsPeriodOver(counter.startKey, counter.period) ? 0 : *count;
    ZDatabase::WriteEnc(counter.countKey, 0);
    // A start far in the past marks the period as over until a first event sets a real one.
    ZDatabase::WriteEnc(counter.startKey, kLongAgo);
    return 0;
}

void RaiseCount(const DailyCounter& counter, int& count) {
    count = SaturatingAdd(count, 1);
    ZDatabase::WriteEnc(counter.countKey, count);
    // Only the first event of a period sets its start; writing it on later events would keep
    // pushing the end back.
    if (count == 1) ZDatabase::WriteEnc(counter.startKey, FormatDateTime(DeviceTime()));
}

}  // namespace

DateTime DB::GetUtcTime(bool isLoginTime) const {
    const std::chrono::duration<double, std::milli> fetched(UtcMilSec);
    const std::chrono::duration<double> sinceFetch(isLoginTime ? 0 : app().time().real - LastGetRealTime);
    // The fetched value is in milliseconds and the elapsed time in seconds; the duration types
    // convert them, so 1000 ms and 2.5 s add up to 3500 ms. For the login time the elapsed part is
    // left out.
    return UNIX_EPOCH + std::chrono::round<std::chrono::milliseconds>(fetched + sinceFetch);
}

int DB::GetUtcDay() const {
    return DayOfMonth(GetUtcTime(false));
}

bool DB::IsBattleMente() const {
    const auto time = TimeOfDay(GetUtcTime(false));
    LogInfo(fmt::format("{} : {}", time / 1h, (time % 1h).count()));
    // The window crosses midnight, so the two tests are joined by "or": 23:58 meets the first and
    // 00:03 the second, while 00:05 is already outside.
    return time >= kMaintenanceStart || time < kMaintenanceEnd;
}

bool DB::IsParkReleaseDate() {
    const std::string stored = ZDatabase::ReadEncString(save_key::kLastRelease);
    const auto released = ParseDateTime(stored);
    // No readable date of a last release means that nothing holds the next one back.
    if (!released) return true;
    const auto span = *released + kTimeBetweenReleases - DeviceTime();
    LogInfo(fmt::format("{} : {}", stored, FormatSpan(span)));
    return span < 0h;
}

void DB::SetLastRelease() {
    ZDatabase::WriteEnc(save_key::kLastRelease, FormatDateTime(DeviceTime()));
    ResetUpdateParkListTime();
}

bool DB::IsParkClose() {
    // This looks only for a stored text. One that is present but unreadable gives false here,
    // although IsParkReleaseDate then returns true.
    return ZDatabase::ReadEncString(save_key::kLastRelease).empty();
}

bool DB::IsTimeUpdateParkList() const {
    if (!dateLastUpdateParkList) return true;
    const std::chrono::duration<double, std::ratio<60>> left =
        *dateLastUpdateParkList + kParkListLifetime - DeviceTime();
    LogInfo(fmt::format("spanDay.TotalMinutes: {}", left.count()));
    return left < 0min;
}

void DB::SetTimeUpdateParkList(bool isSuccess) {
    // After a failed update the time is cleared, so IsTimeUpdateParkList asks for another attempt
    // at once instead of after 30 minutes.
    dateLastUpdateParkList = isSuccess ? std::optional(DeviceTime()) : std::nullopt;
}

void DB::ResetUpdateParkListTime() {
    dateLastUpdateParkList.reset();
}

void DB::loadDailyCounters() {
    CountAdView = LoadCount(kAdViews);
    CountBattle = LoadCount(kBattles);
}

void DB::FluctAdViewCount() {
    RaiseCount(kAdViews, CountAdView);
}

void DB::FluctCountBattle() {
    RaiseCount(kBattles, CountBattle);
}

// Counts the visits since DateLastLogin, which it does not move, so a second call with the same
// list adds the same gains again.
void DB::GetVisitor() {
    VisitAddEx = 0;
    VisitAddVisitor = 0;
    for (const VisitorInfo& visit : Visitors) {
        // An unreadable visit time gives an empty optional, which compares less than a date, so
        // that visit is skipped. A visit at the very moment of the last login counts.
        if (ParseDateTime(visit.VisitTime) < DateLastLogin) continue;
        VisitAddEx = SaturatingAdd(VisitAddEx, visit.Ex);
        ++VisitAddVisitor;
    }
    CurrentEx = SaturatingAdd(CurrentEx, VisitAddEx);
    if (VisitAddVisitor == 0) return;
    CurrentVisitor = SaturatingAdd(ZDatabase::ReadInt(save_key::kVisitors, 0), VisitAddVisitor);
    ZDatabase::Write(save_key::kVisitors, CurrentVisitor);
}

}  // namespace velmora
