// Players who change their game, or write their own client, sign with credentials of their own. Each test mounts
// their attacks on a real server while honest games log in, publish and visit beside them.

#include "cloud/cloud_fixture.h"
#include "online/online_fixture.h"
#include "playtest/temp_dir.h"
#include "server/row_limits.h"
#include "support/child_process.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

const std::string kRefusedRow = "AccessDeniedException (HTTP 400)";
const std::string kRefusedObject = "AccessDenied (HTTP 403)";
const std::string kMallorysId = "mallory0000000000000000000000001";

/// A client of the player's own making, with an identity of its own, which names whatever user id it likes.
struct Stranger {
    Stranger(const ServerProcess& server, const std::string& userId) : cloud(ProviderAt(server.url()), folder.path()) {
        cloud.nameUser(userId);
    }

    std::string send(CloudRequest request) { return Ask(cloud, std::move(request)).error; }

    TempDir folder;
    NetworkCloud cloud;
};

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

std::string Today() {
    return FormatUtc(WallClock(), "%Y%m%d");
}

SaveRow NewPark(const std::string& owner, std::int64_t releaseDate, const std::string& day = Today()) {
    return {"TavroParkNew",
            {{"Day", Attribute::text(day)},
             {"ReleaseDate", Attribute::number(releaseDate)},
             {"OwnerName", Attribute::text(owner)},
             {"OwnerDisplayName", Attribute::text("MALLORY")},
             {"WorkAmount", Attribute::number(1)}}};
}

SaveRow Gift(const std::string& userId, int x, int progress) {
    return {"TavroCompensation",
            {{"UserName", Attribute::text(userId.substr(0, 10))},
             {"X", Attribute::number(x)},
             {"Progress", Attribute::number(progress)}}};
}

SaveRow ErrorReport(const std::string& userId, const std::string& condition) {
    return {"TavroErrorReport", {{"UserName", Attribute::text(userId)}, {"Condition", Attribute::text(condition)}}};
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
             {Visit(elsewhere, kMallorysId, 5, farAhead), kRefusedRow},
             {Visit(elsewhere, kMallorysId, 11), ""},
             {Visit(elsewhere, kMallorysId, 11), kRefusedRow},
             {Visit(elsewhere, kMallorysId, 12), kRefusedRow},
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
    EXPECT_EQ(mallory.send(Gift(annsId, 300, 1)), kRefusedRow);
    EXPECT_EQ(mallory.send(Gift(annsId, 0, -1)), kRefusedRow);
    EXPECT_EQ(Ask(*annsGame, Gift(annsId, 300, 1)).error, "");
    EXPECT_EQ(mallory.send(ErrorReport(annsId, "replaced")), kRefusedRow);
    EXPECT_EQ(mallory.send(ErrorReport(kMallorysId, "oops")), "");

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
    EXPECT_EQ(StateOf(ann).CurrentEx, 100 + 1);
}

}  // namespace
}  // namespace velmora
