#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "platform/cloud/cloud_settings.h"
#include "platform/cloud/network_cloud.h"
#include "platform/http/http_server.h"
#include "state/dates.h"

namespace velmora {

inline const BucketNames kBuckets = ReadBucketNames(Settings::shipped());
inline const std::string kLayouts = kBuckets.at("jsonPark");

inline ProviderSettings ProviderAt(const std::string& url) {
    Settings settings = Settings::shipped();
    settings.set("cloud.server", url);
    return ReadProviderSettings(settings).value();
}

inline std::string LoopbackUrl(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

/// Sends a request and waits for its reply.
inline CloudReply Ask(CloudBackend& cloud, CloudRequest request) {
    std::optional<CloudReply> reply;
    cloud.send(std::move(request), [&reply](CloudReply answer) { reply = std::move(answer); });
    for (; !reply; std::this_thread::sleep_for(std::chrono::microseconds(200))) cloud.poll();
    return *reply;
}

/// Waits for the pass that the cloud's session gives the rooms.
inline std::string PassOf(NetworkCloud& cloud) {
    std::optional<std::string> pass;
    cloud.roomPass([&pass](std::string text) { pass = std::move(text); });
    for (; !pass; std::this_thread::sleep_for(std::chrono::milliseconds(1))) cloud.poll();
    return *pass;
}

/// The user id that the tests' player names to the server, and so holds there.
inline const std::string kTestUser = "testplayer0000000000000000000001";

/// Owners of parks that every store is given, featured: only a published park is visited.
inline const std::string kPublishedOwner = "1en1ov91lhitd7vs436j4wgpy0kinjcw";
inline const std::string kOtherPublishedOwner = "ajb6aw0jp5fpm5pgfv5ym107z0dvxob3";

/// Now, as the game writes a date: yyyyMMddHHmmssfff.
inline std::int64_t DateNumber(std::chrono::sys_seconds time = WallClock()) {
    return ToDateNumber(time);
}

/// A visit of the tests' player, `step` milliseconds after the tests began, where a server takes its date.
inline SaveRow VisitRow(const std::string& owner, std::int64_t step, int ex = 1) {
    static const std::int64_t start = DateNumber();
    return {"TavroVisit",
            {{"OwnerName", Attribute::text(owner)},
             {"VisitDate", Attribute::number(start + step)},
             {"VisitorName", Attribute::text(kTestUser)},
             {"VisitorDisplayName", Attribute::text("さくら \"'; --")},
             {"Ex", Attribute::number(ex)}}};
}

/// A gift row as the game writes it, addressed to the start of the user id.
inline SaveRow GiftRow(const std::string& userId, int x, int progress) {
    return {"TavroCompensation",
            {{"UserName", Attribute::text(userId.substr(0, 10))},
             {"X", Attribute::number(x)},
             {"Progress", Attribute::number(progress)}}};
}

inline SaveRow PaidGiftRow(int x) {
    return GiftRow(kTestUser, x, 1);
}

inline SaveRow ErrorReportRow(const std::string& userId, const std::string& condition) {
    return {"TavroErrorReport", {{"UserName", Attribute::text(userId)}, {"Condition", Attribute::text(condition)}}};
}

inline QueryRows VisitsOf(const std::string& owner, int limit = 100) {
    return {"TavroVisit", "OwnerName", Attribute::text(owner), limit};
}

/// What the game relies on, whoever answers.
inline void ExpectTablesAndObjectsWork(CloudBackend& cloud) {
    cloud.nameUser(kTestUser);
    // Dates have more digits than a double holds.
    const std::string& a = kPublishedOwner;
    for (const SaveRow& save : {VisitRow(a, 1), VisitRow(a, -9000, 2), VisitRow(a, 0, 3),
                                VisitRow(kOtherPublishedOwner, 0), VisitRow(a, 0, 7), PaidGiftRow(5), PaidGiftRow(6)}) {
        ASSERT_EQ(Ask(cloud, save).error, "");
    }
    EXPECT_EQ(Ask(cloud, VisitsOf(a, 2)).rows, (std::vector{VisitRow(a, 1).row, VisitRow(a, 0, 7).row}));
    const auto gifts = Ask(cloud, ScanRows{"TavroCompensation"}).rows;
    EXPECT_EQ(std::ranges::count(gifts, PaidGiftRow(5).row) + std::ranges::count(gifts, PaidGiftRow(6).row), 2);
    EXPECT_EQ(Ask(cloud, VisitsOf("nobody")).error, "");
    EXPECT_TRUE(Ask(cloud, ScanRows{"NoSuchTable"}).failed());
    EXPECT_TRUE(Ask(cloud, SaveRow{"TavroVisit", {{"OwnerName", Attribute::text("a")}}}).failed());

    std::string bytes = "\r\n--\r\n";
    for (int i = 0; i < 100'000; ++i) bytes += static_cast<char>(i * 7);
    for (const std::string& key : {"pj_" + kTestUser + ".json", std::string("with space+plus")}) {
        EXPECT_TRUE(Ask(cloud, GetObject{kLayouts, key}).failed());
        EXPECT_EQ(Ask(cloud, PostObject{kLayouts, key, "old"}).error, "");
        EXPECT_EQ(Ask(cloud, PostObject{kLayouts, key, bytes}).error, "");
        EXPECT_TRUE(Ask(cloud, GetObject{kLayouts, key}).bytes == bytes) << key;
    }
}

/// An HTTP server that answers as a test tells it to.
class ScriptedServer : HttpHandler {
public:
    using Script = std::function<HttpResponse(const HttpRequest&)>;

    explicit ScriptedServer(Script script) : script_(std::move(script)) {}

    std::string url() const { return LoopbackUrl(server_.port()); }

private:
    HttpResponse answer(const HttpRequest& request) override { return script_(request); }
    HttpResponse refuse(const HttpRequest& /*request*/, int status) override { return {status}; }

    Script script_;
    HttpServer server_{"127.0.0.1", 0, *this};
};

inline bool IsIdentityCall(const HttpRequest& request) {
    return FieldOf(request.headers, "x-amz-target").starts_with("AWSCognito");
}

/// Answers both identity calls at once. The access key is the one that s3rver knows.
inline HttpResponse IdentityReply(std::chrono::sys_seconds expiry = WallClock() + std::chrono::hours(1)) {
    return {.body = R"({"IdentityId":"pool:1","Credentials":{"AccessKeyId":"S3RVER","SecretKey":"S3RVER",)"
                    R"("SessionToken":"token","Expiration":)" +
                    std::to_string(expiry.time_since_epoch().count()) + ".5}}"};
}

}  // namespace velmora
