/*
 * Checks the embedded cloud, first through the requests a game sends and then at the level of the
 * CloudStore that keeps tables and objects in a SQLite file. The store tests write as a named
 * owner or as the operator, then read back contents, ownership and byte counts. Each of them opens
 * its store in a TempDir of its own, so nothing passes from one test to the next. Some prepare
 * that folder first, with a damaged file, shipped items or an older schema, because opening the
 * store is the step under test.
 */
#include <functional>

#include <nlohmann/json.hpp>

#include "cloud/cloud_fixture.h"
#include "platform/cloud/cloud.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/embedded_cloud.h"
#include "platform/cloud/wire.h"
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
    // The callback writes to a local by reference, so the reply has to arrive while this test is
    // still running.
    cloud().send(InvokeFunction{"getUtcTime"}, [&](const CloudReply& answer) { reply = answer.bytes; });
    // Still empty: the send may not call back before it returns, so callers need not expect to be
    // re-entered.
    EXPECT_EQ(reply, "");
    game.runFrame();
    // The body is a time in milliseconds, 1 June 2026 at noon UTC. An exact match is possible only
    // because the test application runs on a fixed clock.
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

    // One second past the expiry of 2000. The cloud reads this variable through its clock
    // function, so the assignment alone moves its time.
    now = 2001;
    EXPECT_EQ(Ask(cloud, VisitsOf("a", 1)).rows, std::vector{VisitRow("a", 1).row});
    EXPECT_EQ(Ask(cloud, ScanRows{"TavroVisit"}).rows.size(), 1);
}

TEST(CloudStore, SetsADamagedFileAside) {
    const TempDir folder;
    // SQLite takes an empty file for a new database, so the damage has to be real content without
    // its header.
    ASSERT_TRUE(ReplaceFile(folder.path() / "cloud.sqlite", std::string(5000, 'x')));
    // Storing an object shows that a fresh, usable store took the damaged one's place.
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
    // The shipped row as the store holds it: a JSON string becomes a text attribute and a JSON
    // number a numeric one.
    const Row featured = {{"OwnerName", Attribute::text("a")}, {"Order", Attribute::number(3)}};

    auto store = CloudStore::open(folder.path(), provision, kBuckets);
    EXPECT_EQ(store->findRow("TavroParkPick", featured), featured);
    store->deleteRow("TavroParkPick", featured);
    store->putObject("jsonPark", "first", "changed", CloudStore::kOperator);

    ASSERT_TRUE(ReplaceFile(provision / "objects/jsonPark/second", "added"));
    // The new store opens before the assignment lets go of the old one, so for a moment both have
    // the same database open.
    store = CloudStore::open(folder.path(), provision, kBuckets);
    // A second opening brings in only what is new. The deleted row stays deleted and the changed
    // object keeps its change.
    EXPECT_EQ(store->findRow("TavroParkPick", featured), std::nullopt);
    EXPECT_EQ(store->getObject("jsonPark", "first"), "changed");
    EXPECT_EQ(store->getObject("jsonPark", "second"), "added");
    store->deleteObject("jsonPark", "second");
    EXPECT_EQ(store->ownerOf("jsonPark", "second"), CloudStore::kOperator) << "no player may take its place";
}

TEST(CloudStore, AnObjectReadInPiecesIsNeverMixedWithTheOneThatTakesItsPlace) {
    const TempDir folder;
    auto store = CloudStore::open(folder.path(), DataPath("provision"), kBuckets);
    store->putObject("jsonPark", "park", "abcdef", "me");
    const auto whole = store->findObject("jsonPark", "park");
    EXPECT_EQ(whole->size(), 6);
    // The second piece asks for 4 bytes at offset 4 but only 2 remain, so it gives "ef". At offset
    // 6, the very end, a read gives nothing and does not throw.
    EXPECT_EQ(store->readObject(*whole, 0, 4) + store->readObject(*whole, 4, 4), "abcdef");
    EXPECT_EQ(store->readObject(*whole, 6, 4), "");
    EXPECT_THROW(store->findObject("jsonPark", "absent"), CloudError);

    // Replaced in its row; removed, and then stored again in the row that it left; or another object in that row.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"replaced", [&] { store->putObject("jsonPark", "park", "ABCDEF", "me"); }},
        {"stored again",
         [&] {
             store->deleteObject("jsonPark", "park");
             // The same key and the same bytes still make another object, so comparing contents
             // would not be enough to tell them apart.
             store->putObject("jsonPark", "park", "abcdef", "me");
         }},
        {"another in its row",
         [&] {
             store->deleteObject("jsonPark", "park");
             store->putObject("jsonPark", "other", "uvwxyz", "me");
         }},
    };
    for (const auto& c : changes) {
        // Every case starts from the same object, with its first half already read. The second
        // half, asked for through the old handle, must throw and never give "DEF" or "xyz".
        store->putObject("jsonPark", "park", "abcdef", "me");
        const auto object = store->findObject("jsonPark", "park");
        EXPECT_EQ(store->readObject(*object, 0, 3), "abc") << c.what;
        c.change();
        EXPECT_THROW(store->readObject(*object, 3, 3), CloudError) << c.what;
        // Only the last case leaves this object behind; in the others the deletion meets nothing
        // and must pass quietly.
        store->deleteObject("jsonPark", "other");
    }
}

