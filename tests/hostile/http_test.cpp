#include <atomic>
#include <cstdio>
#include <thread>

#include <fmt/format.h>

#include "hostile/hostile_server.h"
#include "online/online_fixture.h"
#include "platform/cloud/cloud_store.h"
#include "platform/cloud/sqlite.h"
#include "platform/http/http_server.h"
#include "platform/http/multipart.h"
#include "platform/storage/data_files.h"
#include "server/address_limit.h"
#include "server/cloud_api.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// An honest game that had to wait for the server to give up on a stranger's connection would wait at least the 5 s that
// it gives an idle one; one that was not held up is answered well within this, however busy the machine.
constexpr auto kPrompt = 2500ms;

/// Attackers' addresses, from 127.0.0.2 on, each holding no more connections than the server takes from one.
std::string Attacker(int connection) {
    return fmt::format("127.0.0.{}", 2 + connection / HttpServer::kMaxConnectionsPerAddress);
}

std::vector<RawConnection> Connect(int count, int port, int firstAddress = 0) {
    std::vector<RawConnection> connections;
    for (int i = 0; i < count; ++i) connections.emplace_back(Attacker(firstAddress * 100 + i), port);
    return connections;
}

std::vector<RawConnection> ConnectFrom(const std::string& address, int count, int port) {
    std::vector<RawConnection> connections;
    for (int i = 0; i < count; ++i) connections.emplace_back(address, port);
    return connections;
}

using Deadline = std::chrono::steady_clock::time_point;

/// How many the server has closed by the deadline.
int CountClosed(const std::vector<RawConnection>& connections, Deadline deadline) {
    int closed = 0;
    for (const RawConnection& connection : connections) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        closed += connection.closesWithin(std::max(left, 0ms));
    }
    return closed;
}

Deadline In(std::chrono::milliseconds wait) {
    return std::chrono::steady_clock::now() + wait;
}

