// Players who change their game, or write their own client, sign with credentials of their own. Each test mounts
// their attacks on a real server while honest games log in, publish and visit beside them.

#include "battle/ui_player_bar.h"
#include "cloud/cloud_fixture.h"
#include "flow/progress_manager.h"
#include "flow/ui_skate.h"
#include "online/online_fixture.h"
#include "platform/cloud/room_pass.h"
#include "platform/rooms/network_transport.h"
#include "platform/rooms/room_client.h"
#include "platform/ui/label.h"
#include "playtest/temp_dir.h"
#include "rider/skater.h"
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
    EXPECT_EQ(StateOf(ann).CurrentEx, 100 + 1);
}

TEST(RowLimits, AVisitEarnsNoMoreThanItsTimeAllowsAndOnlyGrows) {
    RowLimits limits;
    // As the server writes a row: checked, stored, then noted.
    const auto admit = [&](const std::string& visitor, const std::string& owner, std::int64_t ex, std::int64_t now) {
        const bool may = limits.mayVisit(visitor, owner, ex, now);
        if (may) limits.noteVisit(visitor, owner, ex, now);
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

    for (int i = 0; i < RowLimits::kMostNewParksADay; ++i) EXPECT_TRUE(list("20261229"));
    EXPECT_FALSE(list("20261229"));
    EXPECT_TRUE(list("20261230"));
    // A row that was let through but not stored, as when the player's store is full, uses up nothing.
    for (int i = 0; i <= RowLimits::kMostNewParksADay; ++i) EXPECT_TRUE(limits.mayListNewPark("u", "20261229"));
    EXPECT_TRUE(limits.mayVisit("u", "o", 11, 0));
    EXPECT_TRUE(limits.mayVisit("u", "o", 11, 0));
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
