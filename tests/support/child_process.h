#pragma once

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace velmora {

/// A program that a test has started. It is killed when this goes, and when the test's process does.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> arguments);
    /// Runs the work in a copy of this process, which must have no other threads.
    explicit ChildProcess(const std::function<void()>& work);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The next line of its standard output; empty once that has ended.
    std::string readLine() const;
    /// Waits for it to end. Gives the exit code, or -1 when a signal ended it.
    int wait();
    int stop(int signal);

    pid_t id() const { return id_; }

private:
    pid_t id_ = 0;
    int output_ = -1;
};

/// The real velmora-server on a loopback port, ready to answer. Port 0 takes a free one.
class ServerProcess : public ChildProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataDir, int wantedPort = 0);
    /// With more of the server's options, such as {"--store-limit", "64MB"}.
    ServerProcess(const std::filesystem::path& dataDir, int wantedPort, const std::vector<std::string>& options);
    /// One that may open no more than `fileLimit` files, its soft and hard limits both.
    ServerProcess(const std::filesystem::path& dataDir, int wantedPort, int fileLimit);

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int port_;
};

/// The server's options that start its clock at noon UTC of a day on which the game holds its battles in `park`, 10
/// to 13 (the day of the month chooses it), so that a test that enters a battle rides that park on any day and at any
/// hour. The games learn the server's time; a request that a test signs by the machine's clock is refused there.
std::vector<std::string> ClockOnBattlePark(int park);

/// Another program of this build, such as "velmora".
std::string ProgramBesideThisOne(const char* name);

/// A file of the source tree.
std::filesystem::path SourcePath(const std::string& relativePath);

}  // namespace velmora
