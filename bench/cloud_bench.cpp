#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "loopback_cloud.h"

namespace velmora {
namespace {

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
    LoopbackCloud cloud([&state](CloudStore& store) { StoreVisits(store, state.range()); });
    std::int64_t sent = 0;
    const std::int64_t owners = state.range() / kVisitsPerOwner;
    const auto askBatch = [&] {
        for (int i = 0; i < kQueriesAtOnce; ++i) {
            const auto owner = Attribute::text(OwnerName(sent++ * kStride % owners));
            cloud.send(state, QueryRows{"TavroVisit", "OwnerName", owner, kVisitsPerOwner});
        }
        cloud.waitForAnswers();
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
    LoopbackCloud cloud;
    std::int64_t sent = 0;
    while (state.KeepRunningBatch(kQueriesAtOnce)) {
        for (int i = 0; i < kQueriesAtOnce; ++i) {
            const SaveRow visit{"TavroVisit",
                                {{"OwnerName", Attribute::text(OwnerName(sent % 1000))},
                                 {"VisitDate", Attribute::number(20260601120000000 + sent)},
                                 {"VisitorTrick", Attribute::text(std::string(299, '0'))},
                                 {"Ex", Attribute::number(12)}}};
            ++sent;
            cloud.send(state, visit);
        }
        cloud.waitForAnswers();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SignedWrite)->UseRealTime()->Iterations(6'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
