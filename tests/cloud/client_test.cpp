/*
 * Sends requests through a NetworkCloud and checks which succeed, against servers started for the
 * test: scripted ones that answer identity calls and requests as the case needs, and child
 * processes that speak the real protocols. The cloud gets a temporary folder, where it keeps its
 * identity, and its replies arrive while Ask polls it.
 */
#include <atomic>

#include "cloud/cloud_fixture.h"
#include "playtest/temp_dir.h"
#include "support/child_process.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

// The order matters: the garbage test checks just the first four where the cloud can't judge the
// replies to the last two.
const std::vector<CloudRequest> kOneOfEach = {VisitRow("a", 1),         VisitsOf("a"),
                                              ScanRows{"TavroVisit"},   PostObject{kLayouts, "k", "x"},
                                              GetObject{kLayouts, "k"}, InvokeFunction{"getUtcTime"}};

TEST(NetworkCloud, SpeaksWithDynaliteAndS3rver) {
    if (!std::filesystem::exists(SourcePath("tools/peers/node_modules"))) GTEST_SKIP() << "./check installs them";
    const TempDir folder;
    const ChildProcess peers({"node", SourcePath("tools/peers/start.js"), folder.path(), kLayouts});
    const ScriptedServer pool([](const HttpRequest&) { return IdentityReply(); });
    const std::string ports = peers.readLine();
    ASSERT_NE(ports, "");
    ProviderSettings settings = ProviderAt(pool.url());
    settings.tables.url = LoopbackUrl(std::stoi(ports));
    // The line holds two ports, as in "4567 4568": stoi stops at a space but skips one in front,
    // which gives 4567 for the tables and 4568 for the objects.
    settings.objects.url = LoopbackUrl(std::stoi(ports.substr(ports.find(' '))));
    ASSERT_EQ(ChildProcess({"/usr/bin/python3", SourcePath("tests/cloud/create_table.py"), settings.tables.url}).wait(),
              0);

    NetworkCloud cloud(settings, folder.path());
    ExpectTablesAndObjectsWork(cloud);
}

TEST(NetworkCloud, FailsWhenNobodyListens) {
    const TempDir folder;
    // The server is a temporary and is gone after this statement, so the url names a port that was
    // just closed.
    const std::string url = ScriptedServer({}).url();
    NetworkCloud cloud(ProviderAt(url), folder.path());
    for (const CloudRequest& request : kOneOfEach) EXPECT_TRUE(Ask(cloud, request).failed());
}

TEST(NetworkCloud, GivesUpOnAStalledServerWithoutEverWaitingForIt) {
    const TempDir folder;
    std::atomic<bool> stalled = true;
    const ScriptedServer server([&stalled](const HttpRequest& request) {
        // Identity calls get through, so it is the table requests that hang, until stalled
        // changes.
        if (!IsIdentityCall(request)) stalled.wait(true);
        return IdentityReply();
    });
    NetworkCloud cloud(ProviderAt(server.url()), folder.path(), 300ms);

    // More requests than connections: the time limit holds for those in the queue too.
    int failures = 0;
    for (int i = 0; i < 48; ++i)
        cloud.send(VisitsOf("a"), [&](const CloudReply& reply) { failures += reply.failed(); });
    // All 48 sends have returned without a callback, since nothing has polled yet.
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(Ask(cloud, VisitsOf("a")).failed());
    EXPECT_EQ(failures, 48);
    stalled = false;
    stalled.notify_all();
}

