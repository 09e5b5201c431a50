#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace velmora {

/// The one cloud function: it tells the server's time.
inline constexpr std::string_view kClockFunction = "getUtcTime";

/// Runs a cloud function and returns its JSON result. Throws CloudError for a name that is none.
std::string RunCloudFunction(std::string_view name, std::chrono::system_clock::time_point now);

}  // namespace velmora
