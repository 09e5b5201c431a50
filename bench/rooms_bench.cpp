#include <algorithm>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "platform/rooms/network_transport.h"
#include "platform/rooms/room_server.h"

namespace velmora::rooms {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kPlayersInRoom = 5;
constexpr int kBots = 5;
constexpr int kRounds = 50;
constexpr auto kRound = 100ms;
constexpr auto kPatience = 20s;

/// Five players in a battle room. The x of each pose is the round that it was sent in.
class Party {
public:
    Party(NetworkTransport& transport, const std::string& name) {
        for (int seat = 0; seat < kPlayersInRoom; ++seat) {
            Connection& line = *lines_.emplace_back(transport.connect());
            Say(line, Hello{.gameVersion = "bench"});
            Say(line, seat == 0 ? Request(CreateRoom{name, kPlayersInRoom}) : JoinRoom{name});
            for (const int viewId : ViewsOf(seat)) Say(line, CreateObject{viewId, "rider"});
            AwaitRoom(line);
        }
    }

    /// Everybody sends; the delays are taken as the poses come back, for at most `kRound`.
    void play(int round) {
        round_ = round;
        awaited_ = kPlayersInRoom * (kPlayersInRoom - 1);
        sentAt_ = Clock::now();
        for (int seat = 0; seat < kPlayersInRoom; ++seat) {
            Poses poses;
            for (const int viewId : ViewsOf(seat)) poses.poses.push_back({viewId, {{static_cast<float>(round), 0, 0}}});
            lines_[seat]->send(EncodeRequest(poses), Delivery::Unreliable);
            lines_[seat]->update(0);
        }
    }

    /// True when the round is over. A pose that never came counts as late by a whole round.
    bool listen(std::vector<double>& delays) {
        const auto delay = [this] { return std::chrono::duration<double, std::milli>(Clock::now() - sentAt_).count(); };
        for (const auto& line : lines_) {
            line->update(0);
            while (const std::optional<Packet> packet = line->receive()) {
                if (!isAwaited(DecodeEvent(*packet).value())) continue;
                delays.push_back(delay());
                --awaited_;
            }
        }
        for (; awaited_ > 0 && Clock::now() - sentAt_ > kRound; --awaited_) delays.push_back(delay());
        return awaited_ <= 0;
    }

private:
    static void Say(Connection& line, const Request& request) { line.send(EncodeRequest(request), Delivery::Reliable); }

    static std::vector<int> ViewsOf(int seat) {
        std::vector<int> views{(seat + 1) * kViewsPerPlayer + 1};
        for (int bot = 1; seat == 0 && bot <= kBots; ++bot) views.push_back(bot);
        return views;
    }

    static void AwaitRoom(Connection& line) {
        for (const auto end = Clock::now() + kPatience; Clock::now() < end && !line.isLost();) {
            line.update(0);
            const std::optional<Packet> packet = line.receive();
            if (packet && std::holds_alternative<RoomJoined>(DecodeEvent(*packet).value())) return;
        }
        throw std::runtime_error("a player did not get into its room");
    }

    bool isAwaited(const Event& event) const {
        const auto* poses = std::get_if<Poses>(&event);
        return poses && poses->poses.front().pose.position.x == static_cast<float>(round_);
    }

    std::vector<std::unique_ptr<Connection>> lines_;
    Clock::time_point sentAt_;
    int round_ = -1;
    int awaited_ = 0;
};

/// Gives each party its turn at an even pace, ten times a second.
std::vector<double> Drive(std::span<Party> parties) {
    std::vector<double> delays;
    std::vector<Party*> listening;
    const Clock::time_point start = Clock::now();
    const std::ptrdiff_t count = std::ssize(parties);
    for (std::ptrdiff_t turn = 0; turn < kRounds * count || !listening.empty();) {
        if (turn < kRounds * count && Clock::now() >= start + Clock::duration(kRound) * turn / count) {
            Party& party = parties[turn % count];
            party.play(static_cast<int>(turn++ / count));
            listening.push_back(&party);
        }
        std::erase_if(listening, [&](Party* party) { return party->listen(delays); });
    }
    return delays;
}

// Each player has a socket of its own.
void AllowManyFiles() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// From a player's sending of a pose to another's reading it, over loopback, with every room in a full battle.
void RoomRelay(benchmark::State& state) {
    constexpr std::size_t kDrivers = 2;
    AllowManyFiles();
    // Every player comes from this one machine.
    const RoomServer server("127.0.0.1", 0, RoomServer::PerAddress::Unbounded);
    NetworkTransport transport("127.0.0.1", server.port());
    std::vector<Party> parties;
    std::vector<double> delays;
    for (int room = 0; room < state.range(0) / kPlayersInRoom; ++room) {
        parties.emplace_back(transport, "room" + std::to_string(room));
        // Those who came early must not fall silent.
        for (std::size_t i = room % 20; i < parties.size(); i += 20) parties[i].listen(delays);
    }

    for (auto _ : state) {
        const std::size_t share = parties.size() / kDrivers;
        std::vector<double> theirs;
        std::thread second([&] { theirs = Drive(std::span(parties).subspan(share)); });
        delays = Drive(std::span(parties).first(share));
        second.join();
        delays.insert(delays.end(), theirs.begin(), theirs.end());
    }
    std::ranges::sort(delays);
    state.counters["median_ms"] = delays[delays.size() / 2];
    state.counters["p99_ms"] = delays[delays.size() * 99 / 100];
    state.counters["poses"] = static_cast<double>(delays.size());
}
BENCHMARK(RoomRelay)->Arg(2000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora::rooms
