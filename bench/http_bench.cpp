#include <algorithm>
#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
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

/// A connection from that loopback address; -1 when it could not be made. `asOverANetwork`, it has an ordinary
/// network's segments and a receive buffer of a few, so that the server's side begins with the buffers that it would
/// have there, not loopback's, which take in a whole large answer at once.
int ConnectFrom(std::uint32_t address, int port, bool asOverANetwork = false) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (asOverANetwork) {
        const int segment = 1460;
        const int buffer = 4 * segment;
        setsockopt(connection, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
        setsockopt(connection, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    }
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
int ConnectAsStranger(int number, int port, bool asOverANetwork = false) {
    return ConnectFrom(INADDR_LOOPBACK + 1 + static_cast<std::uint32_t>(number / kConnectionsPerStranger), port,
                       asOverANetwork);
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

/// The kernel's memory for TCP, of every process of the machine.
double KernelTcpMb() {
    std::ifstream sockets("/proc/net/sockstat");
    for (std::string line; std::getline(sockets, line);) {
        const std::size_t mem = line.find(" mem ");
        if (line.starts_with("TCP:") && mem != std::string::npos) {
            return std::stod(line.substr(mem + 5)) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
        }
    }
    return 0;
}

/// Strangers, 32 from each address, who each ask for something and never read the answer, in a process of their own
/// so that their ends of the connections take none of the server's files. Made before any thread.
class UnreadingStrangers {
public:
    explicit UnreadingStrangers(int count) {
        int toStrangers[2];
        int fromStrangers[2];
        if (pipe(toStrangers) != 0 || pipe(fromStrangers) != 0) throw std::runtime_error("no pipe");
        id_ = fork();
        if (id_ == 0) {
            close(toStrangers[1]);
            close(fromStrangers[0]);
            _exit(Ask(count, toStrangers[0], fromStrangers[1]));
        }
        close(toStrangers[0]);
        close(fromStrangers[1]);
        toStrangers_ = toStrangers[1];
        fromStrangers_ = fromStrangers[0];
    }
    UnreadingStrangers(const UnreadingStrangers&) = delete;
    UnreadingStrangers& operator=(const UnreadingStrangers&) = delete;
    ~UnreadingStrangers() {
        close(toStrangers_);
        close(fromStrangers_);
        waitpid(id_, nullptr, 0);
    }

    /// Sends the request on each connection; true once every answer has begun to come.
    bool ask(int port, const std::string& request) const {
        const std::string message = fmt::format("{} {}\n{}", port, request.size(), request);
        char begun = 0;
        return write(toStrangers_, message.data(), message.size()) == static_cast<ssize_t>(message.size()) &&
               read(fromStrangers_, &begun, 1) == 1 && begun == 'y';
    }

private:
    // In the strangers' process: holds the connections until the pipe closes.
    static int Ask(int count, int from, int to) {
        FILE* orders = fdopen(from, "r");
        int port = 0;
        std::size_t size = 0;
        if (fscanf(orders, "%d %zu\n", &port, &size) != 2) return 1;
        std::string request(size, '\0');
        if (fread(request.data(), 1, size, orders) != size) return 1;
        std::vector<int> connections;
        for (int i = 0; i < count; ++i) {
            connections.push_back(ConnectAsStranger(i, port, true));
            send(connections.back(), request.data(), request.size(), MSG_NOSIGNAL);
        }
        bool begun = true;
        for (const int connection : connections) {
            pollfd ready{.fd = connection, .events = POLLIN};
            char head[12];
            begun = begun && poll(&ready, 1, 30'000) == 1 && recv(connection, head, sizeof head, MSG_PEEK) > 0;
        }
        const char answer = begun ? 'y' : 'n';
        if (write(to, &answer, 1) != 1) return 1;
        char ignored = 0;
        while (read(from, &ignored, 1) > 0) {
        }
        return 0;
    }

    pid_t id_ = 0;
    int toStrangers_ = -1;
    int fromStrangers_ = -1;
};

/// What the server holds while that many strangers have each asked for a 2 MB picture and read none of it.
void UnreadAnswers(benchmark::State& state) {
    const UnreadingStrangers strangers(static_cast<int>(state.range()));
    const std::string picture(HttpServer::kMaxBodyBytes, 'p');
    const std::string bucket = ReadBucketNames(Settings::shipped()).at("imgPark");
    const LoopbackCloud cloud(
        [&](CloudStore& store) { store.putObject("imgPark", "picture", picture, CloudStore::kOperator); });
    const double before = MemoryMb("VmRSS");
    const double kernelBefore = KernelTcpMb();
    for (auto _ : state) {
        if (!strangers.ask(cloud.port(), cloud.requestText(GetObject{bucket, "picture"}))) {
            state.SkipWithError("an answer did not begin");
        }
    }
    state.counters["MB_before"] = before;
    state.counters["MB_held"] = MemoryMb("VmRSS");
    state.counters["kernel_TCP_MB"] = KernelTcpMb() - kernelBefore;
}
BENCHMARK(UnreadAnswers)->Arg(512)->Arg(16'384)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
