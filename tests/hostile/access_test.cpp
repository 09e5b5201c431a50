// Players who change their game, or write their own client, sign with credentials of their own. Each test mounts
// their attacks on a real server while honest games log in, publish and visit beside them.

#include <atomic>
#include <thread>

#include "battle/ui_player_bar.h"
#include "cloud/cloud_fixture.h"
#include "flow/progress_manager.h"
#include "flow/ui_skate.h"
#include "hostile/hostile_server.h"
#include "online/online_fixture.h"
#include "platform/cloud/identity.h"
#include "platform/cloud/provider.h"
#include "platform/cloud/room_pass.h"
#include "platform/cloud/sqlite.h"
#include "platform/rooms/network_transport.h"
#include "platform/rooms/room_client.h"
#include "platform/text/split.h"
#include "platform/ui/label.h"
#include "playtest/temp_dir.h"
#include "rider/skater.h"
#include "server/daily_writes.h"
#include "server/keyring.h"
#include "server/row_limits.h"
#include "state/dates.h"
#include "support/child_process.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

const std::string kRefusedRow = "AccessDeniedException (HTTP 400)";
const std::string kRefusedObject = "AccessDenied (HTTP 403)";
const std::string kMallorysId = "mallory0000000000000000000000001";
/// What a request gets when the connection closed before an answer came, as one being refused while it still sends.
const std::string kNoAnswer = "No answer";

/// A client of the player's own making, with an identity of its own, which names whatever user id it likes.
struct Stranger {
    Stranger(const ServerProcess& server, const std::string& userId) : cloud(ProviderAt(server.url()), folder.path()) {
        cloud.nameUser(userId);
    }

    std::string send(CloudRequest request) { return Ask(cloud, std::move(request)).error; }

    TempDir folder;
    NetworkCloud cloud;
};

/// A request as it travels, on a connection of its own; a form goes as the parts of a multipart body.
std::string WireTextOf(const HttpRequest& request) {
    HttpFields headers = request.headers;
    std::string body = request.body;
    if (!request.form.empty()) {
        const std::string boundary = "velmora-forged-form";
        const auto part = [&](const std::string& name, const std::string& value, const char* extra) {
            body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"" + extra + "\r\n\r\n" +
                    value + "\r\n";
        };
        for (const auto& [name, value] : request.form) {
            if (name != "file") part(name, value, "");
        }
        part("file", request.form.at("file"), "; filename=\"file\"\r\nContent-Type: application/octet-stream");
        body += "--" + boundary + "--\r\n";
        headers["content-type"] = "multipart/form-data; boundary=" + boundary;
    }
    std::string text = request.method + " " + request.target + " HTTP/1.1\r\nConnection: close\r\n";
    for (const auto& [name, value] : headers) text += name + ": " + value + "\r\n";
    return text + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// A whole answer as the game's client would have it: status, headers by lower-case name, body.
HttpResponse ResponseOf(std::string_view answer) {
    HttpResponse response{StatusOf(answer), {}, {}};
    const std::size_t end = answer.find("\r\n\r\n");
    if (end == std::string_view::npos) return response;
    for (std::size_t line = answer.find("\r\n") + 2; line < end;) {
        const std::size_t next = answer.find("\r\n", line);
        const std::string_view field = answer.substr(line, next - line);
        const std::size_t colon = field.find(':');
        std::string name(field.substr(0, colon));
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        response.headers[name] = std::string(Trim(field.substr(colon + 1)));
        line = next + 2;
    }
    response.body = answer.substr(end + 4);
    return response;
}

/// A client of an attacker's own making on another loopback address, such as "127.0.0.2": an identity of its own,
/// which names whatever user id it likes, and requests signed as the game signs them, by the server's clock.
class ForeignClient {
public:
    ForeignClient(const ServerProcess& server, std::string from, std::string userId)
        : from_(std::move(from)),
          userId_(std::move(userId)),
          port_(server.port()),
          provider_(ProviderAt(server.url())) {
        identityId_ = callIdentity("GetId", {{"IdentityPoolId", provider_.identityPool}}).at("IdentityId");
        renew();
    }

    /// Takes new credentials for its identity, as a game does once its session has ended.
    void renew() {
        const auto issued = callIdentity("GetCredentialsForIdentity",
                                         {{"IdentityId", identityId_}, {"Logins", {{kUserLogin, userId_}}}});
        const auto& credentials = issued.at("Credentials");
        credentials_ = {credentials.at("AccessKeyId"), credentials.at("SecretKey"), credentials.at("SessionToken")};
    }

    CloudReply ask(const CloudRequest& request) const {
        const HttpRequest http = EncodeRequest(request, EndpointFor(request, provider_), credentials_, now());
        HttpResponse response = ResponseOf(Exchange(from_, port_, WireTextOf(http)));
        if (response.status == 0) response.body = kNoAnswer;
        return DecodeReply(request, std::move(response));
    }
    /// The error as the game's client names it; empty when the request succeeded.
    std::string send(const CloudRequest& request) const { return ask(request).error; }

    /// The server's time, as it last said.
    std::chrono::sys_seconds now() const { return WallClock() + clockError_; }

private:
    nlohmann::json callIdentity(const std::string& operation, const nlohmann::json& body) {
        const HttpRequest request{"POST",
                                  "/",
                                  {{"host", "127.0.0.1"},
                                   {"content-type", "application/x-amz-json-1.1"},
                                   {"x-amz-target", "AWSCognitoIdentityService." + operation}},
                                  body.dump(),
                                  {}};
        const HttpResponse response = ResponseOf(Exchange(from_, port_, WireTextOf(request)));
        if (!response.succeeded()) throw std::runtime_error(operation + " was refused: " + response.body);
        if (const auto date = ParseHttpDate(FieldOf(response.headers, "date"))) clockError_ = *date - WallClock();
        return nlohmann::json::parse(response.body);
    }

    std::string from_;
    std::string userId_;
    int port_;
    ProviderSettings provider_;
    std::string identityId_;
    Credentials credentials_;
    std::chrono::seconds clockError_{};
};

/// One forger on each of `count` addresses from 127.0.0.`first` on, each with a user id of its own.
std::vector<std::unique_ptr<ForeignClient>> Forgers(const ServerProcess& server, int count, int first = 2) {
    std::vector<std::unique_ptr<ForeignClient>> forgers;
    for (int i = 0; i < count; ++i) {
        forgers.push_back(std::make_unique<ForeignClient>(server, fmt::format("127.0.0.{}", first + i),
                                                          fmt::format("forger{:026d}", first + i)));
    }
    return forgers;
}

/// Runs the work for each forger at once, each on a thread of its own, while `meanwhile` runs here.
void AllAtOnce(const std::vector<std::unique_ptr<ForeignClient>>& forgers,
               const std::function<void(ForeignClient&, int)>& work, const std::function<void()>& meanwhile) {
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < forgers.size(); ++i) {
        threads.emplace_back([&, i] { work(*forgers[i], static_cast<int>(i)); });
    }
    meanwhile();
}

