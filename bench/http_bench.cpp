#include <algorithm>
#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "loopback_cloud.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

// Strangers come from other loopback addresses, so that what the server allows one address leaves the honest
// client, on 127.0.0.1, alone.
constexpr int kConnectionsPerStranger = HttpServer::kMaxConnectionsPerAddress;
constexpr std::size_t kFloodBytes = 100UL * 1024 * 1024;
constexpr int kFloods = 6;

/// A connection from that loopback address; -1 when it could not be made.
int ConnectFrom(std::uint32_t address, int port) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in from{.sin_family = AF_INET};
    from.sin_addr.s_addr = htonl(address);
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(connection, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        connect(connection, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        close(connection);
        return -1;
    }
    return connection;
}

/// A connection from 127.0.0.2 and on; -1 when it could not be made.
int ConnectAsStranger(int number, int port) {
    return ConnectFrom(INADDR_LOOPBACK + 1 + static_cast<std::uint32_t>(number / kConnectionsPerStranger), port);
}

/// "VmRSS" is what the process holds now, "VmHWM" the most that it ever held.
double MemoryMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    return 0;
}

/// Connections that send a request's headers one byte a second, for as long as they live.
class SlowClients {
public:
    SlowClients(int count, int port) {
        for (int i = 0; i < count; ++i) sockets_.push_back(ConnectAsStranger(i, port));
        dripper_ = std::jthread([this](const std::stop_token& stop) {
            const std::string request = "GET /velmora-park-layouts/k HTTP/1.1\r\nX-Slow: " + std::string(100, 'a');
            for (std::size_t sent = 0; !stop.stop_requested() && sent < request.size(); ++sent) {
                for (const int connection : sockets_) send(connection, &request[sent], 1, MSG_NOSIGNAL);
                std::this_thread::sleep_for(1s);
            }
        });
    }
    SlowClients(const SlowClients&) = delete;
    SlowClients& operator=(const SlowClients&) = delete;
    ~SlowClients() {
        dripper_.request_stop();
        dripper_.join();
        for (const int connection : sockets_) close(connection);
    }

private:
    std::vector<int> sockets_;
    std::jthread dripper_;
};

/// The login's query of its visits, signed and sent over loopback, while that many strangers send their requests
/// slowly.
void SignedQueryAmongSlowClients(benchmark::State& state) {
    LoopbackCloud cloud;
    const SlowClients strangers(static_cast<int>(state.range()), cloud.port());
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        cloud.send(state, QueryRows{"TavroVisit", "OwnerName", Attribute::text("owner"), 100});
        cloud.waitForAnswers();
        slowest = std::max(slowest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(SignedQueryAmongSlowClients)
    ->Arg(0)
    ->Arg(650)
    ->UseRealTime()
    ->Iterations(3'000)
    ->Unit(benchmark::kMicrosecond);

/// Connections that have each asked for something small and wait for their next request, kept open.
class IdleStrangers {
public:
    IdleStrangers(int count, int port) {
        const std::string_view request = "GET /velmora-park-layouts/k HTTP/1.1\r\nHost: h\r\n\r\n";
        for (int i = 0; i < count; ++i) {
            sockets_.push_back(ConnectAsStranger(i, port));
            send(sockets_.back(), request.data(), request.size(), MSG_NOSIGNAL);
        }
    }
    IdleStrangers(const IdleStrangers&) = delete;
    IdleStrangers& operator=(const IdleStrangers&) = delete;
    ~IdleStrangers() {
        for (const int connection : sockets_) close(connection);
    }

private:
    std::vector<int> sockets_;
};

/// A newcomer's connection, one request and its answer, when the server holds as many connections as it takes, all
/// of strangers who wait idle; with 0 the server holds none. Each newcomer makes one stranger's connection go.
void NewcomerToAFullServer(benchmark::State& state) {
    constexpr int kMaxConnections = 1024;
    LoopbackCloud cloud({}, kMaxConnections);
    const IdleStrangers strangers(static_cast<int>(state.range()), cloud.port());
    std::this_thread::sleep_for(200ms);
    const std::string request = "GET /velmora-park-layouts/k HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n";
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int connection = ConnectFrom(INADDR_LOOPBACK, cloud.port());
        send(connection, request.data(), request.size(), MSG_NOSIGNAL);
        char answer[256];
        if (recv(connection, answer, sizeof answer, 0) <= 0) state.SkipWithError("the newcomer was refused");
        close(connection);
        slowest = std::max(slowest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(NewcomerToAFullServer)->Arg(0)->Arg(1024)->UseRealTime()->Iterations(500)->Unit(benchmark::kMicrosecond);

/// Sends header lines until the server answers or closes, reading as it goes.
void FloodWithHeaders(int connection) {
    const std::string line = "X-Filler: " + std::string(1000, 'h') + "\r\n";
    send(connection, "GET / HTTP/1.1\r\n", 16, MSG_NOSIGNAL);
    char answer[4096];
    for (std::size_t sent = 0; sent < kFloodBytes;) {
        pollfd ready{.fd = connection, .events = POLLIN | POLLOUT};
        if (poll(&ready, 1, 2000) != 1 || (ready.revents & (POLLIN | POLLERR | POLLHUP)) != 0) break;
        if (send(connection, line.data(), line.size(), MSG_NOSIGNAL) <= 0) break;
        sent += line.size();
    }
    recv(connection, answer, sizeof answer, MSG_DONTWAIT);
    close(connection);
}

/// What the server holds after several strangers at once have each tried to send 100 MB of headers.
void HeaderFlood(benchmark::State& state) {
    const LoopbackCloud server;
    const double before = MemoryMb("VmRSS");
    const double peakBefore = MemoryMb("VmHWM");
    for (auto _ : state) {
        std::vector<std::jthread> strangers;
        for (int i = 0; i < kFloods; ++i) {
            strangers.emplace_back(
                [i, &server] { FloodWithHeaders(ConnectAsStranger(i * kConnectionsPerStranger, server.port())); });
        }
    }
    state.counters["MB_before"] = before;
    state.counters["MB_after"] = MemoryMb("VmRSS");
    state.counters["peak_MB_growth"] = MemoryMb("VmHWM") - peakBefore;
}
BENCHMARK(HeaderFlood)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
