/*
 * Starts the real server as a separate process and talks to it with the game's network client and
 * with a boto3 script, then checks request authentication and the address limit directly in this
 * process. A client keeps its identity in the folder it is given, so two clients on one folder are
 * the same player and two folders make two players. The server likewise keeps its state in its own
 * folder, which lets a test stop it and start another on the same data. The in-process tests pass
 * times in as arguments and never wait.
 */
#include "cloud/cloud_fixture.h"
#include "platform/cloud/cloud_error.h"
#include "playtest/temp_dir.h"
#include "server/address_limit.h"
#include "server/authentication.h"
#include "support/child_process.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(Server, AnswersTheGamesClientAndStopsCleanly) {
    const TempDir folder;
    ServerProcess server(folder.path() / "server");
    {
        NetworkCloud cloud(ProviderAt(server.url()), folder.path());
        ExpectTablesAndObjectsWork(cloud);
        // Only the beginning is compared, since this server tells the real time.
        EXPECT_TRUE(Ask(cloud, InvokeFunction{"getUtcTime"}).bytes.starts_with(R"({"statusCode":200,"body":")"));
    }
    // Exactly 0600: the operator's credentials can be read and written by the account that runs
    // the server and by no other.
    EXPECT_EQ(fs::status(folder.path() / "server/operator-credentials").permissions(), fs::perms{0600});
    EXPECT_EQ(server.stop(SIGTERM), 0);
}

TEST(Server, StartedOnATestsClockTellsItsPlayersThatDayAndTakesTheirSignaturesByIt) {
    const TempDir folder;
    const ServerProcess server(folder.path() / "server", 0, ClockOnBattlePark(12));
    NetworkCloud cloud(ProviderAt(server.url()), folder.path());
    const std::string userId(32, 'c');
    cloud.nameUser(userId);
    // An empty error means that the server accepted the signed write while running on the given
    // day.
    EXPECT_EQ(Ask(cloud, ErrorReportRow(userId, "dated")).error, "");
    const std::string told = Ask(cloud, InvokeFunction{"getUtcTime"}).bytes;
    // 14 June 2026 at noon UTC, or a little after.
    const std::int64_t milliseconds = std::stoll(told.substr(told.rfind(':') + 2));
    EXPECT_GE(milliseconds, 1'781'438'400'000) << told;
    // The server's clock runs on from noon, so the answer may be up to a minute later.
    EXPECT_LT(milliseconds, 1'781'438'460'000) << told;
}

TEST(Server, AnswersBoto3AndKeepsPlayersToTheirRights) {
    const TempDir folder;
    const ServerProcess server(folder.path());
    // The script signs in as the operator with the credentials file that the server wrote into its
    // folder.
    ChildProcess checks({"/usr/bin/python3", SourcePath("tests/cloud/boto3_checks.py"), server.url(),
                         folder.path() / "operator-credentials"});
    EXPECT_EQ(checks.wait(), 0);
}

TEST(Server, WhatItAcknowledgedSurvivesAKillAndSoDoesOwnership) {
    const TempDir folder;
    {
        ServerProcess server(folder.path() / "server");
        NetworkCloud cloud(ProviderAt(server.url()), folder.path());
        cloud.nameUser(kTestUser);
        ASSERT_EQ(Ask(cloud, VisitRow(kPublishedOwner, 1)).error, "");
        ASSERT_EQ(Ask(cloud, PostObject{kLayouts, "mine", "first"}).error, "");
        // SIGKILL cannot be handled, so the server gets no chance to write anything on its way
        // out. Only what it had stored before it answered can be found again.
        server.stop(SIGKILL);
    }
    const ServerProcess server(folder.path() / "server");
    const TempDir otherFolder;
    // On the first client's folder, so it is the player who stored the object; the other client is
    // a stranger who may read but not overwrite.
    NetworkCloud owner(ProviderAt(server.url()), folder.path());
    NetworkCloud other(ProviderAt(server.url()), otherFolder.path());
    EXPECT_EQ(Ask(other, VisitsOf(kPublishedOwner)).rows.size(), 1);
    EXPECT_EQ(Ask(other, GetObject{kLayouts, "mine"}).bytes, "first");
    EXPECT_EQ(Ask(other, PostObject{kLayouts, "mine", "stolen"}).error, "AccessDenied (HTTP 403)");
    EXPECT_EQ(Ask(owner, PostObject{kLayouts, "mine", "second"}).error, "");
}

TEST(Server, ReceivesWhatIsSentAsTheGameQuitsEvenUnderAnIdentityItNeverKnew) {
    const TempDir folder;
    // The client's folder is shared by both rounds but each server starts empty, so in the second
    // round the client arrives with an identity issued by the first server.
    for (const char* name : {"first", "second"}) {
        const ServerProcess server(folder.path() / name);
        {
            NetworkCloud quitting(ProviderAt(server.url()), folder.path());
            quitting.nameUser(kTestUser);
            // The client is destroyed right after this, without waiting for the reply, so its
            // destructor has to see the request delivered.
            quitting.send(VisitRow(kPublishedOwner, 1), [](const CloudReply&) {});
        }
        NetworkCloud cloud(ProviderAt(server.url()), folder.path());
        EXPECT_EQ(Ask(cloud, VisitsOf(kPublishedOwner)).rows.size(), 1);
    }
}

