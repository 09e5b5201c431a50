#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// Headers or form fields by lower-case name.
using HttpFields = std::map<std::string, std::string>;

struct HttpRequest {
    std::string method;
    std::string target;  ///< Path and query, escaped as they travel.
    HttpFields headers;
    std::string body;
    HttpFields form;  ///< A multipart body. The field "file" is a file, and travels last.
    /// Who sent it, as a server saw it: an IPv4 address, or the first 56 bits of an IPv6 one, which a provider
    /// usually gives one household whole ("2001:db8:0:100::/56"). Empty in a request that is being sent.
    std::string clientAddress;
};

struct HttpResponse {
    static constexpr int kOk = 200;
    static constexpr int kNoContent = 204;

    int status = kOk;  ///< 0 when no answer came; the body then says why.
    HttpFields headers;
    std::string body;

    bool succeeded() const { return status / 100 == 2; }
};

/// Empty when there is no such field.
std::string_view FieldOf(const HttpFields& fields, const std::string& name);

/// Escapes every byte of a path but letters, digits, "-._~" and "/".
std::string EscapePath(std::string_view path);
/// Empty when an escape is malformed.
std::optional<std::string> UnescapePath(std::string_view path);

/// "host:port" of an http or https URL that has no path. Empty for any other text.
std::optional<std::string> HostOf(std::string_view url);

/// The system's clock, which protocols follow even when the game runs on a virtual one.
std::chrono::sys_seconds WallClock();
/// The same to the millisecond.
std::chrono::system_clock::time_point PreciseWallClock();
/// Runs this process's wall clock on from `now`, for a server under test whose players must see a given day and
/// hour, whatever the date: see velmora-server's `--clock-start`.
void SetWallClock(std::chrono::sys_seconds now);

/// "Sun, 06 Nov 1994 08:49:37 GMT"
std::string FormatHttpDate(std::chrono::sys_seconds time);
std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text);

/// A time in UTC by a strftime pattern, whatever the locale.
std::string FormatUtc(std::chrono::sys_seconds time, const char* pattern);
std::optional<std::chrono::sys_seconds> ParseUtc(std::string_view text, const char* pattern);

}  // namespace velmora