/// What the honest game would send from its own folder, under its own identity.
std::unique_ptr<NetworkCloud> CloudOf(const ServerProcess& server, Playtest& game) {
    auto cloud = std::make_unique<NetworkCloud>(ProviderAt(server.url()), game.game().dataDir());
    cloud->nameUser(StateOf(game).UserID);
    return cloud;
}

SaveRow Visit(const std::string& owner, const std::string& visitor, std::int64_t ex, std::int64_t date = DateNumber()) {
    return {"TavroVisit",
            {{"OwnerName", Attribute::text(owner)},
             {"VisitDate", Attribute::number(date)},
             {"VisitorName", Attribute::text(visitor)},
             {"VisitorDisplayName", Attribute::text("MALLORY")},
             {"VisitorParkOpen", Attribute::text("False")},
             {"Ex", Attribute::number(ex)}}};
}

/// Now, in a millisecond of the second that no other forger's rows take, as the game dates its rows.
std::int64_t DatedApart(int forger, std::int64_t row) {
    constexpr int kMillisecondsEach = 100;
    return DateNumber() + forger * kMillisecondsEach + row % kMillisecondsEach;
}

std::string Today() {
    return DayKey(WallClock());
}

SaveRow NewPark(const std::string& owner, std::int64_t releaseDate, const std::string& day = Today()) {
    return {"TavroParkNew",
            {{"Day", Attribute::text(day)},
             {"ReleaseDate", Attribute::number(releaseDate)},
             {"OwnerName", Attribute::text(owner)},
             {"OwnerDisplayName", Attribute::text("MALLORY")},
             {"WorkAmount", Attribute::number(1)}}};
}

std::vector<std::string> OwnersOf(const std::vector<Row>& rows) {
    std::vector<std::string> owners;
    for (const Row& row : rows) owners.push_back(row.at("OwnerName").value);
    return owners;
}

class Access : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ann.until([this] { return !StateOf(ann).UserID.empty(); }, 15));
        annsId = StateOf(ann).UserID;
        ann.wait(1);  // Her game tells the server at once; here it has to be given the frames for it.
    }

    TempDir folder;
    ServerProcess server{folder.path()};
    Playtest ann{{.launch = {.server = server.url()}, .seed = 10}};
    std::string annsId;
};

TEST_F(Access, NobodyTakesTheUserIdOrTheObjectsOfAnotherPlayer) {
    Stranger squatter(server, annsId);
    Stranger unnamed(server, "");
    for (const std::string& key : {"pj_" + annsId + ".json", "pj_" + kMallorysId + ".json"}) {
        EXPECT_EQ(squatter.send(PostObject{kLayouts, key, R"({"squatted": true})"}), kRefusedObject) << key;
        EXPECT_EQ(unnamed.send(PostObject{kLayouts, key, R"({"squatted": true})"}), kRefusedObject) << key;
    }
    for (const auto& [bucket, key] : {std::pair{kBuckets.at("imgFace"), "f_" + annsId + ".jpg"},
                                      std::pair{kBuckets.at("imgPark"), "p_" + annsId + ".jpg"}}) {
        EXPECT_EQ(squatter.send(PostObject{bucket, key, "squatted"}), kRefusedObject) << key;
    }
    EXPECT_EQ(squatter.send(Visit("someowner0000000000000000000001", annsId, 1)), kRefusedRow);

    // One identity holds a few user ids at most, each a row of the store.
    for (const char last : {'1', '2', '3', '4'}) {
        const std::string userId = "hoarder000000000000000000000000" + std::string(1, last);
        squatter.cloud.nameUser(userId);
        EXPECT_EQ(squatter.send(PostObject{kLayouts, "pj_" + userId + ".json", "{}"}),
                  last == '4' ? kRefusedObject : "")
            << userId;
    }

    // Her game still publishes, and everybody gets her park.
    EditAndPublish(ann);
    const std::string published = Ask(squatter.cloud, GetObject{kLayouts, "pj_" + annsId + ".json"}).bytes;
    EXPECT_NE(published, "");
    EXPECT_EQ(published.find("squatted"), std::string::npos);
}

