#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>

namespace velmora {

/// The server's time, by which it dates, counts days and checks signatures: the system's clock, moved by the number
/// of seconds in the file that the environment variable VELMORA_SERVER_CLOCK names, if it does. Tests write that
/// file to take the server to a day of their choosing, and on through it; the file is read again at most a few
/// times a second. Safe on any thread.
class ServerClock {
public:
    static constexpr const char* kVariable = "VELMORA_SERVER_CLOCK";

    /// Follows the variable of this process's environment.
    ServerClock();

    std::chrono::system_clock::time_point now() const;
    std::chrono::sys_seconds seconds() const { return std::chrono::floor<std::chrono::seconds>(now()); }

private:
    std::optional<std::filesystem::path> file_;
    mutable std::mutex mutex_;
    mutable std::chrono::steady_clock::time_point read_;
    mutable std::chrono::seconds offset_{};
};

}  // namespace velmora
