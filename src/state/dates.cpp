/*
 * Converts between points in time and the texts and numbers that stand for them. Writing splits a
 * time into calendar fields and prints them; reading picks the fields out by their place in a
 * pattern. Reading is strict because the result is written again and must match the input exactly,
 * so each stored form is defined by its writer alone. Nothing here applies a time zone.
 */
#include "state/dates.h"

#include <fmt/format.h>

#include "platform/device/device.h"
#include "state/store/z_conversion_extensions.h"

namespace velmora {
namespace {

namespace chrono = std::chrono;

struct Fields {
    int year, month, day, hour, minute, second, millisecond;
};

Fields FieldsOf(DateTime time) {
    // Rounds down, not towards zero, so a time before 1970 falls on the right day: -1 millisecond
    // is 31 December 1969, 23:59:59.999.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(time - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

/// Reads the fields where `pattern` has the letters y, M, d, H, m, s and f. A field out of its range, such as
/// 30 February, runs over into the next: the callers find that out by writing the result again.
DateTime ReadByPattern(std::string_view text, std::string_view pattern) {
    const auto field = [&](char letter) {
        const std::size_t first = pattern.find(letter);
        // Covers a text that ends too early and a letter the pattern lacks, whose position is
        // `npos`; `substr` would throw for either. So a pattern without f gives 0 milliseconds.
        if (first >= text.size()) return 0;
        return ParseInt(text.substr(first, pattern.rfind(letter) - first + 1)).value_or(0);
    };
    // Counts on from January and from the first of the month, so any number gives a real date. 30
    // February 2019 becomes 1 February plus 29 days, which is 2 March.
    const auto month = chrono::year(field('y')) / chrono::January + chrono::months(field('M') - 1);
    return chrono::sys_days(month / 1) + chrono::days(field('d') - 1) + chrono::hours(field('H')) +
           chrono::minutes(field('m')) + chrono::seconds(field('s')) + chrono::milliseconds(field('f'));
}

// Gives 17 digits for a four-digit year, which fit into 64 bits: 1 February 2019 at midnight is
// 20190201000000000.
std::string DateDigits(DateTime time) {
    const Fields f = FieldsOf(time);
    return fmt::format("{}{:02}{:02}{:02}{:03}", DayKey(time), f.hour, f.minute, f.second, f.millisecond);
}

}  // namespace

std::string FormatDateTime(DateTime time) {
    const Fields f = FieldsOf(time);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", f.month, f.day, f.year, f.hour, f.minute, f.second);
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    const DateTime time = ReadByPattern(text, "MM/dd/yyyy HH:mm:ss");
    // "02/30/2019 00:00:00" is written again as "03/02/2019 00:00:00" and refused; so is a text
    // without its leading zeros.
    return FormatDateTime(time) == text ? std::optional(time) : std::nullopt;
}

std::string DisplayDateTime(DateTime time) {
    const Fields f = FieldsOf(time);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

std::int64_t ToDateNumber(DateTime time) {
    return std::stoll(DateDigits(time));
}

std::optional<DateTime> FromDateNumber(std::int64_t number) {
    const std::string digits = std::to_string(number);
    const DateTime time = ReadByPattern(digits, "yyyyMMddHHmmssfff");
    // 20190230000000000 comes back as 20190302000000000, so it names no date.
    return number > 0 && DateDigits(time) == digits ? std::optional(time) : std::nullopt;
}

std::string DayKey(DateTime time) {
    const Fields f = FieldsOf(time);
    return fmt::format("{:04}{:02}{:02}", f.year, f.month, f.day);
}

int DayOfMonth(DateTime time) {
    return FieldsOf(time).day;
}

// Drops the seconds: 23:56:59 gives 1436 minutes.
chrono::minutes TimeOfDay(DateTime time) {
    return chrono::floor<chrono::minutes>(time - chrono::floor<chrono::days>(time));
}

// Local time is counted as if it were UTC, so its distance from the server's time includes the
// device's time zone.
DateTime DeviceTime() {
    return DateTime(chrono::milliseconds(app().service<Device>().localMilliseconds()));
}

}  // namespace velmora