TEST_F(Access, RowsHoldOnlyWhatTheGameCanWrite) {
    Stranger mallory(server, kMallorysId);
    EditAndPublish(ann);

    // Visits: the visitor is the sender, and the EX is what a visit can have earned by now.
    const std::string elsewhere = "someowner0000000000000000000001";
    const auto farAhead = DateNumber(WallClock() + 24h);
    for (const auto& [visit, error] : std::vector<std::pair<SaveRow, std::string>>{
             {Visit(annsId, kMallorysId, 2147483647), kRefusedRow},
             {Visit(annsId, kMallorysId, -50), kRefusedRow},
             {Visit(annsId, annsId, 5), kRefusedRow},
             {Visit(annsId, kMallorysId, 5, farAhead), kRefusedRow},
             {Visit(elsewhere, kMallorysId, 5), kRefusedRow},
             {Visit(annsId, kMallorysId, 11), ""},
             {Visit(annsId, kMallorysId, 11), kRefusedRow},
             {Visit(annsId, kMallorysId, 12), kRefusedRow},
         }) {
        EXPECT_EQ(mallory.send(visit), error) << visit.row.at("Ex").value;
    }

    // New parks: only the writer's own published park, a few a day, and nobody else's row.
    const auto annsRows = Ask(mallory.cloud, QueryRows{"TavroParkNew", "Day", Attribute::text(Today())}).rows;
    ASSERT_EQ(OwnersOf(annsRows), std::vector{annsId});
    SaveRow takeover{"TavroParkNew", annsRows[0]};
    takeover.row["OwnerName"] = Attribute::text(kMallorysId);
    const auto anHourAgo = DateNumber(WallClock() - 1h);
    EXPECT_EQ(mallory.send(NewPark(annsId, anHourAgo)), kRefusedRow);
    EXPECT_EQ(mallory.send(NewPark(kMallorysId, anHourAgo)), kRefusedRow);
    ASSERT_EQ(mallory.send(PostObject{kLayouts, "pj_" + kMallorysId + ".json", "{}"}), "");
    EXPECT_EQ(mallory.send(takeover), kRefusedRow);
    EXPECT_EQ(mallory.send(NewPark(kMallorysId, anHourAgo, "20990101")), kRefusedRow);
    for (int i = 0; i < RowLimits::kMostNewParksADay; ++i)
        EXPECT_EQ(mallory.send(NewPark(kMallorysId, anHourAgo + i)), "");
    EXPECT_EQ(mallory.send(NewPark(kMallorysId, anHourAgo + 10)), kRefusedRow);

    // Gifts and error reports: only one's own.
    const auto annsGame = CloudOf(server, ann);
    EXPECT_EQ(mallory.send(GiftRow(annsId, 300, 1)), kRefusedRow);
    EXPECT_EQ(mallory.send(GiftRow(annsId, 0, -1)), kRefusedRow);
    EXPECT_EQ(Ask(*annsGame, GiftRow(annsId, 300, 1)).error, "");
    EXPECT_EQ(mallory.send(ErrorReportRow(annsId, "replaced")), kRefusedRow);
    EXPECT_EQ(mallory.send(ErrorReportRow(kMallorysId, "oops")), "");

    // Scans: only where the game scans.
    for (const char* table : {"TavroVisit", "TavroParkNew", "TavroErrorReport"}) {
        EXPECT_EQ(Ask(mallory.cloud, ScanRows{table}).error, kRefusedRow) << table;
    }
    EXPECT_EQ(Ask(mallory.cloud, ScanRows{"TavroParkPick"}).error, "");
    EXPECT_EQ(Ask(mallory.cloud, ScanRows{"TavroCompensation"}).error, "");

    // Meanwhile Ben visits her park, and she is paid for it at her next start.
    auto ben = std::make_unique<Playtest>(PlaytestOptions{.launch = {.server = server.url()}, .seed = 20});
    RideToTheNewestPark(*ben);
    EXPECT_EQ(ben->state()["park"], ann.state()["park"]);
    ben->waitForRiding();
    EXPECT_EQ(Ask(mallory.cloud, QueryRows{"TavroParkNew", "Day", Attribute::text(Today())}).rows.size(), 4);
    ben.reset();  // Quitting sends the visit, with one EX for arriving.
    ann.restart();
    ann.until([this] { return StateOf(ann).CurrentEx != 100; }, 10);
    EXPECT_EQ(StateOf(ann).CurrentEx, 100 + 11 + 1);  // Mallory's one row, and Ben's.
}

TEST_F(Access, AVisitorPaysOwnersNoMoreThanADayOfRidingEarnsAndWipesNobodysVisit) {
    EditAndPublish(ann);
    const GetObject featured{kLayouts, "pj_" + kPublishedOwner + ".json"};
    auto ben = std::make_unique<Playtest>(PlaytestOptions{.launch = {.server = server.url()}, .seed = 20});

    // Each fetch of a park begins a visit, which may carry what one award gives at once, and never more than its
    // own time allows. However often they fetch, the rows of one visitor pay no more than a day of riding.
    constexpr std::int64_t kAtOnce = RowLimits::kArrivalEx + RowLimits::kMostExPerAward;
    constexpr std::int64_t kRowsInADay = RowLimits::kMostExPaidADay / kAtOnce;
    const auto forgers = Forgers(server, 3);
    std::vector<std::int64_t> paid(forgers.size());
    AllAtOnce(
        forgers,
        [&](const ForeignClient& forger, int i) {
            const std::string userId = fmt::format("forger{:026d}", 2 + i);
            for (std::int64_t row = 0; row <= kRowsInADay; ++row) {
                ASSERT_EQ(forger.send(featured), "");
                if (row == 0) {
                    EXPECT_EQ(forger.send(Visit(kPublishedOwner, userId, kAtOnce + 1, DatedApart(i, row))),
                              kRefusedRow);
                }
                if (forger.send(Visit(kPublishedOwner, userId, kAtOnce, DatedApart(i, row))).empty())
                    paid[i] += kAtOnce;
            }
            ASSERT_EQ(forger.send(featured), "");
            const std::int64_t left = RowLimits::kMostExPaidADay - paid[i];
            EXPECT_EQ(forger.send(Visit(kPublishedOwner, userId, left + 1, DatedApart(i, 0))), kRefusedRow);
            if (forger.send(Visit(kPublishedOwner, userId, left, DatedApart(i, 1))).empty()) paid[i] += left;
        },
        [&] { RideToTheNewestPark(*ben); });
    for (const std::int64_t forged : paid) EXPECT_EQ(forged, RowLimits::kMostExPaidADay);

    // Rows for owners who have published nothing are refused, from many addresses, and wipe no visit.
    const auto crowd = Forgers(server, 8, 10);
    std::atomic<int> stored = 0;
    AllAtOnce(
        crowd,
        [&](const ForeignClient& forger, int i) {
            for (int row = 0; row < 250; ++row) {
                const std::string madeUp = fmt::format("madeup{:03d}{:023d}", i, row);
                stored += static_cast<int>(forger.send(Visit(madeUp, fmt::format("forger{:026d}", 10 + i), 1)).empty());
            }
        },
        [&] { ben->waitForRiding(); });
    EXPECT_EQ(stored, 0);

    // Ben's own row still passes: quitting sends it, with one EX for arriving.
    const std::string bensId = StateOf(*ben).UserID;
    ben.reset();
    const auto visits = Ask(*CloudOf(server, ann), VisitsOf(annsId)).rows;
    ASSERT_EQ(visits.size(), 1);
    EXPECT_EQ(visits[0].at("VisitorName").value, bensId);
    EXPECT_EQ(visits[0].at("Ex").value, "1");
}

