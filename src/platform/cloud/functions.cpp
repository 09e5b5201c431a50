#include "platform/cloud/functions.h"

#include <fmt/format.h>

#include "platform/cloud/cloud_error.h"

namespace velmora {

std::string RunCloudFunction(std::string_view name, std::chrono::system_clock::time_point now) {
    if (name != kClockFunction) {
        throw CloudError("ResourceNotFoundException", "Function not found", CloudError::kNotFound);
    }
    // The game reads the time from the second member, whatever its name.
    const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(now.time_since_epoch());
    return fmt::format(R"({{"statusCode":200,"body":"{}"}})", milliseconds.count());
}

}  // namespace velmora
