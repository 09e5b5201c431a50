#include <atomic>
#include <thread>

#include <fmt/format.h>
#include <sys/resource.h>

#include "hostile/hostile_server.h"
#include "online/online_fixture.h"
#include "platform/cloud/signature.h"
#include "platform/http/http_server.h"
#include "platform/text/texts.h"
#include "server/operator_credentials.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

/// Lets this process open as many files as it may, for the strangers' connections and the games beside them.
void TakeEveryFileAllowed() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

/// The request as it travels, signed with the operator's keys as the provider's command line signs it.
std::string OperatorsRequest(HostileServer& server, const std::string& method, const std::string& key,
                             const std::string& body = {}) {
    const std::string host = fmt::format("127.0.0.1:{}", server.port());
    HttpRequest request{method, EscapePath(fmt::format("/{}/{}", kLayouts, key)), {{"host", host}}, body, {}};
    SignRequest(request, LoadOperatorCredentials(server.dataDir()),
                {FormatUtc(WallClock(), kSignatureTime), "us-east-2", "s3"});
    std::string text = fmt::format("{} {} HTTP/1.1\r\nConnection: close\r\nContent-Length: {}\r\n", method,
                                   request.target, body.size());
    for (const auto& [name, value] : request.headers) text += name + ": " + value + "\r\n";
    return text + "\r\n" + body;
}

/// The body of a whole answer that came with a length, or of as much of it as came.
std::string_view BodyOf(std::string_view answer) {
    const std::size_t start = answer.find("\r\n\r\n");
    return start == std::string_view::npos ? std::string_view() : answer.substr(start + 4);
}

/// Connections from many addresses, one each, that ask for something small every round and dial again whenever the
/// server closes theirs: more than the server takes, so that every place is held and newcomers keep knocking.
class FreshAddresses {
public:
    FreshAddresses(int port, int count) : port_(port), connections_(static_cast<std::size_t>(count)) {
        thread_ = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                round();
                std::this_thread::sleep_for(500ms);
            }
        });
    }

    /// How many of theirs stayed open from the round before the last to the last.
    int held() const { return held_; }
    /// How often the server closed one of them.
    int refused() const { return refused_; }

private:
    void round() {
        int held = 0;
        for (std::size_t i = 0; i < connections_.size(); ++i) {
            std::unique_ptr<RawConnection>& connection = connections_[i];
            if (connection && !StaysOpen(*connection)) {
                connection.reset();
                ++refused_;
            }
            held += connection != nullptr;
            try {
                if (!connection) {
                    connection =
                        std::make_unique<RawConnection>(fmt::format("127.5.{}.{}", i / 250, 2 + i % 250), port_);
                }
                connection->send("GET /velmora-park-layouts/nothing HTTP/1.1\r\nHost: h\r\n\r\n");
            } catch (const std::runtime_error&) {
                connection.reset();
            }
        }
        held_ = held;
    }

    /// Reads whatever has come. False once the server has closed it.
    static bool StaysOpen(const RawConnection& connection) {
        char chunk[4096];
        while (true) {
            const ssize_t count = recv(connection.socket(), chunk, sizeof chunk, MSG_DONTWAIT);
            if (count > 0) continue;
            return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }

    int port_;
    std::vector<std::unique_ptr<RawConnection>> connections_;
    std::atomic<int> held_ = 0;
    std::atomic<int> refused_ = 0;
    std::jthread thread_;
};

/// Sends the request a piece of `piece` bytes each `pause`, and gives the whole answer.
std::string SendAtAPace(const RawConnection& connection, std::string_view request, std::size_t piece,
                        std::chrono::milliseconds pause) {
    for (std::size_t sent = 0; sent < request.size(); sent += piece) {
        if (!connection.send(request.substr(sent, piece))) return {};
        std::this_thread::sleep_for(pause);
    }
    return connection.receive(15s);
}

