#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/cloud/cloud_store.h"
#include "platform/http/http_server.h"
#include "server/address_limit.h"
#include "server/daily_writes.h"
#include "server/keyring.h"
#include "server/row_limits.h"
#include "server/server_clock.h"

namespace velmora {

/// Answers, on one port, the few DynamoDB, S3, Lambda and Cognito requests that the game and its operator make.
class CloudApi : public HttpHandler {
public:
    static constexpr int kNewIdentityBurst = 20;
    static constexpr std::chrono::seconds kNewIdentityRefill{30};
    /// Four parks at the largest upload each, which is far more than a player's game writes.
    static constexpr std::int64_t kStoredBytesPerPlayer = 4 * HttpServer::kMaxBodyBytes;
    /// What the whole store may hold unless the operator says otherwise: the parks, pictures and visits of tens of
    /// thousands of players, and a size that most disks have room for.
    static constexpr std::int64_t kDefaultStoredBytes = std::int64_t{10} << 30;

    /// Opens the store and the operator's credentials in the data folder, creating them at the first start.
    CloudApi(const std::filesystem::path& dataFolder, const std::filesystem::path& provision,
             const BucketNames& buckets);

    /// Players' writes that would take the store beyond this many bytes are refused, and the operator told.
    void limitStoredBytesTo(std::int64_t bytes);

    HttpResponse answer(const HttpRequest& request) override;
    HttpResponse refuse(const HttpRequest& request, int status) override;

    /// The user id that a room pass proves. Safe on any thread.
    std::optional<std::string> admitToRooms(const std::string& pass) const;

private:
    HttpResponse route(const HttpRequest& request);
    HttpResponse answerTable(const HttpRequest& request);
    HttpResponse answerFunction(const HttpRequest& request) const;

    HttpResponse answerIdentity(const HttpRequest& request);
    std::string createIdentity(const std::string& clientAddress);
    std::string issueCredentials(const std::string& identityId, const std::string& userId);

    HttpResponse answerObject(const HttpRequest& request);
    HttpResponse answerUpload(const std::string& bucket, const HttpRequest& request);
    HttpResponse listBuckets(const Caller& caller);
    HttpResponse listObjects(const Caller& caller, const std::string& bucket, const HttpFields& query);
    HttpResponse getObject(const Caller& caller, const std::string& bucket, const std::string& key);
    HttpResponse putObject(const Caller& caller, const std::string& bucket, const std::string& key,
                           std::string_view bytes);
    HttpResponse deleteObject(const Caller& caller, const std::string& bucket, const std::string& key);

    /// Whether the caller's address may write that many bytes more today; the operator may write anything.
    bool mayWriteToday(const Caller& caller, std::size_t bytes, std::int64_t now) const;
    /// They are stored.
    void noteWritten(const Caller& caller, std::size_t bytes, std::int64_t now);
    void removeExpiredRows(const std::stop_token& stop);
    /// With the server's date, which the game's clients set their clocks by.
    HttpResponse dated(HttpResponse response) const;

    ServerClock clock_;
    Keyring keyring_;
    /// A first start takes one; a machine that asks for many is slowed to a few a minute.
    AddressLimit newIdentities_{kNewIdentityBurst, kNewIdentityRefill};
    /// Held across an access check and the write that it allows.
    std::mutex storeMutex_;
    std::unique_ptr<CloudStore> store_;
    RowLimits limits_;
    DailyWrites writes_;
    std::chrono::steady_clock::time_point toldOfFullStore_;
    std::jthread remover_;
};

}  // namespace velmora
