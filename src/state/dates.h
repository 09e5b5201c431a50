#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// A calendar date and time of day, without a time zone: either the server's UTC or the device's local time.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The date-and-time text that the game stores, the same in every locale: "02/01/2019 00:00:00" is 1 February.
std::string FormatDateTime(DateTime time);
/// Empty for any text but the one that FormatDateTime writes.
std::optional<DateTime> ParseDateTime(std::string_view text);

/// The form that players read, in either language: "2019-02-01 00:00:00".
std::string DisplayDateTime(DateTime time);

/// The date-time number of the cloud rows: the digits yyyyMMddHHmmssfff, so numeric order is time order.
std::int64_t ToDateNumber(DateTime time);
/// Empty for a number that names no date and time.
std::optional<DateTime> FromDateNumber(std::int64_t number);

/// The text yyyyMMdd.
std::string DayKey(DateTime time);

/// 1 to 31.
int DayOfMonth(DateTime time);
std::chrono::minutes TimeOfDay(DateTime time);

/// The device's local date and time.
DateTime DeviceTime();

}  // namespace velmora