TEST(CloudStore, CountsWhatEachOwnerHoldsThroughEveryChange) {
    const TempDir folder;
    auto store = CloudStore::open(folder.path(), DataPath("provision"), kBuckets);
    store->limitEachOwnerTo(1000);
    Row visit = VisitRow("a", 1).row;
    visit["EpochTimeTTL"] = Attribute::number(10);
    // A row counts for its owner by the length of its serialised form.
    const auto visitBytes = static_cast<std::int64_t>(DumpWire(ToWire(visit)).size());

    store->putObject("jsonPark", "k", std::string(30, 'x'), "me");
    // Replacing an object swaps its size in the count: 40 bytes, not 30 + 40.
    store->putObject("jsonPark", "k", std::string(40, 'x'), "me");
    EXPECT_EQ(store->storedBytesOf("me"), 40);
    store->putRow("TavroVisit", visit, "me");
    store->putRow("TavroVisit", visit, "me");
    EXPECT_EQ(store->storedBytesOf("me"), 40 + visitBytes);
    // The expired row gives its bytes back just as a deleted object does.
    EXPECT_EQ(store->removeExpired(11, 10), 1);
    store->deleteObject("jsonPark", "k");
    EXPECT_EQ(store->storedBytesOf("me"), 0);

    // One byte over the limit of 1000.
    EXPECT_THROW(store->putObject("jsonPark", "big", std::string(1001, 'x'), "me"), CloudError);
    EXPECT_THROW(store->getObject("jsonPark", "big"), CloudError) << "nothing of a refused write is kept";
    EXPECT_EQ(store->storedBytesOf("me"), 0);
    store->putObject("jsonPark", "big", std::string(1001, 'x'), CloudStore::kOperator);
    EXPECT_EQ(store->getObject("jsonPark", "big").size(), 1001);
    store->putObject("jsonPark", "mine", "x", "me");
    store->putObject("jsonPark", "mine", std::string(2000, 'x'), CloudStore::kOperator);
    // The object still counts for the player it belongs to, whose total now stands above the
    // limit.
    EXPECT_EQ(store->storedBytesOf("me"), 2000) << "the operator may replace a player's object with any size";
}

TEST(CloudStore, OpensAStoreFromBeforeItCountedWhatOwnersHold) {
    const TempDir folder;
    const Row visit = VisitRow("a", 1).row;
    {
        SqlDatabase old(folder.path() / "cloud.sqlite");
        old.script(
            "CREATE TABLE items (tbl BLOB, hash BLOB, rank INTEGER, expires INTEGER, item BLOB, "
            "PRIMARY KEY (tbl, hash, rank)) WITHOUT ROWID;"
            "CREATE TABLE objects (role BLOB, key BLOB, owner BLOB, bytes BLOB, PRIMARY KEY (role, key));");
        old.execute("INSERT INTO objects VALUES (?, ?, ?, ?)", "jsonPark", "k", "me", "twelve bytes");
        // The expiry is the largest 64-bit integer, so the row never falls due. The old table has
        // no column for an owner.
        old.execute("INSERT INTO items VALUES (?, ?, ?, 9223372036854775807, ?)", "TavroVisit", "a",
                    std::stoll(visit.at("VisitDate").value), DumpWire(ToWire(visit)));
    }
    auto store = CloudStore::open(folder.path(), DataPath("provision"), kBuckets);
    EXPECT_EQ(store->storedBytesOf("me"), 12);
    EXPECT_EQ(store->findRow("TavroVisit", visit), visit);
    store->putRow("TavroVisit", visit, "me");
    // The old row counted for nobody. Written again by "me", it gains an owner and adds its size
    // to the 12 bytes of the object.
    EXPECT_EQ(store->storedBytesOf("me"), 12 + std::ssize(DumpWire(ToWire(visit))));
}

}  // namespace
}  // namespace velmora
