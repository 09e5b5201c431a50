#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/cloud/cloud_settings.h"
#include "platform/http/http_client.h"
#include "platform/storage/data_files.h"
#include "playtest/temp_dir.h"
#include "server/cloud_api.h"
#include "server/operator_credentials.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr int kVisitsPerOwner = 100;
constexpr int kQueriesAtOnce = 6;
/// A prime, so that the queries visit every owner in a scattered order.
constexpr int kStride = 7919;

std::string OwnerName(std::int64_t number) {
    return fmt::format("{:032}", number);
}

void StoreVisits(CloudStore& store, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        const Row visit = {{"OwnerName", Attribute::text(OwnerName(i / kVisitsPerOwner))},
                           {"VisitDate", Attribute::number(20260601120000000 + i)},
                           {"VisitorName", Attribute::text(OwnerName(i))},
                           {"VisitorWear", Attribute::text(std::string(33, '0'))},
                           {"VisitorTrick", Attribute::text(std::string(299, '0'))},
                           {"Ex", Attribute::number(12)}};
        store.putRow("TavroVisit", visit);
    }
}

/// The login's query for a full page of 100 visits, signed and sent over loopback, by rows stored.
void SignedQuery(benchmark::State& state) {
    const TempDir folder;
    const BucketNames buckets = ReadBucketNames(Settings::shipped());
    StoreVisits(*CloudStore::open(folder.path(), DataPath("provision"), buckets), state.range());
    CloudApi api(folder.path(), DataPath("provision"), buckets);
    const HttpServer server("127.0.0.1", 0, api);
    const Endpoint endpoint{fmt::format("http://127.0.0.1:{}", server.port()), "us-east-2"};
    const Credentials keys = LoadOperatorCredentials(folder.path());

    HttpClient client;
    std::int64_t sent = 0;
    const auto check = [&state](const HttpResponse& response) {
        if (!response.succeeded()) state.SkipWithError(response.body.c_str());
    };
    const std::int64_t owners = state.range() / kVisitsPerOwner;
    const auto askBatch = [&] {
        for (int i = 0; i < kQueriesAtOnce; ++i) {
            const auto owner = Attribute::text(OwnerName(sent++ * kStride % owners));
            const QueryRows query{"TavroVisit", "OwnerName", owner, kVisitsPerOwner};
            client.send(endpoint.url, EncodeRequest(query, endpoint, keys, WallClock()),
                        std::chrono::steady_clock::now() + 10s, check);
        }
        while (!client.idle()) client.poll(100ms);
    };

    // A server that has been up for a while has read every page once.
    while (sent < owners) askBatch();
    while (state.KeepRunningBatch(kQueriesAtOnce)) askBatch();
    state.SetItemsProcessed(state.iterations());
}
// A fixed count, because every trial run would store all the rows again.
BENCHMARK(SignedQuery)->Arg(1'000)->Arg(100'000)->UseRealTime()->Iterations(24'000)->Unit(benchmark::kMicrosecond);

/// A visit written as the game writes it, signed and sent over loopback, each acknowledged only once it is stored.
void SignedWrite(benchmark::State& state) {
    const TempDir folder;
    const BucketNames buckets = ReadBucketNames(Settings::shipped());
    CloudApi api(folder.path(), DataPath("provision"), buckets);
    const HttpServer server("127.0.0.1", 0, api);
    const Endpoint endpoint{fmt::format("http://127.0.0.1:{}", server.port()), "us-east-2"};
    const Credentials keys = LoadOperatorCredentials(folder.path());

    HttpClient client;
    std::int64_t sent = 0;
    const auto check = [&state](const HttpResponse& response) {
        if (!response.succeeded()) state.SkipWithError(response.body.c_str());
    };
    while (state.KeepRunningBatch(kQueriesAtOnce)) {
        for (int i = 0; i < kQueriesAtOnce; ++i) {
            const SaveRow visit{"TavroVisit",
                                {{"OwnerName", Attribute::text(OwnerName(sent % 1000))},
                                 {"VisitDate", Attribute::number(20260601120000000 + sent)},
                                 {"VisitorTrick", Attribute::text(std::string(299, '0'))},
                                 {"Ex", Attribute::number(12)}}};
            ++sent;
            client.send(endpoint.url, EncodeRequest(visit, endpoint, keys, WallClock()),
                        std::chrono::steady_clock::now() + 10s, check);
        }
        while (!client.idle()) client.poll(100ms);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SignedWrite)->UseRealTime()->Iterations(6'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
