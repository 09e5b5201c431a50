#include "server/server_clock.h"

#include <cstdlib>

#include "platform/storage/files.h"

namespace velmora {
namespace {

constexpr std::chrono::milliseconds kRereading{200};

}  // namespace

ServerClock::ServerClock() {
    if (const char* file = std::getenv(kVariable); file && *file) file_ = file;
}

// A file that cannot be read, or that holds no number, leaves the clock where it was.
std::chrono::system_clock::time_point ServerClock::now() const {
    const auto system = std::chrono::system_clock::now();
    if (!file_) return system;
    const std::scoped_lock lock(mutex_);
    const auto steady = std::chrono::steady_clock::now();
    if (read_ == std::chrono::steady_clock::time_point{} || steady - read_ >= kRereading) {
        read_ = steady;
        try {
            offset_ = std::chrono::seconds(std::stoll(ReadFile(*file_).value_or("")));
        } catch (const std::exception&) {
        }
    }
    return system + offset_;
}

}  // namespace velmora