TEST(StoreLimit, PlayersStoreNoMoreThanTheServerHoldsInAllAndTheGameGoesOn) {
    const TempDir folder;
    constexpr std::size_t kLimit = 48UL << 20;
    ServerProcess server(folder.path(), 0, {"--store-limit", "48MB"});
    Playtest ann{{.launch = {.server = server.url()}, .seed = 10}};
    ASSERT_TRUE(ann.until([&] { return !StateOf(ann).UserID.empty(); }, 15));
    ann.wait(1);
    EditAndPublish(ann);

    // Eight addresses upload 60 MB together, each within what one player may hold, while Ben goes to her park.
    const std::string chunk(1536UL << 10, 'x');
    constexpr int kChunksEach = 5;
    const auto fillers = Forgers(server, 8, 20);
    std::atomic<int> stored = 0;
    std::atomic<int> refused = 0;
    Playtest ben{{.launch = {.server = server.url()}, .seed = 20}};
    AllAtOnce(
        fillers,
        [&](const ForeignClient& filler, int i) {
            for (int n = 0; n < kChunksEach; ++n) {
                const std::string error = filler.send(PostObject{kLayouts, fmt::format("filler_{}_{}", i, n), chunk});
                if (error.empty()) {
                    ++stored;
                } else {
                    EXPECT_EQ(error, "ServiceUnavailable (HTTP 503)");
                    ++refused;
                }
            }
        },
        [&] {
            RideToTheNewestPark(ben);
            ben.waitForRiding();
        });
    EXPECT_GT(refused, 0);
    EXPECT_LE(stored * chunk.size(), kLimit);

    // Rows are held to the same bound, and refused in the tables' own words.
    const std::string writersId = "filler00000000000000000000000040";
    const ForeignClient writer(server, "127.0.0.40", writersId);
    std::string error;
    for (int row = 0; row < 6 && error.empty(); ++row) {
        ASSERT_EQ(writer.send(GetObject{kLayouts, "pj_" + StateOf(ann).UserID + ".json"}), "");
        SaveRow visit = Visit(StateOf(ann).UserID, writersId, 1, DatedApart(0, row));
        visit.row["VisitorTrick"] = Attribute::text(std::string(300UL << 10, 't'));
        error = writer.send(visit);
    }
    EXPECT_EQ(error, "LimitExceededException (HTTP 400)");

    // A new player still logs in, and plays.
    Stranger newcomer(server, "newcomer000000000000000000000001");
    EXPECT_EQ(newcomer.send(InvokeFunction{"getUtcTime"}), "");
    EXPECT_EQ(newcomer.send(VisitsOf(StateOf(ann).UserID)), "");
    ben.wait(1);
    EXPECT_EQ(ben.state()["park"], ann.state()["park"]);
}

/// A game on a server whose clock a test has pinned, logged in and with its park published.
struct PublishedGame {
    PublishedGame(const ServerProcess& server, std::uint64_t seed)
        : play({.launch = {.server = server.url()}, .seed = seed}) {
        EXPECT_TRUE(play.until([&] { return !StateOf(play).UserID.empty(); }, 15));
        play.wait(1);
        userId = StateOf(play).UserID;
        EditAndPublish(play);
    }

    Playtest play;
    std::string userId;
};

/// `count` forgers from one address, each with a user id of its own.
std::vector<std::unique_ptr<ForeignClient>> ForgersAt(const ServerProcess& server, const std::string& address,
                                                      int count) {
    std::vector<std::unique_ptr<ForeignClient>> forgers;
    for (int i = 0; i < count; ++i) {
        forgers.push_back(std::make_unique<ForeignClient>(
            server, address, fmt::format("many{:03d}{:025d}", std::stoi(address.substr(address.rfind('.') + 1)), i)));
    }
    return forgers;
}

