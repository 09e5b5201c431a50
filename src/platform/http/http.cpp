/*
 * Holds the text rules for HTTP fields, paths, hosts and dates, and an adjustable wall clock.
 * Characters and dates go by the classic locale, so the user's language cannot change them. The
 * clock is the system's plus one shift for the whole process, which SetWallClock replaces and the
 * two readers add.
 */
#include "platform/http/http.h"

#include <atomic>
#include <charconv>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

#include <fmt/format.h>

namespace velmora {
namespace {

constexpr const char* kHttpDate = "%a, %d %b %Y %H:%M:%S GMT";

// How far this process's wall clock runs ahead of the system's, in milliseconds.
std::atomic<std::int64_t> wallClockShift{0};

bool IsUnreserved(char c) {
    return std::isalnum(c, std::locale::classic()) || std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

std::string_view FieldOf(const HttpFields& fields, const std::string& name) {
    const auto found = fields.find(name);
    // A missing field and an empty one look the same to the caller. The view is valid only while
    // the field stays unchanged.
    return found == fields.end() ? std::string_view() : found->second;
}

std::string EscapePath(std::string_view path) {
    std::string escaped;
    for (const char c : path) {
        // Slashes stay, as they separate the segments. A percent sign is escaped again, so "a%20b"
        // becomes "a%2520b".
        if (IsUnreserved(c) || c == '/') {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::optional<std::string> UnescapePath(std::string_view path) {
    constexpr int kHex = 16;
    std::string plain;
    for (std::size_t i = 0; i < path.size(); ++i) {
        auto byte = static_cast<unsigned char>(path[i]);
        if (byte == '%') {
            const std::string_view digits = path.substr(i + 1, 2);
            // Both digits must parse: "%41" gives "A", while "%4" and "%4g" stop after one digit
            // and refuse the whole path.
            if (std::from_chars(digits.begin(), digits.end(), byte, kHex).ptr - digits.begin() != 2)
                return std::nullopt;
            // This skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        }
        plain += static_cast<char>(byte);
    }
    return plain;
}

std::optional<std::string> HostOf(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return std::nullopt;
    std::string_view host = url.substr(url.find("//") + 2);
    // One closing slash is forgiven. With two, the one that remains fails the next check.
    if (host.ends_with('/')) host.remove_suffix(1);
    // A port stays part of the host, but a path, a query, a user name, a space or a line break is
    // refused.
    if (host.empty() || host.find_first_of("/?#@ \r\n") != std::string_view::npos) return std::nullopt;
    return std::string(host);
}

std::chrono::system_clock::time_point PreciseWallClock() {
    // Relaxed order is enough, because no other data depends on the shift.
    return std::chrono::system_clock::now() + std::chrono::milliseconds(wallClockShift.load(std::memory_order_relaxed));
}

std::chrono::sys_seconds WallClock() {
    // Rounding down, and not towards zero, treats times before 1970 like later ones.
    return std::chrono::floor<std::chrono::seconds>(PreciseWallClock());
}

void SetWallClock(std::chrono::sys_seconds now) {
    // Storing the difference lets the clock run on after it is set. It is measured against the
    // system's clock, so a second call replaces the first shift and does not add to it.
    const auto shift = std::chrono::duration_cast<std::chrono::milliseconds>(now - std::chrono::system_clock::now());
    wallClockShift.store(shift.count(), std::memory_order_relaxed);
}

std::string FormatHttpDate(std::chrono::sys_seconds time) {
    return FormatUtc(time, kHttpDate);
}

std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text) {
    return ParseUtc(text, kHttpDate);
}

std::string FormatUtc(std::chrono::sys_seconds time, const char* pattern) {
    const std::time_t seconds = time.time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(&fields, pattern);
    return text.str();
}

std::optional<std::chrono::sys_seconds> ParseUtc(std::string_view text, const char* pattern) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    std::tm fields{};
    stream >> std::get_time(&fields, pattern);
    if (stream.fail()) return std::nullopt;
    // timegm takes the fields as UTC, where mktime would apply the local time zone.
    return std::chrono::sys_seconds(std::chrono::seconds(timegm(&fields)));
}

}  // namespace velmora
