#include "cloud/cloud_fixture.h"
#include "platform/cloud/cloud.h"
#include "platform/cloud/embedded_cloud.h"
#include "platform/storage/data_files.h"
#include "platform/storage/files.h"
#include "support/test_app.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

TEST(EmbeddedCloud, StoresTablesAndObjects) {
    const TestApp game;
    ExpectTablesAndObjectsWork(*MakeCloudBackend());
}

TEST(EmbeddedCloud, RepliesInALaterFrame) {
    TestApp game;
    std::string reply;
    cloud().send(InvokeFunction{"getUtcTime"}, [&](const CloudReply& answer) { reply = answer.bytes; });
    EXPECT_EQ(reply, "");
    game.runFrame();
    EXPECT_EQ(reply, R"({"statusCode":200,"body":"1780315200000"})");
}

TEST(EmbeddedCloud, DropsRowsOnceTheyHaveExpired) {
    const TempDir folder;
    std::time_t now = 1000;
    EmbeddedCloud cloud(folder.path(), DataPath("provision"), kBuckets,
                        [&now] { return std::chrono::system_clock::from_time_t(now); });
    SaveRow expiring = VisitRow("a", 2);
    expiring.row["EpochTimeTTL"] = Attribute::number(2000);
    Ask(cloud, expiring);
    Ask(cloud, VisitRow("a", 1));
    EXPECT_EQ(Ask(cloud, VisitsOf("a")).rows.size(), 2);

    now = 2001;
    EXPECT_EQ(Ask(cloud, VisitsOf("a", 1)).rows, std::vector{VisitRow("a", 1).row});
    EXPECT_EQ(Ask(cloud, ScanRows{"TavroVisit"}).rows.size(), 1);
}

TEST(CloudStore, SetsADamagedFileAside) {
    const TempDir folder;
    ASSERT_TRUE(ReplaceFile(folder.path() / "cloud.sqlite", std::string(5000, 'x')));
    CloudStore::open(folder.path(), DataPath("provision"), kBuckets)->putObject("imgPark", "p", "bytes", "me");
    EXPECT_EQ(ReadFile(folder.path() / "cloud.sqlite.damaged-1"), std::string(5000, 'x'));
}

TEST(CloudStore, ProvisionsEachItemOnce) {
    const TempDir folder;
    const fs::path provision = folder.path() / "provision";
    fs::create_directories(provision / "objects/jsonPark");
    fs::create_directories(provision / "rows");
    fs::copy(DataPath("provision/tables.json"), provision);
    ASSERT_TRUE(ReplaceFile(provision / "objects/jsonPark/first", "shipped"));
    ASSERT_TRUE(ReplaceFile(provision / "rows/TavroParkPick.json", R"([{"OwnerName": "a", "Order": 3}])"));
    const Row featured = {{"OwnerName", Attribute::text("a")}, {"Order", Attribute::number(3)}};

    auto store = CloudStore::open(folder.path(), provision, kBuckets);
    EXPECT_EQ(store->findRow("TavroParkPick", featured), featured);
    store->deleteRow("TavroParkPick", featured);
    store->putObject("jsonPark", "first", "changed", CloudStore::kOperator);

    ASSERT_TRUE(ReplaceFile(provision / "objects/jsonPark/second", "added"));
    store = CloudStore::open(folder.path(), provision, kBuckets);
    EXPECT_EQ(store->findRow("TavroParkPick", featured), std::nullopt);
    EXPECT_EQ(store->getObject("jsonPark", "first"), "changed");
    EXPECT_EQ(store->getObject("jsonPark", "second"), "added");
    store->deleteObject("jsonPark", "second");
    EXPECT_EQ(store->ownerOf("jsonPark", "second"), CloudStore::kOperator) << "no player may take its place";
}

}  // namespace
}  // namespace velmora