/// Reads the answer `piece` bytes at a time, one each `pause`, until the server closes or `bytes` have come.
std::string TakeAtAPace(const RawConnection& connection, std::size_t bytes, std::size_t piece,
                        std::chrono::milliseconds pause) {
    std::string answer;
    std::string chunk(piece, '\0');
    while (answer.size() < bytes) {
        pollfd ready{.fd = connection.socket(), .events = POLLIN};
        if (poll(&ready, 1, 15'000) != 1) break;
        const ssize_t count = recv(connection.socket(), chunk.data(), chunk.size(), 0);
        if (count <= 0) break;
        answer.append(chunk, 0, static_cast<std::size_t>(count));
        std::this_thread::sleep_for(pause);
    }
    return answer;
}

// Each piece of a 1 MB upload or a 2 MB answer goes at about 512 kB/s, five times the pace that a body of 1 MB must
// keep and sixteen times what an answer must, so that a busy machine that sleeps longer than asked still keeps it.
constexpr std::size_t kPaceBytes = 64UL * 1024;
constexpr auto kPacePause = 125ms;

/// A new game logs in and publishes its park, and another rides into it with no failure dialog.
void GamesLogInPublishAndVisit(const HostileServer& server) {
    Playtest ann({.launch = {.server = server.url()}, .seed = 10});
    ASSERT_TRUE(ann.until([&] { return !StateOf(ann).UserID.empty(); }, 15)) << ann.dialog();
    EditAndPublish(ann);
    Playtest ben({.launch = {.server = server.url()}, .seed = 20});
    RideToTheNewestPark(ben);
    EXPECT_EQ(ben.dialog(), "");
}

TEST(HttpPace, UploadsAndAnswersAtAFairPaceFinishBesideACrowdOfFreshAddressesThatFillsTheServer) {
    TakeEveryFileAllowed();
    // 256 connections in all.
    HostileServer server(HostileServer::FileLimit{320});
    const std::string picture(HttpServer::kMaxBodyBytes, 'p');
    ASSERT_EQ(StatusOf(Exchange("127.0.0.1", server.port(), OperatorsRequest(server, "PUT", "picture", picture))), 200);

    // Three uploads and a download from one household, under way when the crowd comes.
    const std::string upload(1024UL * 1024, 'u');
    std::vector<std::string> uploaded(3);
    std::string downloaded;
    {
        std::vector<RawConnection> honest;
        for (int i = 0; i < 4; ++i) honest.emplace_back("127.0.0.1", server.port());
        std::vector<std::jthread> sending;
        for (std::size_t i = 0; i < uploaded.size(); ++i) {
            sending.emplace_back([&, i] {
                const std::string request = OperatorsRequest(server, "PUT", fmt::format("upload-{}", i), upload);
                uploaded[i] = SendAtAPace(honest[i], request, kPaceBytes, kPacePause);
            });
        }
        sending.emplace_back([&] {
            honest[3].send(OperatorsRequest(server, "GET", "picture"));
            downloaded = TakeAtAPace(honest[3], picture.size() + 1000, kPaceBytes, kPacePause);
        });
        std::this_thread::sleep_for(200ms);

        const FreshAddresses crowd(server.port(), 320);
        sending.clear();
        honest.clear();
        for (std::size_t i = 0; i < uploaded.size(); ++i) EXPECT_EQ(StatusOf(uploaded[i]), 200) << i;
        EXPECT_EQ(BodyOf(downloaded), picture) << downloaded.size() << " bytes came";
        EXPECT_GT(crowd.refused(), 0) << "the crowd knocked on a full server";

        // Once the crowd holds every place, a game that starts is turned away, and says so.
        for (int round = 0; round < 300 && crowd.held() < 256; ++round) std::this_thread::sleep_for(100ms);
        ASSERT_GE(crowd.held(), 256);
        Playtest turnedAway({.launch = {.server = server.url()}, .seed = 30});
        EXPECT_TRUE(turnedAway.until([&] { return turnedAway.dialog() == tr("cloud.noServerTime"); }, 60))
            << turnedAway.dialog();
    }

    // The uploads were kept whole; with the crowd gone, games log in, publish and visit.
    HonestPlayer player(server);
    EXPECT_EQ(Ask(player.cloud(), GetObject{kLayouts, "upload-2"}).bytes, upload);
    GamesLogInPublishAndVisit(server);
}

/// Whether the answer has begun to come, without reading it.
bool AnswerBegun(const RawConnection& connection) {
    pollfd ready{.fd = connection.socket(), .events = POLLIN};
    char head[12];
    return poll(&ready, 1, 10'000) == 1 && recv(connection.socket(), head, sizeof head, MSG_PEEK) > 0;
}

TEST(HttpAnswers, AnswersThatNobodyReadsHoldAPieceEachWhileGamesPlayBeside) {
    TakeEveryFileAllowed();
    HostileServer server;
    const std::string picture(HttpServer::kMaxBodyBytes, 'p');
    ASSERT_EQ(StatusOf(Exchange("127.0.0.1", server.port(), OperatorsRequest(server, "PUT", "picture", picture))), 200);
    const double before = server.residentMb();

    // 16 addresses each ask for the picture on every connection that they may hold, and never read an answer.
    std::vector<RawConnection> unread;
    for (int address = 0; address < 16; ++address) {
        for (int i = 0; i < HttpServer::kMaxConnectionsPerAddress; ++i) {
            unread.emplace_back(fmt::format("127.6.0.{}", 2 + address), server.port(), RawConnection::AsOverANetwork{});
            unread.back().send(OperatorsRequest(server, "GET", "picture"));
        }
    }
    int begun = 0;
    for (const RawConnection& connection : unread) begun += AnswerBegun(connection);
    EXPECT_EQ(begun, static_cast<int>(unread.size()));
    const double held = server.residentMb();
    EXPECT_LT(held, 400) << "from " << before << " MB";
    EXPECT_LT(held - before, 100) << "from " << before << " MB";

    HonestPlayer player(server);
    EXPECT_EQ(Ask(player.cloud(), GetObject{kLayouts, "picture"}).bytes, picture);
    GamesLogInPublishAndVisit(server);
    EXPECT_LT(server.residentMb(), 400);
}

}  // namespace
}  // namespace velmora