TEST(PaidByAddress, IdentitiesFromOneAddressPayAnOwnerNoMoreThanOneVisitorADayAndAHouseholdStillPays) {
    constexpr std::int64_t kAtOnce = RowLimits::kArrivalEx + RowLimits::kMostExPerAward;
    const TempDir folder;
    PinnedClock clock(kPinnedDay);
    const ServerProcess server(folder.path(), 0, {}, clock.environment());
    clock.awaitOn(server.port());
    PublishedGame ann(server, 10);

    // 20 identities from one address fetch a park before every row, and each row carries what one award gives.
    const GetObject featured{kLayouts, "pj_" + kPublishedOwner + ".json"};
    const auto crowd = ForgersAt(server, "127.0.0.2", 20);
    const std::int64_t firstDate = DateNumber(clock.now());
    std::atomic<std::int64_t> paid = 0;
    AllAtOnce(
        crowd,
        [&](const ForeignClient& forger, int i) {
            const std::string userId = fmt::format("many002{:025d}", i);
            for (int row = 0; row < 60; ++row) {
                ASSERT_EQ(forger.send(featured), "");
                if (forger.send(Visit(kPublishedOwner, userId, kAtOnce, firstDate + i * 100 + row)).empty())
                    paid += kAtOnce;
            }
        },
        [] {});
    EXPECT_EQ(paid, RowLimits::kMostExPaidADay / kAtOnce * kAtOnce);
    const std::string lastId = fmt::format("many002{:025d}", 0);
    ASSERT_EQ(crowd[0]->send(featured), "");
    EXPECT_EQ(crowd[0]->send(Visit(kPublishedOwner, lastId, kAtOnce - 1, firstDate + 99)), "");
    ASSERT_EQ(crowd[0]->send(featured), "");
    EXPECT_EQ(crowd[0]->send(Visit(kPublishedOwner, lastId, 1, firstDate + 98)), kRefusedRow) << "the day is paid";

    // 100 identities from 5 addresses fetch Ann's park, and wait a day: each visit may then carry a whole day.
    std::vector<std::unique_ptr<ForeignClient>> waiters;
    for (int address = 3; address < 8; ++address) {
        std::ranges::move(ForgersAt(server, fmt::format("127.0.0.{}", address), 20), std::back_inserter(waiters));
    }
    for (const auto& waiter : waiters) ASSERT_EQ(waiter->send(GetObject{kLayouts, "pj_" + ann.userId + ".json"}), "");
    clock.advance(std::chrono::days(1));
    clock.awaitOn(server.port());

    // Meanwhile two games of one household visit her park.
    Playtest ben{{.launch = {.server = server.url()}, .seed = 20}};
    Playtest cara{{.launch = {.server = server.url()}, .seed = 30}};
    paid = 0;
    const std::int64_t nextDate = DateNumber(clock.now());
    AllAtOnce(
        waiters,
        [&](ForeignClient& waiter, int i) {
            waiter.renew();
            const std::string userId = fmt::format("many{:03d}{:025d}", 3 + i / 20, i % 20);
            if (waiter.send(Visit(ann.userId, userId, RowLimits::kMostExPaidADay, nextDate + i)).empty())
                paid += RowLimits::kMostExPaidADay;
        },
        [&] {
            for (Playtest* visitor : {&ben, &cara}) {
                RideToTheNewestPark(*visitor);
                EXPECT_EQ(visitor->state()["park"], ann.play.state()["park"]);
                visitor->waitForRiding();
            }
        });
    EXPECT_EQ(paid, 5 * RowLimits::kMostExPaidADay);
    EXPECT_LE(paid, 60'055);

    // Both games' rows are stored as they quit, and her next start pays her what the rows say.
    ben.restart();
    cara.restart();
    ann.play.restart();
    ASSERT_TRUE(ann.play.until([&] { return StateOf(ann.play).CurrentEx != 100; }, 15));
    EXPECT_EQ(StateOf(ann.play).CurrentEx, 100 + 5 * RowLimits::kMostExPaidADay + 1 + 1);
}

/// Runs the provider's command line as the operator, and gives what it printed; nothing when it failed.
std::optional<std::string> AsOperator(const ServerProcess& server, const std::filesystem::path& dataDir,
                                      std::vector<std::string> command) {
    std::vector<std::string> arguments = {"env",
                                          "AWS_SHARED_CREDENTIALS_FILE=" + (dataDir / "operator-credentials").string(),
                                          "AWS_CONFIG_FILE=/dev/null",
                                          "AWS_DEFAULT_REGION=us-east-2",
                                          "AWS_PAGER=",
                                          "/usr/bin/aws",
                                          "--endpoint-url",
                                          server.url()};
    std::ranges::move(command, std::back_inserter(arguments));
    ChildProcess aws(arguments);
    std::string printed;
    for (std::string line = aws.readLine(); !line.empty(); line = aws.readLine()) printed += line + "\n";
    if (aws.wait() != 0) return std::nullopt;
    return printed;
}

TEST(DailyWrites, OneAddressWritesNoMoreThanAHouseholdADayAndTheOperatorFindsAndRemovesIt) {
    const TempDir folder;
    PinnedClock clock(kPinnedDay + std::chrono::hours(12));
    const ServerProcess server(folder.path(), 0, {}, clock.environment());
    clock.awaitOn(server.port());
    PublishedGame ann(server, 10);

    // 20 identities from one address each upload all that one player may hold, and write large rows, while Ben goes
    // to her park.
    const std::string chunk(1536UL << 10, 'x');
    const auto fillers = ForgersAt(server, "127.0.0.2", 20);
    std::atomic<std::int64_t> written = 0;
    std::atomic<int> refused = 0;
    Playtest ben{{.launch = {.server = server.url()}, .seed = 20}};
    AllAtOnce(
        fillers,
        [&](const ForeignClient& filler, int i) {
            for (int n = 0; n < 5; ++n) {
                const std::string key = fmt::format("filler_{}_{}", i, n);
                const std::string error = filler.send(PostObject{kLayouts, key, chunk});
                if (error.empty()) {
                    written += static_cast<std::int64_t>(key.size() + chunk.size());
                } else {
                    EXPECT_TRUE(error == "SlowDown (HTTP 503)" || error == kNoAnswer) << error;
                    ++refused;
                }
            }
        },
        [&] {
            RideToTheNewestPark(ben);
            ben.waitForRiding();
        });
    EXPECT_GT(refused, 0);
    EXPECT_LE(written, DailyWrites::kBytesPerAddressADay);
    EXPECT_GT(written, DailyWrites::kBytesPerAddressADay - 2 * std::ssize(chunk));
    // Rows count too: a few large ones fill what is left, and the next is refused in the tables' own words.
    const std::string reporter = fmt::format("many002{:025d}", 0);
    std::string error;
    for (int row = 0; row < 3 && error.empty(); ++row) {
        error = fillers[0]->send(ErrorReportRow(reporter, std::string(300'000, static_cast<char>('a' + row))));
    }
    EXPECT_EQ(error, "ProvisionedThroughputExceededException (HTTP 400)");

    // Another address still writes, and so does the household's: a new player logs in and writes its row.
    const auto other = ForgersAt(server, "127.0.0.3", 1);
    EXPECT_EQ(other[0]->send(ErrorReportRow(fmt::format("many003{:025d}", 0), std::string(300'000, 'r'))), "");
    Stranger newcomer(server, "newcomer000000000000000000000001");
    EXPECT_EQ(newcomer.send(InvokeFunction{"getUtcTime"}), "");
    EXPECT_EQ(newcomer.send(ErrorReportRow("newcomer000000000000000000000001", "hello")), "");
    EXPECT_EQ(ben.state()["park"], ann.play.state()["park"]);

    // The next UTC day the address writes again.
    clock.set(kPinnedDay + std::chrono::days(1));
    clock.awaitOn(server.port());
    fillers[0]->renew();
    EXPECT_EQ(fillers[0]->send(ErrorReportRow(reporter, std::string(300'000, 'r'))), "");

    // The operator lists what each player stored, by the provider's command line, and removes what filled it.
    clock.set(WallClock());  // The command line signs by the machine's clock.
    clock.awaitOn(server.port());
    const std::vector<std::string> largest = {
        "s3api",  "list-objects-v2", "--bucket",
        kLayouts, "--fetch-owner",   "--output",
        "text",   "--query",         "reverse(sort_by(Contents, &Size))[:3].[Key, Size, Owner.ID]"};
    EXPECT_NE(AsOperator(server, folder.path(), largest).value_or("").find("filler_"), std::string::npos);
    EXPECT_TRUE(AsOperator(server, folder.path(),
                           {"s3", "rm", "--recursive", "s3://" + kLayouts, "--exclude", "*", "--include", "filler_*"}));
    const std::string left = AsOperator(server, folder.path(), {"s3", "ls", "s3://" + kLayouts + "/"}).value_or("");
    EXPECT_EQ(left.find("filler_"), std::string::npos) << left;
    EXPECT_NE(left.find("pj_" + ann.userId + ".json"), std::string::npos) << left;
    const std::vector<std::string> largeRows = {
        "dynamodb", "scan", "--table-name", "TavroErrorReport",
        "--output", "text", "--query",      "Items[?length(Condition.S) > `10000`].UserName.S"};
    EXPECT_NE(AsOperator(server, folder.path(), largeRows).value_or("").find(reporter), std::string::npos);
    const std::string key = R"({"UserName": {"S": ")" + reporter + R"("}})";
    EXPECT_TRUE(AsOperator(server, folder.path(),
                           {"dynamodb", "delete-item", "--table-name", "TavroErrorReport", "--key", key}));
    EXPECT_EQ(AsOperator(server, folder.path(), largeRows).value_or(reporter).find(reporter), std::string::npos);
}

TEST(OldStore, GivesTheUserIdsOfItsRowsToTheirWriters) {
    const TempDir folder;
    std::optional<ServerProcess> server(std::in_place, folder.path());
    const int port = server->port();
    Playtest ann{{.launch = {.server = server->url()}, .seed = 10}};
    ASSERT_TRUE(ann.until([&] { return !StateOf(ann).UserID.empty(); }, 15));
    ann.wait(1);
    const std::string annsId = StateOf(ann).UserID;
    EditAndPublish(ann);
    // Ben visits her park and has uploaded nothing: his id is named only in his visit's rows.
    Playtest ben{{.launch = {.server = server->url()}, .seed = 20}};
    RideToTheNewestPark(ben);
    ben.waitForRiding();
    const std::string bensId = StateOf(ben).UserID;
    ben.restart();  // Quitting sends the visit.

    // The store is taken back to before ids were claimed: nobody holds one.
    server.reset();
    {
        SqlDatabase store(folder.path() / "cloud.sqlite");
        store.script("DELETE FROM users; PRAGMA user_version = 0;");
    }
    server.emplace(folder.path(), port);

    // Mallory reads Ben's id off the visits to her park, and names it first, from other addresses.
    const ForeignClient reader(*server, "127.0.0.2", kMallorysId);
    const auto visits = reader.ask(VisitsOf(annsId)).rows;
    ASSERT_TRUE(std::ranges::any_of(visits, [&](const Row& row) { return row.at("VisitorName").value == bensId; }));
    const ForeignClient squatter(*server, "127.0.0.3", bensId);
    EXPECT_EQ(squatter.send(PostObject{kLayouts, "pj_" + bensId + ".json", R"({"squatted": true})"}), kRefusedObject);
    EXPECT_EQ(squatter.send(ErrorReportRow(bensId, "squatted")), kRefusedRow);

    // Ben's game logs in again and publishes his park under his id.
    ben.restart();
    EditAndPublish(ben);
    EXPECT_EQ(Ask(*CloudOf(*server, ann), GetObject{kLayouts, "pj_" + bensId + ".json"}).bytes.find("squatted"),
              std::string::npos);
}

TEST(RowLimits, AVisitEarnsNoMoreThanItsTimeAllowsAndOnlyGrows) {
    RowLimits limits;
    // As the server writes a row: checked, stored, then noted.
    // Each visitor from an address of its own.
    const auto mayVisit = [&](const std::string& visitor, const std::string& owner, std::int64_t ex, std::int64_t now) {
        return limits.mayVisit(visitor, "at " + visitor, owner, ex, now);
    };
    const auto admit = [&](const std::string& visitor, const std::string& owner, std::int64_t ex, std::int64_t now) {
        const bool may = mayVisit(visitor, owner, ex, now);
        if (may) limits.noteVisit(visitor, "at " + visitor, owner, ex, now);
        return may;
    };
    const auto list = [&](const std::string& day) {
        const bool may = limits.mayListNewPark("v", day);
        if (may) limits.noteNewPark("v", day);
        return may;
    };
    limits.noteArrival("v", "o", 0);
    for (const auto& [ex, now, admitted] : std::vector<std::tuple<int, int, bool>>{
             {11, 0, true}, {12, 71, false}, {21, 72, true}, {21, 100, false}, {141, 1000, true}, {142, 1000, false}}) {
        EXPECT_EQ(admit("v", "o", ex, now), admitted) << ex << " after " << now << " s";
    }
    EXPECT_TRUE(admit("v", "elsewhere", 11, 1000));  // Unseen arrivals count as now.
    EXPECT_FALSE(admit("w", "o", 12, 1000));
    limits.noteArrival("v", "o", 2000);
    EXPECT_TRUE(admit("v", "o", 1, 2000));

    // A visit's time counts for a day at most, and one visitor's rows pay no more than a day of riding earns.
    constexpr std::int64_t kDay = 24 * 60 * 60;
    constexpr std::int64_t kDayLong = RowLimits::kArrivalEx + RowLimits::kMostExPerAward * (1 + kDay / 72);
    limits.noteArrival("x", "o", 0);
    EXPECT_FALSE(mayVisit("x", "o", kDayLong + 1, 7 * kDay));
    EXPECT_TRUE(admit("x", "o", 6000, kDay / 2));
    limits.noteArrival("x", "p", kDay / 2);
    EXPECT_TRUE(admit("x", "p", 11, kDay / 2));
    limits.noteArrival("x", "q", kDay / 2);
    EXPECT_FALSE(admit("x", "q", RowLimits::kMostExPaidADay - 6000 - 11 + 1, kDay - 1));
    EXPECT_TRUE(admit("x", "q", RowLimits::kMostExPaidADay - 6000 - 11, kDay - 1));
    EXPECT_FALSE(admit("x", "p", 12, kDay - 1));
    EXPECT_TRUE(admit("x", "p", 12, kDay));  // The next day pays again.

    // A visitor's visits beyond a few forget the oldest; crowds of visitors forget those heard from longest ago.
    for (int owner = 0; owner <= static_cast<int>(RowLimits::kVisitsPerVisitor); ++owner) {
        limits.noteArrival("y", std::to_string(owner), owner);
    }
    EXPECT_FALSE(mayVisit("y", "0", 141, 1000));
    EXPECT_TRUE(mayVisit("y", "1", 141, 1000));
    for (std::size_t crowd = 0; crowd < RowLimits::kMostVisitors; ++crowd) {
        limits.noteArrival("crowd" + std::to_string(crowd), "o", 2000 + static_cast<std::int64_t>(crowd / 100));
    }
    EXPECT_LE(limits.visitorsRemembered(), RowLimits::kMostVisitors);
    EXPECT_FALSE(mayVisit("y", "1", 141, 3000));
    EXPECT_FALSE(mayVisit("crowd0", "o", 141, 3000));
    EXPECT_TRUE(mayVisit("crowd99999", "o", 141, 4000));
    EXPECT_TRUE(mayVisit("x", "q", 6000, kDay + 1));

    for (int i = 0; i < RowLimits::kMostNewParksADay; ++i) EXPECT_TRUE(list("20261229"));
    EXPECT_FALSE(list("20261229"));
    EXPECT_TRUE(list("20261230"));
    // A row that was let through but not stored, as when the player's store is full, uses up nothing.
    for (int i = 0; i <= RowLimits::kMostNewParksADay; ++i) EXPECT_TRUE(limits.mayListNewPark("u", "20261229"));
    EXPECT_TRUE(mayVisit("u", "o", 11, 0));
    EXPECT_TRUE(mayVisit("u", "o", 11, 0));
}

TEST(RowLimits, TheVisitorsFromOneAddressPayAnOwnerNoMoreThanOneVisitorsDay) {
    RowLimits limits;
    constexpr std::int64_t kDay = 24 * 60 * 60;
    // Ten past midnight on a day of 2027, and a day later: every visit may carry a whole day's EX by then.
    constexpr std::int64_t kArrived = 20'820 * kDay + 600;
    constexpr std::int64_t kADayLater = kArrived + kDay;
    const auto admit = [&](const std::string& visitor, const std::string& address, std::int64_t ex, std::int64_t now) {
        const bool may = limits.mayVisit(visitor, address, "owner", ex, now);
        if (may) limits.noteVisit(visitor, address, "owner", ex, now);
        return may ? ex : 0;
    };
    // 100 identities from 5 addresses fetch the park, wait a day, and each sends all that its day may pay.
    std::int64_t paid = 0;
    for (int visitor = 0; visitor < 100; ++visitor) limits.noteArrival(std::to_string(visitor), "owner", kArrived);
    for (int visitor = 0; visitor < 100; ++visitor) {
        paid += admit(std::to_string(visitor), "address " + std::to_string(visitor % 5), RowLimits::kMostExPaidADay,
                      kADayLater);
        paid += admit(std::to_string(visitor), "address " + std::to_string(visitor % 5), 1, kADayLater);
    }
    EXPECT_EQ(paid, 5 * RowLimits::kMostExPaidADay);

    // Two games of a household visit the same friend, and pay as the friend's game counts it, a row at a time.
    limits.noteArrival("ann", "owner", kADayLater);
    limits.noteArrival("ben", "owner", kADayLater);
    EXPECT_EQ(admit("ann", "home", 11, kADayLater) + admit("ben", "home", 11, kADayLater), 22);
    constexpr std::int64_t kEvening = kADayLater + 80'000;
    EXPECT_EQ(admit("ann", "home", 5000, kEvening), 5000);
    EXPECT_EQ(admit("ben", "home", 6979, kEvening), 0) << "more than the household's day";
    EXPECT_EQ(admit("ben", "home", 6978, kEvening), 6978);
    EXPECT_EQ(admit("ann", "home", 5001, kEvening), 0);
    // The next UTC day pays again; other owners were never held back.
    limits.noteArrival("ann", "owner", 2 * kDay + kArrived);
    EXPECT_EQ(admit("ann", "home", 11, 2 * kDay + kArrived), 11);
    limits.noteArrival("100", "another owner", kADayLater);
    EXPECT_TRUE(limits.mayVisit("100", "address 0", "another owner", 11, kADayLater));
}

TEST(RowLimits, TheNewParkCountsForgetTheOldestWhenFullAndNeverAllAtOnce) {
    RowLimits limits;
    const auto list = [&](const std::string& owner) {
        const bool may = limits.mayListNewPark(owner, "20270102");
        if (may) limits.noteNewPark(owner, "20270102");
        return may;
    };
    for (const char* owner : {"first", "second"}) {
        for (int i = 0; i < RowLimits::kMostNewParksADay; ++i) EXPECT_TRUE(list(owner));
        EXPECT_FALSE(list(owner));
    }
    for (std::size_t crowd = 2; crowd < RowLimits::kMostDailyCounts; ++crowd) list("crowd" + std::to_string(crowd));
    EXPECT_FALSE(list("first"));
    EXPECT_TRUE(list("newcomer"));
    EXPECT_TRUE(limits.mayListNewPark("first", "20270102")) << "the oldest was forgotten";
    EXPECT_FALSE(list("second"));
}

TEST(Keyring, SealsTheUserIdIntoTheSession) {
    const Keyring keyring({"operator key", "operator secret"});
    const auto expiry = WallClock() + 1h;
    const Credentials issued = keyring.issue({"owner", kMallorysId}, expiry);
    EXPECT_EQ(keyring.find(issued.accessKeyId, issued.sessionToken).value().caller.userId, kMallorysId);
    std::string claimingAnother = issued.sessionToken;
    claimingAnother.replace(claimingAnother.find(kMallorysId), kMallorysId.size(), kTestUser);
    EXPECT_FALSE(keyring.find(issued.accessKeyId, claimingAnother));
    // An identity that has named no user id holds none.
    const Credentials unnamed = keyring.issue({"owner"}, expiry);
    EXPECT_EQ(keyring.find(unnamed.accessKeyId, unnamed.sessionToken).value().caller.userId, "");
}

/// Speaks the room protocol by hand, as a changed game would.
class CraftedRoomClient {
public:
    CraftedRoomClient(const ServerProcess& server, const std::string& pass)
        : connection_(rooms::NetworkTransport("127.0.0.1", static_cast<std::uint16_t>(server.port())).connect()) {
        send(rooms::Hello{.gameVersion = "1.9", .pass = pass});
    }

    void send(const rooms::Request& request) {
        connection_->send(rooms::EncodeRequest(request), rooms::Delivery::Reliable);
    }

    /// The next event of that kind, within a few seconds.
    template <class Event>
    std::optional<Event> await() {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < deadline && !connection_->isLost()) {
            connection_->update(
                std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
            while (const auto packet = connection_->receive()) {
                auto event = rooms::DecodeEvent(*packet);
                if (event && std::holds_alternative<Event>(*event)) return std::get<Event>(*event);
            }
            std::this_thread::sleep_for(5ms);
        }
        return std::nullopt;
    }

    /// Moves what was sent on its way.
    void pump() {
        connection_->update(std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
        while (connection_->receive()) {
        }
    }

    bool wasCutOff() {
        await<rooms::RoomJoined>();
        return connection_->isLost();
    }

    /// Joins the room of a park and rides there as whoever it says.
    void rideAs(const std::string& parkOwner, const std::string& displayName, const std::string& userId) {
        const auto lobby = await<rooms::LobbyJoined>();
        ASSERT_TRUE(lobby);
        const auto room = std::ranges::find_if(
            lobby->rooms, [&](const RoomListing& listed) { return listed.name.starts_with("free_" + parkOwner); });
        ASSERT_NE(room, lobby->rooms.end());
        send(rooms::JoinRoom{room->name});
        const auto joined = await<rooms::RoomJoined>();
        ASSERT_TRUE(joined);
        const int viewId = joined->playerId * rooms::kViewsPerPlayer + 1;
        send(rooms::CreateObject{viewId, ProgressManager::kRiderTemplate, {}});
        const std::string outfit = "1,4,1,1,1,0,0,2,2,1,0,0,4,0,0,0,0";
        send(rooms::Call{
            viewId, "receiveEditSkater", {outfit, displayName, userId, std::string("N"), 1, joined->playerId, false}});
        send(rooms::Call{viewId, "receiveChat", {userId, std::string("hello from ") + displayName}});
    }

private:
    std::unique_ptr<rooms::Connection> connection_;
};

std::vector<std::string> RiderNames(Playtest& play) {
    std::vector<std::string> names;
    const nlohmann::json state = play.state();
    for (const auto& rider : state["riders"]) names.push_back(rider.value("name", ""));
    return names;
}

TEST_F(Access, ARiderInARoomIsTheUserIdThatItsSenderHolds) {
    EditAndPublish(ann);
    auto ben = std::make_unique<Playtest>(PlaytestOptions{.launch = {.server = server.url()}, .seed = 20});
    RideToTheNewestPark(*ben, /*together=*/true);
    ASSERT_TRUE(ben->until([&] { return ben->game().service<RoomClient>().inRoom(); }, 15));
    const std::string bensId = StateOf(*ben).UserID;

    Stranger mallory(server, kMallorysId);
    const std::string pass = PassOf(mallory.cloud);
    RoomPass claimingBen = RoomPass::read(pass).value();
    claimingBen.userId = bensId;
    EXPECT_TRUE(CraftedRoomClient(server, "").wasCutOff());
    EXPECT_TRUE(CraftedRoomClient(server, claimingBen.text()).wasCutOff());
    EXPECT_TRUE(CraftedRoomClient(server, "AKID token " + bensId + " 0 signature").wasCutOff());

    // Admitted as herself, Mallory claims Ben's user id, and then her own.
    CraftedRoomClient impostor(server, pass);
    impostor.rideAs(annsId, "IMPOSTOR", bensId);
    CraftedRoomClient herself(server, pass);
    herself.rideAs(annsId, "MALLORY", kMallorysId);
    // Each game and client moves on while another is waited for.
    std::unique_ptr<Playtest> cara;
    bool isStepping = false;
    const auto stepAllBut = [&](const Playtest* waiting) {
        if (std::exchange(isStepping, true)) return;
        impostor.pump();
        herself.pump();
        for (Playtest* other : {ben.get(), cara.get()}) {
            if (other && other != waiting) other->frame();
        }
        isStepping = false;
    };
    ben->afterFrame = [&] { stepAllBut(ben.get()); };
    ASSERT_TRUE(ben->until([&] { return std::ranges::count(RiderNames(*ben), "MALLORY") == 1; }, 10));
    EXPECT_EQ(std::ranges::count(RiderNames(*ben), "IMPOSTOR"), 0);
    EXPECT_EQ(ben->game().service<RoomClient>().provenUserId(ben->game().service<RoomClient>().playerId()), bensId);
    const auto bubbleOf = [&](const std::string& userId) {
        for (const Ref<UIPlayerBar>& bar : ben->rider().skeui->uiPlayerBars) {
            if (bar && bar->Uid == userId) return bar->txChat->text();
        }
        return std::string("no bar");
    };
    EXPECT_TRUE(ben->until([&] { return bubbleOf(kMallorysId) == "hello from MALLORY"; }, 5));
    EXPECT_EQ(bubbleOf(bensId).find("IMPOSTOR"), std::string::npos);

    // Honest players still ride and chat together.
    cara = std::make_unique<Playtest>(PlaytestOptions{.launch = {.server = server.url()}, .seed = 30});
    cara->afterFrame = [&] { stepAllBut(cara.get()); };
    RideToTheNewestPark(*cara, /*together=*/true);
    const std::string carasName = StateOf(*cara).UserDisplayName;
    ASSERT_TRUE(ben->until([&] { return std::ranges::count(RiderNames(*ben), carasName) == 1; }, 15));
    cara->waitForRiding();
    TapInTurn(*cara, {"btnChat"});
    cara->type("hi ben");
    cara->tap("btnSend");
    EXPECT_TRUE(ben->until([&] { return bubbleOf(StateOf(*cara).UserID) == "hi ben"; }, 10));
    ben->afterFrame = cara->afterFrame = {};
}

}  // namespace
}  // namespace velmora