TEST(Server, RefusesAFolderOrAPortThatIsInUse) {
    const TempDir folder;
    const ServerProcess server(folder.path() / "first");
    EXPECT_THROW(ServerProcess(folder.path() / "first"), std::runtime_error);
    EXPECT_THROW(ServerProcess(folder.path() / "second", server.port()), std::runtime_error);
}

TEST(Authentication, RefusesARequestThatIsStaleOrWasChangedOnTheWay) {
    const Keyring keyring({"operator key", "operator secret"});
    const auto now = WallClock();
    const HttpRequest sent =
        EncodeRequest(VisitsOf("a"), {"http://host", "us-east-2"}, keyring.issue({"me"}, now + 1h), now);
    // Gives the owner on success and the error code on failure, so one comparison covers both. It
    // works on a copy, and no change carries over to the next case.
    const auto outcome = [&](std::chrono::minutes delay, const std::function<void(HttpRequest&)>& change) {
        HttpRequest request = sent;
        if (change) change(request);
        try {
            return AuthenticateRequest(request, "dynamodb", keyring, now + delay).owner;
        } catch (const CloudError& error) {
            return error.code();
        }
    };
    EXPECT_EQ(outcome(14min, {}), "me");
    EXPECT_EQ(outcome(16min, {}), "InvalidSignatureException");
    EXPECT_EQ(outcome(-16min, {}), "InvalidSignatureException");
    // After 61 minutes the signature is stale as well, but the expired token is what gets
    // reported.
    EXPECT_EQ(outcome(61min, {}), "ExpiredTokenException");
    // A trailing space leaves the JSON equal in meaning; the signature covers the exact bytes.
    EXPECT_EQ(outcome(0min, [](auto& r) { r.body += ' '; }), "InvalidSignatureException");
    EXPECT_EQ(outcome(0min, [](auto& r) { r.headers["x-amz-target"] += 'x'; }), "InvalidSignatureException");
    EXPECT_EQ(outcome(0min, [](auto& r) { r.headers["x-amz-security-token"].replace(0, 2, "operator"); }),
              "UnrecognizedClientException");
    EXPECT_EQ(outcome(0min, [](auto& r) { r.headers["authorization"].resize(30); }), "IncompleteSignatureException");
}

TEST(AddressLimit, GivesAFewTurnsAtOnceThenOneEachWhileToEachAddress) {
    AddressLimit limit(3, 10s);
    // Three turns at once, then one for each 10 seconds. Address "a" uses its three at 0, is
    // refused at 9, has one more at 10 and none at 11. By 100 nine turns' worth of time has
    // passed, yet it gets only three.
    const struct {
        const char* address;
        std::chrono::seconds at;
        bool allowed;
    } cases[] = {{"a", 0s, true},   {"a", 0s, true},   {"a", 0s, true},   {"a", 0s, false},
                 {"b", 0s, true},   {"a", 9s, false},  {"a", 10s, true},  {"a", 11s, false},
                 {"a", 100s, true}, {"a", 100s, true}, {"a", 100s, true}, {"a", 100s, false}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(limit.take(cases[i].address, AddressLimit::Clock::time_point{} + cases[i].at), cases[i].allowed)
            << "turn " << i;
    }
}

TEST(AddressLimit, CountsAnIpv6HouseholdAsOneAddress) {
    // An IPv6 address is cut to its first 56 bits, which drops the low byte of the fourth group:
    // 1ff becomes 100, while 200 is another household. An IPv4 address in IPv6 form counts as
    // plain IPv4, and text that is no address gives an empty string.
    const struct {
        const char* address;
        const char* client;
    } cases[] = {
        {"192.0.2.7", "192.0.2.7"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"2001:db8:0:1ff:1234::1", "2001:db8:0:100::/56"},
        {"2001:db8:0:100::", "2001:db8:0:100::/56"},
        {"2001:db8:0:200::1", "2001:db8:0:200::/56"},
        {"::1", "::/56"},
        {"not an address", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpServer::ClientOf(c.address), c.client) << c.address;
}

TEST(AddressLimit, ForgetsTheAddressHeardFromLeastRecentlyWhenFullRatherThanRefuseANewOne) {
    AddressLimit limit(1, 10s);
    const AddressLimit::Clock::time_point at{};
    for (std::size_t i = 0; i < AddressLimit::kMaxAddresses; ++i) ASSERT_TRUE(limit.take(std::to_string(i), at));
    EXPECT_FALSE(limit.take("1", at)) << "heard from again, it stays";
    EXPECT_TRUE(limit.take("new", at));
    // Taking "0" back makes room by forgetting yet another address, which must be neither "1" nor
    // "new", both heard from more recently.
    EXPECT_TRUE(limit.take("0", at)) << "the least recent was forgotten";
    EXPECT_FALSE(limit.take("1", at));
    EXPECT_FALSE(limit.take("new", at));
}

}  // namespace
}  // namespace velmora
