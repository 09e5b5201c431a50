#pragma once

#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "cloud/cloud_fixture.h"
#include "platform/http/http.h"
#include "platform/storage/files.h"
#include "playtest/temp_dir.h"
#include "support/child_process.h"

namespace velmora {

/// The real velmora-server on a free loopback port, with a data folder of its own, for a test to attack.
///
/// Attackers connect from other loopback addresses (127.0.0.2 and on, which Linux routes to the same machine), so
/// that what the server bounds for each address does not also stop the honest game, which comes from 127.0.0.1.
class HostileServer {
public:
    HostileServer() = default;
    /// Starts it on a data folder that a test has prepared.
    explicit HostileServer(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}
    /// Starts one that may open no more files than that, and so takes fewer connections.
    struct FileLimit {
        int files;
    };
    explicit HostileServer(FileLimit limit) : process_(dataDir_, 0, limit.files) {}

    int port() const { return process_.port(); }
    std::string url() const { return process_.url(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    ServerProcess& process() { return process_; }

    /// What it holds in memory now, in MB.
    double residentMb() const {
        std::ifstream status("/proc/" + std::to_string(process_.id()) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
        }
        return -1;
    }

private:
    TempDir folder_;
    std::filesystem::path dataDir_ = folder_.path() / "server";
    ServerProcess process_{dataDir_};
};

/// A TCP connection to a loopback port from a chosen loopback address, such as "127.0.0.2". Closed when this goes.
class RawConnection {
public:
    /// A network's segments are far smaller than loopback's 64 kB, and so are the buffers that the server's side of a
    /// connection begins with: over one, a client that reads nothing leaves most of a large answer with the server.
    struct AsOverANetwork {};

    RawConnection(const std::string& from, int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        connectTo(from, port);
    }
    /// With segments of an ordinary network's size, and a receive buffer of a few.
    RawConnection(const std::string& from, int port, AsOverANetwork /*unused*/)
        : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const int segment = 1460;
        const int buffer = 4 * segment;
        setsockopt(socket_, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
        setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        connectTo(from, port);
    }
    RawConnection(RawConnection&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    RawConnection& operator=(RawConnection&&) = delete;
    ~RawConnection() {
        if (socket_ >= 0) close(socket_);
    }

    int socket() const { return socket_; }

    /// False once the server has closed its end.
    bool send(std::string_view bytes) const {
        return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    /// What arrives until the server closes, or until nothing more has come for `quiet`.
    std::string receive(std::chrono::milliseconds quiet = std::chrono::milliseconds(2000)) const {
        std::string received;
        char chunk[16384];
        pollfd waiting{.fd = socket_, .events = POLLIN};
        while (poll(&waiting, 1, static_cast<int>(quiet.count())) == 1) {
            const ssize_t count = recv(socket_, chunk, sizeof chunk, 0);
            if (count <= 0) break;
            received.append(chunk, static_cast<std::size_t>(count));
        }
        return received;
    }

    /// Whether the server closes it within that time, sending nothing.
    bool closesWithin(std::chrono::milliseconds wait) const {
        pollfd waiting{.fd = socket_, .events = POLLIN};
        char byte = 0;
        return poll(&waiting, 1, static_cast<int>(wait.count())) == 1 && recv(socket_, &byte, 1, MSG_DONTWAIT) <= 0;
    }

private:
    void connectTo(const std::string& from, int port) const {
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            connect(socket_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
            throw std::runtime_error("cannot connect from " + from);
        }
    }

    int socket_;
};

/// A request as it travels: "Host", "Content-Length" and "Connection: close" are added.
inline std::string PlainRequest(const std::string& method, const std::string& target,
                                const std::map<std::string, std::string>& headers, const std::string& body = {}) {
    std::string text = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    for (const auto& [name, value] : headers) text += name + ": " + value + "\r\n";
    return text + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// The status of a whole answer, or 0 when none came.
inline int StatusOf(std::string_view answer) {
    return answer.starts_with("HTTP/1.1 ") ? std::stoi(std::string(answer.substr(9, 3))) : 0;
}

/// When the server answered, by its own clock, which a test may have set to another day.
inline std::chrono::sys_seconds DateOf(std::string_view answer) {
    const std::string_view head = answer.substr(0, answer.find("\r\n\r\n"));
    for (std::size_t line = head.find("\r\n"); line != std::string_view::npos; line = head.find("\r\n", line + 2)) {
        const std::string_view field = head.substr(line + 2, head.find("\r\n", line + 2) - line - 2);
        if (field.size() < 5 || (field.substr(0, 5) != "date:" && field.substr(0, 5) != "Date:")) continue;
        if (const auto date = ParseHttpDate(field.substr(field.find_first_not_of(' ', 5)))) return *date;
    }
    throw std::runtime_error("the answer has no date");
}

/// Sends one request from that address and gives the whole answer.
inline std::string Exchange(const std::string& from, int port, const std::string& request) {
    const RawConnection connection(from, port);
    connection.send(request);
    return connection.receive();
}

/// Ten past midnight UTC on a day that is not today: a test whose server's clock starts there has the whole day before
/// it, whenever and in whatever time zone it runs.
inline constexpr std::chrono::sys_seconds kPinnedDay{std::chrono::sys_days{std::chrono::year{2027} / 1 / 2} +
                                                     std::chrono::minutes{10}};

/// Noon UTC of a day on which the game holds its battles in `park`, 10 to 13, which the day of the month chooses: a
/// server pinned to it holds its battles there whenever the test runs, far from the pause around midnight.
inline std::chrono::sys_seconds BattleDay(int park) {
    // The 12th of a month holds them in park 10, the 13th in 11, and so on.
    constexpr int kFirstPark = 10;
    constexpr int kLastPark = 13;
    if (park < kFirstPark || park > kLastPark) throw std::invalid_argument("no battles are held in that park");
    const std::chrono::sys_days day = std::chrono::year{2026} / 6 / (12 + park - kFirstPark);
    return day + std::chrono::hours{12};
}

/// The clock of a server started with its `environment()`: the server reads the seconds to add to the system's clock
/// from a file, so that a test takes it to a day of its own choosing, whatever today is, and on through the days.
class PinnedClock {
public:
    explicit PinnedClock(std::chrono::sys_seconds time) { set(time); }

    std::vector<std::string> environment() const { return {"VELMORA_SERVER_CLOCK=" + file_.string()}; }

    /// The server reads it within a fraction of a second: `awaitOn` waits for that.
    void set(std::chrono::sys_seconds time) {
        offset_ = time - WallClock();
        if (!ReplaceFile(file_, std::to_string(offset_.count()))) throw std::runtime_error("cannot set the clock");
    }
    void advance(std::chrono::seconds by) { set(now() + by); }
    /// What the server's clock shows.
    std::chrono::sys_seconds now() const { return WallClock() + offset_; }

    /// Waits until the server dates its answers by this clock.
    void awaitOn(int port) const {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < deadline) {
            const std::string answer = Exchange("127.0.0.1", port, PlainRequest("GET", "/velmora-faces/x", {}));
            if (std::chrono::abs(DateOf(answer) - now()) < 5s) return;
            std::this_thread::sleep_for(50ms);
        }
        throw std::runtime_error("the server did not take the pinned clock");
    }

private:
    TempDir folder_;
    std::filesystem::path file_ = folder_.path() / "clock";
    std::chrono::seconds offset_{};
};

/// A new player's game on 127.0.0.1, with an identity and a user id of its own and the game's own client.
class HonestPlayer {
public:
    explicit HonestPlayer(const HostileServer& server)
        : userId_(NewUserId()), cloud_(ProviderAt(server.url()), folder_.path()) {
        cloud_.nameUser(userId_);
    }

    NetworkCloud& cloud() { return cloud_; }
    const std::string& userId() const { return userId_; }

    /// A row that only this player may write: its own error report, which takes the place of the one before.
    SaveRow ownRow(const std::string& condition) const { return ErrorReportRow(userId_, condition); }

    /// Asks the server's time, then writes and reads a row, as the game does when it starts. Gives the slowest
    /// answer, and fails the test for any that failed.
    std::chrono::milliseconds startPlaying() {
        using std::chrono::steady_clock;
        std::chrono::milliseconds slowest{0};
        const CloudRequest requests[] = {InvokeFunction{"getUtcTime"}, ownRow(std::to_string(++rounds_)),
                                         VisitsOf(userId_)};
        for (const CloudRequest& request : requests) {
            const auto start = steady_clock::now();
            EXPECT_EQ(Ask(cloud_, request).error, "");
            slowest =
                std::max(slowest, std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - start));
        }
        return slowest;
    }

private:
    /// 32 characters of a to z and 0 to 9, like the game's own, different for each player of the process.
    static std::string NewUserId() {
        static int made = 0;
        return fmt::format("honest{:026d}", ++made);
    }

    std::string userId_;
    TempDir folder_;
    NetworkCloud cloud_;
    int rounds_ = 0;
};

}  // namespace velmora