TEST(HttpFront, SlowAndIdleConnectionsNeitherStopNorSlowAnHonestGame) {
    HostileServer server;
    const auto opened = std::chrono::steady_clock::now();
    const std::vector<RawConnection> drips = Connect(150, server.port());
    const std::vector<RawConnection> idle = Connect(500, server.port(), 2);
    std::atomic<bool> dripping = true;
    std::jthread dripper([&] {
        const std::string request = "GET /velmora-park-layouts/k HTTP/1.1\r\nX-Slow: " + std::string(100, 'a');
        for (std::size_t sent = 0; dripping && sent < request.size(); ++sent) {
            for (const RawConnection& drip : drips) drip.send(request.substr(sent, 1));
            std::this_thread::sleep_for(1s);
        }
    });

    for (int round = 0; round < 3; ++round) {
        HonestPlayer player(server);
        EXPECT_LT(player.startPlaying(), kPrompt) << "round " << round;
    }
    // An idle connection is closed soon; one that is slow to send its request, at the request's deadline.
    EXPECT_EQ(CountClosed(idle, opened + 6500ms), 500);
    EXPECT_EQ(CountClosed(drips, In(500ms)), 0);
    EXPECT_EQ(CountClosed(drips, opened + 11'500ms), 150);
    dripping = false;
}

TEST(HttpFront, ClosesAtOnceTheConnectionsBeyondWhatOneAddressMayHold) {
    HostileServer server;
    const std::vector<RawConnection> held =
        ConnectFrom("127.0.0.2", HttpServer::kMaxConnectionsPerAddress, server.port());
    const std::vector<RawConnection> beyond = ConnectFrom("127.0.0.2", 10, server.port());
    EXPECT_EQ(CountClosed(beyond, In(500ms)), 10);
    EXPECT_EQ(CountClosed(held, In(100ms)), 0);
    HonestPlayer player(server);
    EXPECT_LT(player.startPlaying(), kPrompt);
}

/// The nth of many strangers' addresses, from 127.2.0.2 on, apart from those of `Attacker`.
std::string Stranger(int number) {
    return fmt::format("127.2.{}.{}", number / 250, 2 + number % 250);
}

/// Reads whatever has come. False once the server has closed it.
bool DrainOpen(const RawConnection& connection) {
    char chunk[4096];
    while (true) {
        const ssize_t count = recv(connection.socket(), chunk, sizeof chunk, MSG_DONTWAIT);
        if (count > 0) continue;
        return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

/// Strangers' connections, as many from each of their addresses as they can, that each send something every round and
/// dial again whenever the server closes one. They hold the server's connections for as long as this lives.
class Crowd {
public:
    /// A small request on a connection that is kept open: it waits idle for the next round.
    static constexpr std::string_view kKeepAlive = "GET /velmora-park-layouts/nothing HTTP/1.1\r\nHost: h\r\n\r\n";
    /// One byte of a request that never ends.
    static constexpr std::string_view kDrip = "G";

    Crowd(int port, std::vector<std::string> addresses, int eachAddress, std::string_view each,
          std::chrono::milliseconds round)
        : port_(port), addresses_(std::move(addresses)), eachAddress_(eachAddress), each_(each) {
        connections_.resize(addresses_.size() * static_cast<std::size_t>(eachAddress_));
        sendAll();
        thread_ = std::jthread([this, round](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                for (auto until = In(round); !stop.stop_requested() && std::chrono::steady_clock::now() < until;) {
                    std::this_thread::sleep_for(20ms);
                }
                sendAll();
            }
        });
    }

    /// How often the server closed one of them.
    int closed() const { return closed_; }

private:
    void sendAll() {
        for (std::size_t i = 0; i < connections_.size(); ++i) {
            std::unique_ptr<RawConnection>& connection = connections_[i];
            if (connection && !DrainOpen(*connection)) {
                connection.reset();
                ++closed_;
            }
            try {
                if (!connection) connection = std::make_unique<RawConnection>(addressOf(i), port_);
                connection->send(each_);
            } catch (const std::runtime_error&) {
                connection.reset();
            }
        }
    }

    const std::string& addressOf(std::size_t connection) const {
        return addresses_[connection / static_cast<std::size_t>(eachAddress_)];
    }

    int port_;
    std::vector<std::string> addresses_;
    int eachAddress_;
    std::string each_;
    std::vector<std::unique_ptr<RawConnection>> connections_;
    std::atomic<int> closed_ = 0;
    std::jthread thread_;
};

std::vector<std::string> Strangers(int first, int count) {
    std::vector<std::string> addresses;
    for (int i = first; i < first + count; ++i) addresses.push_back(Stranger(i));
    return addresses;
}

/// How many connections the process has open.
int SocketsOf(const ServerProcess& process) {
    int sockets = 0;
    for (const auto& file : fs::directory_iterator(fmt::format("/proc/{}/fd", process.id()))) {
        std::error_code unreadable;
        sockets += fs::read_symlink(file.path(), unreadable).string().starts_with("socket:");
    }
    return sockets;
}

TEST(HttpFront, StrangersWhoFillTheServerFromManyAddressesMakeWayForHonestGames) {
    // The fewest files that the server starts with: its fewest connections, and 64 for its own. The crowd below holds
    // two and a half times as many sockets, within what a test may open.
    constexpr int kConnections = HttpServer::kFewestConnections;
    HostileServer server(HostileServer::FileLimit{kConnections + 64});
    constexpr int kEach = HttpServer::kMaxConnectionsPerAddress;
    // Two addresses each try 128, ten hold what one may, and two more drip bytes of requests.
    const std::unique_ptr<Crowd> crowds[] = {
        std::make_unique<Crowd>(server.port(), Strangers(0, 2), 128, Crowd::kKeepAlive, 4s),
        std::make_unique<Crowd>(server.port(), Strangers(2, 10), kEach, Crowd::kKeepAlive, 4s),
        std::make_unique<Crowd>(server.port(), Strangers(12, 2), kEach, Crowd::kDrip, 1s),
    };
    std::this_thread::sleep_for(500ms);
    EXPECT_GT(SocketsOf(server.process()), kConnections - kConnections / 32)
        << "the strangers hold the server's connections";

    // New players one after another, as many as one address may make at once beside the two games below.
    std::chrono::milliseconds slowest{0};
    for (int login = 0; login < CloudApi::kNewIdentityBurst - 2; ++login) {
        HonestPlayer player(server);
        slowest = std::max(slowest, player.startPlaying());
        std::this_thread::sleep_for(200ms);
    }
    std::printf("%d new players logged in beside the crowd, each answered within %lld ms\n",
                CloudApi::kNewIdentityBurst - 2, static_cast<long long>(slowest.count()));
    EXPECT_LT(slowest, kPrompt);

    // A game started meanwhile logs in, publishes, and is visited.
    Playtest ann({.launch = {.server = server.url()}, .seed = 10});
    ASSERT_TRUE(ann.until([&] { return !StateOf(ann).UserID.empty(); }, 15)) << ann.dialog();
    EXPECT_EQ(ann.dialog(), "");
    EditAndPublish(ann);
    Playtest ben({.launch = {.server = server.url()}, .seed = 20});
    RideToTheNewestPark(ben);
    EXPECT_EQ(ben.dialog(), "");
    // The crowd redials what was closed for the games, more slowly on a slow build: most is held again by now.
    EXPECT_GT(SocketsOf(server.process()), kConnections * 3 / 4) << "the strangers still hold the rest";
    for (const auto& crowd : crowds) EXPECT_GT(crowd->closed(), 0) << "each crowd made way";
}

TEST(HttpFront, AServerThatMayOpenTooFewFilesForItsConnectionsSaysHowToRaiseTheLimitAndStops) {
    const TempDir folder;
    ChildProcess server({"sh", "-c", "exec prlimit --nofile=200:200 -- \"$@\" 2>&1", "sh",
                         ProgramBesideThisOne("velmora-server"), "--data-dir", folder.path() / "server", "--port",
                         "0"});
    const std::string said = server.readLine();
    EXPECT_EQ(server.wait(), 1) << said;
    EXPECT_NE(said.find("its limit of open files is 200, and it needs at least 320"), std::string::npos) << said;
    EXPECT_NE(said.find("ulimit -Hn 320"), std::string::npos) << said;
}

/// Sends header lines until the server answers or closes, or `most` bytes are sent, reading as it goes.
std::string SendHeadersEndlessly(const RawConnection& connection, std::size_t most) {
    const std::string line = "X-Filler: " + std::string(1000, 'h') + "\r\n";
    std::string answer = "GET / HTTP/1.1\r\n";
    connection.send(answer);
    answer.clear();
    char chunk[4096];
    for (std::size_t sent = 0; sent < most && answer.find("\r\n\r\n") == std::string::npos;) {
        pollfd ready{.fd = connection.socket(), .events = POLLIN | POLLOUT};
        if (poll(&ready, 1, 2000) != 1) break;
        if ((ready.revents & POLLIN) != 0) {
            const ssize_t count = recv(connection.socket(), chunk, sizeof chunk, 0);
            if (count <= 0) break;
            answer.append(chunk, static_cast<std::size_t>(count));
        } else if ((ready.revents & POLLOUT) != 0) {
            if (!connection.send(line)) break;
            sent += line.size();
        } else {
            break;
        }
    }
    return answer;
}

TEST(HttpFront, RefusesHugeHeadersBeforeKeepingThemAndStaysSmall) {
    HostileServer server;
    HonestPlayer player(server);
    player.startPlaying();
    const double before = server.residentMb();

    const std::string scanTarget = "DynamoDB_20120810.Scan";
    const struct {
        const char* what;
        std::string request;
    } refused[] = {
        {"a long line",
         PlainRequest("POST", "/", {{"X-Amz-Target", scanTarget}, {"X-Long", std::string(20'000, 'x')}})},
        {"a long target", PlainRequest("GET", "/velmora-park-layouts/" + std::string(20'000, 'k'), {})},
        {"many short lines",
         [&] {
             std::map<std::string, std::string> headers{{"X-Amz-Target", scanTarget}};
             for (int i = 0; i < 100; ++i) headers.emplace(fmt::format("X-Line-{}", i), "v");
             return PlainRequest("POST", "/", headers, "{}");
         }()},
    };
    for (const auto& c : refused) EXPECT_EQ(StatusOf(Exchange("127.0.0.2", server.port(), c.request)), 431) << c.what;

    // Several at once, each trying to send 100 MB of headers.
    std::vector<std::string> answers(6);
    {
        std::vector<std::jthread> attackers;
        for (std::size_t i = 0; i < answers.size(); ++i) {
            attackers.emplace_back([&, i] {
                answers[i] = SendHeadersEndlessly(RawConnection(Attacker(static_cast<int>(i) * 100), server.port()),
                                                  100UL * 1024 * 1024);
            });
        }
        EXPECT_LT(player.startPlaying(), kPrompt);
    }
    for (const std::string& answer : answers) EXPECT_EQ(StatusOf(answer), 431) << answer.substr(0, 40);
    EXPECT_LT(server.residentMb() - before, 20) << "from " << before << " MB";
    EXPECT_LT(player.startPlaying(), kPrompt);
}

TEST(HttpFront, HoldsFewLargeBodiesFromOneAddressWhileOthersStillSend) {
    HostileServer server;
    constexpr std::size_t kHeld = HttpServer::kMaxBodyBytesPerAddress / HttpServer::kMaxBodyBytes;
    const std::string start = fmt::format(
        "PUT /velmora-park-layouts/pj_x.json HTTP/1.1\r\nHost: h\r\n"
        "Content-Length: {}\r\n\r\nx",
        HttpServer::kMaxBodyBytes);
    // Each begins the largest body there is, and then sends no more of it.
    const std::vector<RawConnection> bodies = ConnectFrom("127.0.0.2", kHeld + 4, server.port());
    for (const RawConnection& body : bodies) body.send(start);
    int busy = 0;
    for (const RawConnection& body : bodies) busy += StatusOf(body.receive(300ms)) == 503;
    EXPECT_EQ(busy, 4);

    const RawConnection elsewhere("127.0.0.3", server.port());
    elsewhere.send(start);
    EXPECT_EQ(elsewhere.receive(300ms), "");
    HonestPlayer player(server);
    EXPECT_LT(player.startPlaying(), kPrompt);
}

TEST(HttpFront, ABodyOverTheLimitIsTooLargeWhetherItsLengthIsDeclaredOrItComesInChunks) {
    HostileServer server;
    const auto upload = [&](std::size_t bytes, bool chunked) {
        const std::string body(bytes, 'x');
        const std::string head = "PUT /velmora-park-layouts/pj_x.json HTTP/1.1\r\nHost: h\r\nConnection: close\r\n";
        return StatusOf(Exchange(
            "127.0.0.2", server.port(),
            chunked ? fmt::format("{}Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n", head, bytes, body)
                    : fmt::format("{}Content-Length: {}\r\n\r\n{}", head, bytes, body)));
    };
    for (const bool chunked : {false, true}) {
        // Whole, it is read and then refused for its missing signature.
        EXPECT_EQ(upload(HttpServer::kMaxBodyBytes, chunked), 403) << chunked;
        EXPECT_EQ(upload(HttpServer::kMaxBodyBytes + 1, chunked), 413) << chunked;
    }
}

TEST(HttpFront, StalledBodiesFromManyAddressesMakeWayForAnHonestUpload) {
    HostileServer server;
    constexpr std::size_t kEach = HttpServer::kMaxBodyBytesPerAddress / HttpServer::kMaxBodyBytes;
    constexpr int kAddresses = HttpServer::kMaxBodyBytesInFlight / HttpServer::kMaxBodyBytesPerAddress + 4;
    const std::string start =
        fmt::format("PUT /velmora-park-layouts/pj_x.json HTTP/1.1\r\nHost: h\r\nContent-Length: {}\r\n\r\nx",
                    HttpServer::kMaxBodyBytes);
    // Each begins the largest body there is, and then sends no more of it: more than the server holds in all.
    std::vector<RawConnection> bodies;
    for (int address = 0; address < kAddresses; ++address) {
        for (std::size_t i = 0; i < kEach; ++i) bodies.emplace_back(Stranger(address), server.port());
    }
    for (const RawConnection& body : bodies) body.send(start);
    std::this_thread::sleep_for(300ms);

    HonestPlayer player(server);
    const std::string upload(1024UL * 1024, 'u');
    EXPECT_EQ(Ask(player.cloud(), PostObject{kLayouts, "honest-upload", upload}).error, "");
    EXPECT_EQ(Ask(player.cloud(), GetObject{kLayouts, "honest-upload"}).bytes, upload);
    EXPECT_LT(player.startPlaying(), kPrompt);
    int madeWay = 0;
    for (const RawConnection& body : bodies) madeWay += body.closesWithin(0ms);
    EXPECT_GT(madeWay, 0);
}

TEST(HttpFront, ReadsAFormOfPartsAndRefusesAMalformedOne) {
    const HttpFields form = {{"content-type", "multipart/form-data; boundary=\"b-1\""}};
    const struct {
        const char* what;
        std::string body;
        std::optional<HttpFields> fields;
    } cases[] = {
        {"two fields after a preamble",
         "ignored\r\n--b-1\r\nContent-Disposition: form-data; name=\"Key\"\r\n\r\nk\r\n"
         "--b-1\r\ncontent-disposition: form-data; name=file; filename=\"x\"\r\n\r\n\r\n--b-\r\n--b-1--\r\n",
         HttpFields{{"key", "k"}, {"file", "\r\n--b-"}}},
        {"a field named twice",
         "--b-1\r\nContent-Disposition: form-data; name=a\r\n\r\n1\r\n"
         "--b-1\r\nContent-Disposition: form-data; name=A\r\n\r\n2\r\n--b-1--",
         std::nullopt},
        {"a part without a name", "--b-1\r\nContent-Type: text/plain\r\n\r\n1\r\n--b-1--", std::nullopt},
        {"no closing delimiter", "--b-1\r\nContent-Disposition: form-data; name=a\r\n\r\n1", std::nullopt},
        {"no delimiter at all", "name=a", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseMultipartForm(form, c.body), c.fields) << c.what;
    EXPECT_EQ(ParseMultipartForm({{"content-type", "multipart/form-data"}}, "--\r\n--"), std::nullopt);
}

std::string AskForIdentity(const std::string& from, int port) {
    return Exchange(from, port,
                    PlainRequest("POST", "/",
                                 {{"X-Amz-Target", "AWSCognitoIdentityService.GetId"},
                                  {"Content-Type", "application/x-amz-json-1.1"}},
                                 R"({"IdentityPoolId":"us-east-2:0"})"));
}

TEST(Growth, NewIdentitiesFromOneAddressAreSlowedAndOthersStillGetTheirs) {
    HostileServer server;
    int given = 0;
    int refused = 0;
    for (int i = 0; i < CloudApi::kNewIdentityBurst + 30; ++i) {
        const std::string answer = AskForIdentity("127.0.0.2", server.port());
        given += StatusOf(answer) == 200 && answer.find("IdentityId") != std::string::npos;
        refused += StatusOf(answer) == 400 && answer.find("TooManyRequestsException") != std::string::npos;
    }
    EXPECT_EQ(given, CloudApi::kNewIdentityBurst);
    EXPECT_EQ(refused, 30);
    EXPECT_EQ(StatusOf(AskForIdentity("127.0.0.3", server.port())), 200);
    HonestPlayer player(server);
    EXPECT_LT(player.startPlaying(), kPrompt);
}

TEST(Growth, AFloodOfAddressesThatEachAskOnceLeavesNewPlayersTheirIdentities) {
    HostileServer server;
    // More addresses than the server remembers, each asking once, from a few threads at once.
    constexpr int kAddresses = static_cast<int>(AddressLimit::kMaxAddresses) + 1000;
    constexpr int kThreads = 4;
    std::atomic<int> given = 0;
    {
        std::vector<std::jthread> flood;
        for (int thread = 0; thread < kThreads; ++thread) {
            flood.emplace_back([&, thread] {
                for (int i = thread; i < kAddresses; i += kThreads) {
                    const int number = 1 + i;
                    const std::string from =
                        fmt::format("127.{}.{}.{}", 3 + number / 65'536, number / 256 % 256, number % 256);
                    given += StatusOf(AskForIdentity(from, server.port())) == 200;
                }
            });
        }
    }
    // A busy machine may let a few go unanswered in time; the table overflows all the same.
    EXPECT_GT(given, static_cast<int>(AddressLimit::kMaxAddresses));
    EXPECT_EQ(StatusOf(AskForIdentity("127.0.0.2", server.port())), 200);
    HonestPlayer player(server);
    EXPECT_LT(player.startPlaying(), kPrompt);
}

TEST(Growth, APlayerStoresNoMoreThanItsQuotaAndOthersStillStore) {
    HostileServer server;
    HonestPlayer hoarder(server);
    HonestPlayer other(server);
    // Five uploads fill all but a little of the quota, too little for a sixth or for a row.
    const std::string upload((CloudApi::kStoredBytesPerPlayer - 500) / 5, 'u');
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Ask(hoarder.cloud(), PostObject{kLayouts, fmt::format("hoard-{}", i), upload}).error, "");
    }
    EXPECT_NE(Ask(hoarder.cloud(), PostObject{kLayouts, "hoard-5", upload}).error, "");
    const std::string refusal = Ask(hoarder.cloud(), hoarder.ownRow(std::string(1000, 't'))).error;
    EXPECT_TRUE(refusal.find("ItemCollectionSizeLimitExceeded") != std::string::npos) << refusal;

    EXPECT_TRUE(Ask(other.cloud(), GetObject{kLayouts, "hoard-5"}).failed()) << "a refused upload is not kept";
    EXPECT_EQ(Ask(other.cloud(), PostObject{kLayouts, "others", upload}).error, "");
    EXPECT_LT(other.startPlaying(), kPrompt);
}

TEST(Growth, RowsThatExpireTogetherAreRemovedWithoutHoldingUpWrites) {
    const TempDir folder;
    const auto expiry = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()) + 4s;
    // Stored in one go, as the game would in many, for the test to be quick: 400 parks with 100 visits each.
    CloudStore::open(folder.path(), DataPath("provision"), kBuckets);
    SqlDatabase(folder.path() / "cloud.sqlite")
        .select(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 39999), "
            "visit(owner, date) AS (SELECT 'owner-' || (i / 100), i FROM n) "
            "INSERT INTO items SELECT CAST('TavroVisit' AS BLOB), CAST(owner AS BLOB), date, ?, "
            "CAST('{\"OwnerName\":{\"S\":\"' || owner || '\"},\"VisitDate\":{\"N\":\"' || date || '\"}}' AS BLOB), "
            "CAST('someone' AS BLOB) FROM visit",
            std::int64_t{std::chrono::system_clock::to_time_t(expiry)})
        .step();
    ASSERT_LT(std::chrono::system_clock::now(), expiry) << "the rows were stored too slowly to see them go";
    HostileServer server(folder.path());
    HonestPlayer player(server);
    SqlDatabase file(folder.path() / "cloud.sqlite");
    const auto rowsLeft = [&] {
        auto count = file.select("SELECT count(*) FROM items WHERE owner = CAST('someone' AS BLOB)");
        return count.step() ? count.number(0) : -1;
    };

    // Write on from before they expire until they are gone. A write that begins after some are gone and ends before
    // all are got through between two steps of their removal: one that held the store throughout would let none, and
    // one that let no write in between its steps would hold them all until the end.
    constexpr std::int64_t kStored = 40'000;
    int writesBetweenSteps = 0;
    const auto end = expiry + 10s;
    for (int round = 0; std::chrono::system_clock::now() < end; ++round) {
        const std::int64_t before = rowsLeft();
        if (before == 0) break;
        EXPECT_EQ(Ask(player.cloud(), player.ownRow(std::to_string(round))).error, "");
        writesBetweenSteps += before < kStored && rowsLeft() > 0;
    }
    std::printf("%d writes began and ended while 40,000 expired rows were being removed\n", writesBetweenSteps);
    EXPECT_EQ(rowsLeft(), 0);
    EXPECT_GE(writesBetweenSteps, 5);
}

TEST(Growth, TheStoreIsReadableByItsOwnerOnly) {
    HostileServer server;
    HonestPlayer player(server);
    player.startPlaying();
    for (const char* name : {"cloud.sqlite", "cloud.sqlite-wal", "cloud.sqlite-shm", "operator-credentials"}) {
        EXPECT_EQ(fs::status(server.dataDir() / name).permissions(), fs::perms{0600}) << name;
    }
}

TEST(Growth, AStoreThatOthersCouldReadIsKeptToItsOwner) {
    const TempDir folder;
    CloudStore::open(folder.path(), DataPath("provision"), kBuckets);
    fs::permissions(folder.path() / "cloud.sqlite", fs::perms{0644});
    CloudStore::open(folder.path(), DataPath("provision"), kBuckets);
    EXPECT_EQ(fs::status(folder.path() / "cloud.sqlite").permissions(), fs::perms{0600});
}

}  // namespace
}  // namespace velmora
