/*
 * Answers cloud requests inside the game's own process, from a CloudStore on disk and a clock
 * given to the constructor. send passes each request to tryAnswer, which picks the answer overload
 * for its kind and turns exceptions into failed replies. The callback has therefore run by the
 * time send returns.
 */
#include "platform/cloud/embedded_cloud.h"

#include "platform/cloud/functions.h"
#include "platform/cloud/wire.h"

namespace velmora {
namespace {

// One player's own rows expire few at a time, and each write takes some of them away.
constexpr int kExpiredRowsPerWrite = 64;

}  // namespace

EmbeddedCloud::EmbeddedCloud(std::filesystem::path dataFolder, std::filesystem::path provision, BucketNames buckets,
                             Clock clock)
    : dataFolder_(std::move(dataFolder)),
      provision_(std::move(provision)),
      buckets_(std::move(buckets)),
      clock_(std::move(clock)) {}

void EmbeddedCloud::send(CloudRequest request, CloudCallback done) {
    done(tryAnswer(request));
}

CloudReply EmbeddedCloud::tryAnswer(const CloudRequest& request) {
    // An exception from opening the store lands here too; store_ then stays empty, so the next
    // request that needs the store tries to open it again.
    try {
        return std::visit([this](const auto& kind) { return answer(kind); }, request);
    } catch (const std::exception& error) {
        return CloudReply::failure(error.what());
    }
}

CloudReply EmbeddedCloud::answer(const SaveRow& request) {
    // Cleaning up comes after the write, so a refused row removes nothing.
    store().putRow(request.table, request.row);
    store().removeExpired(now(), kExpiredRowsPerWrite);
    return {};
}

CloudReply EmbeddedCloud::answer(const QueryRows& request) {
    return CloudReply::ofRows(RowsOfPage(store().query(request, std::nullopt, now())));
}

CloudReply EmbeddedCloud::answer(const ScanRows& request) {
    // A limit of 0 sets no row count; the page then ends by size or with the table.
    return CloudReply::ofRows(RowsOfPage(store().scan(request.table, 0, std::nullopt, now())));
}

CloudReply EmbeddedCloud::answer(const GetObject& request) {
    return CloudReply::ofBytes(store().getObject(store().roleOf(request.bucket), request.key));
}

CloudReply EmbeddedCloud::answer(const PostObject& request) {
    store().putObject(store().roleOf(request.bucket), request.key, request.bytes, CloudStore::kOperator);
    return {};
}

CloudReply EmbeddedCloud::answer(const InvokeFunction& request) {
    return CloudReply::ofBytes(RunCloudFunction(request.name, clock_()));
}

CloudStore& EmbeddedCloud::store() {
    if (!store_) store_ = CloudStore::open(dataFolder_, provision_, buckets_);
    return *store_;
}

std::int64_t EmbeddedCloud::now() const {
    return std::chrono::system_clock::to_time_t(clock_());
}

}  // namespace velmora