TEST(NetworkCloud, TakesGarbageForAFailure) {
    const HttpResponse garbage[] = {{200, {}, "<html>Log in to this network</html>"},
                                    {200, {}, R"({"Items":7,"IdentityId":7})"},
                                    {200, {}, std::string(100'000, '[')},
                                    {500, {}, R"({"__type":7})"},
                                    {302, {{"location", "http://127.0.0.1:1/"}}, ""}};
    for (const HttpResponse& response : garbage) {
        for (const bool poolWorks : {false, true}) {
            const TempDir folder;
            const ScriptedServer server([&](const HttpRequest& request) {
                // With poolWorks false the identity call itself gets the garbage, so the request
                // fails for want of credentials.
                return poolWorks && IsIdentityCall(request) ? IdentityReply() : response;
            });
            NetworkCloud cloud(ProviderAt(server.url()), folder.path());
            // Whether an object or a function's result is garbage is for their readers to tell.
            const std::size_t checked = poolWorks && response.succeeded() ? 4 : kOneOfEach.size();
            for (std::size_t i = 0; i < checked; ++i) {
                EXPECT_TRUE(Ask(cloud, kOneOfEach[i]).failed()) << i << response.body.substr(0, 40);
            }
        }
    }
}

TEST(NetworkCloud, SignsByTheServersClockWhenTheDevicesIsWrong) {
    const TempDir folder;
    // 400 days ahead of this machine; the date header on every reply is what tells the client.
    const auto serverTime = WallClock() + 24h * 400;
    const ScriptedServer server([serverTime](const HttpRequest& request) {
        HttpResponse response = IdentityReply(serverTime + 1h);
        // Sends back the time that the request was signed with, so that the test can read it from
        // the reply's bytes.
        if (!IsIdentityCall(request)) response.body = FieldOf(request.headers, "x-amz-date");
        response.headers["date"] = FormatHttpDate(serverTime);
        return response;
    });
    NetworkCloud cloud(ProviderAt(server.url()), folder.path());
    const auto signedAt = ParseUtc(Ask(cloud, GetObject{kLayouts, "k"}).bytes, kSignatureTime);
    EXPECT_LT(std::chrono::abs(signedAt.value() - serverTime), 1min);
}

TEST(NetworkCloud, RefreshesCredentialsThatEndOrAreRefusedButKeepsItsIdentity) {
    // Credentials with a minute left are exchanged again before the second request. One refusal
    // leads to a new exchange and a retry that the caller doesn't notice; after two in a row the
    // request fails, and the next one succeeds without a third exchange.
    const struct {
        std::chrono::minutes lifetime;
        int refusals, expectedExchanges;
        bool firstSucceeds;
    } cases[] = {{60min, 0, 1, true}, {1min, 0, 2, true}, {60min, 1, 2, true}, {60min, 2, 2, false}};
    // Shared by the four clouds, so that the identity got by the first is found by the rest and
    // GetId is called once in all.
    const TempDir folder;
    std::atomic<int> identities = 0;
    for (const auto& c : cases) {
        std::atomic<int> exchanges = 0;
        std::atomic<int> refusals = c.refusals;
        const ScriptedServer server([&](const HttpRequest& request) -> HttpResponse {
            if (!IsIdentityCall(request)) {
                return refusals-- > 0 ? HttpResponse{400, {}, R"({"__type":"x#ExpiredTokenException"})"}
                                      : HttpResponse{200, {}, "{}"};
            }
            ++(request.headers.at("x-amz-target").ends_with("GetId") ? identities : exchanges);
            return IdentityReply(WallClock() + c.lifetime);
        });
        NetworkCloud cloud(ProviderAt(server.url()), folder.path());
        EXPECT_EQ(!Ask(cloud, VisitRow("a", 1)).failed(), c.firstSucceeds);
        EXPECT_EQ(Ask(cloud, VisitRow("a", 1)).error, "");
        EXPECT_EQ(exchanges, c.expectedExchanges);
    }
    EXPECT_EQ(identities, 1);
}

TEST(NetworkCloud, RefusesACertificateThatNobodyVouchesFor) {
    const TempDir folder;
    const std::string script =
        "cd \"$0\" && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
        "-subj /CN=127.0.0.1 -keyout key -out certificate 2>/dev/null && exec openssl s_server "
        "-www -no_dhe -accept 127.0.0.1:0 -key key -cert certificate 2>/dev/null";
    // With sh -c the argument after the script becomes $0, here the folder.
    const ChildProcess server({"sh", "-c", script, folder.path()});
    const std::string listening = server.readLine();
    NetworkCloud cloud(ProviderAt("https://" + listening.substr(listening.find(' ') + 1)), folder.path());
    // The error has to mention the certificate, so a server that merely can't be reached doesn't
    // pass.
    EXPECT_NE(Ask(cloud, VisitsOf("a")).error.find("certificate"), std::string::npos);
}

}  // namespace
}  // namespace velmora
