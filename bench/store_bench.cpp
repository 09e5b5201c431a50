#include <cstring>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/cloud/cloud_settings.h"
#include "platform/device/memory.h"
#include "platform/storage/data_files.h"
#include "playtest/temp_dir.h"
#include "server/access_rules.h"
#include "server/row_limits.h"

namespace velmora {
namespace {

constexpr double kMegabyte = 1e6;

/// 32 characters, as user ids and the hashes that name identities are.
std::string NameOf(const char* kind, std::int64_t number) {
    return fmt::format("{}{:0{}}", kind, number, 32 - std::strlen(kind));
}

/// The visits that the server remembers when as many visitors as it keeps have each fetched as many parks as it keeps
/// for each: what they take in memory, and what a row's check and note then cost, each from an address of its own.
void VisitMarks(benchmark::State& state) {
    const auto before = static_cast<double>(CurrentMemoryUse().allocated);
    auto limits = std::make_unique<RowLimits>();
    const auto visitors = static_cast<std::int64_t>(RowLimits::kMostVisitors);
    const auto parks = static_cast<std::int64_t>(RowLimits::kVisitsPerVisitor);
    for (std::int64_t visitor = 0; visitor < visitors; ++visitor) {
        for (std::int64_t park = 0; park < parks; ++park) {
            limits->noteArrival(NameOf("identity", visitor), NameOf("owner", visitor * parks + park), visitor);
        }
    }
    state.counters["MB"] = (static_cast<double>(CurrentMemoryUse().allocated) - before) / kMegabyte;
    // Newcomers push the quietest out, so the checks and notes include the searches for them.
    std::int64_t row = 0;
    for (auto _ : state) {
        const std::string visitor = NameOf("newcomer", row);
        const std::string owner = NameOf("owner", row);
        const std::string address = NameOf("address", row);
        const std::int64_t now = visitors + row;
        limits->noteArrival(visitor, owner, now);
        if (limits->mayVisit(visitor, address, owner, 1, now)) limits->noteVisit(visitor, address, owner, 1, now);
        ++row;
    }
    state.counters["remembered"] = static_cast<double>(limits->visitorsRemembered());
    // By then the newcomers' rows fill the payments from addresses to owners too.
    state.counters["MB_after"] = (static_cast<double>(CurrentMemoryUse().allocated) - before) / kMegabyte;
}
BENCHMARK(VisitMarks)->Iterations(200'000)->Unit(benchmark::kMicrosecond);

/// The first start on a store from before user ids were claimed: the ids named in its visit rows, ten rows for each
/// of as many visitors, given to the identities that wrote them.
void BindOldUserIds(benchmark::State& state) {
    const TempDir folder;
    const auto store = CloudStore::open(folder.path(), DataPath("provision"), ReadBucketNames(Settings::shipped()));
    constexpr int kRowsEach = 10;
    for (std::int64_t row = 0; row < state.range() * kRowsEach; ++row) {
        const std::int64_t visitor = row / kRowsEach;
        const Row visit = {{"OwnerName", Attribute::text(NameOf("owner", row % 1000))},
                           {"VisitDate", Attribute::number(20260601120000000 + row)},
                           {"VisitorName", Attribute::text(NameOf("visitor", visitor))},
                           {"VisitorTrick", Attribute::text(std::string(299, '0'))},
                           {"Ex", Attribute::number(12)}};
        store->putRow("TavroVisit", visit, NameOf("identity", visitor));
    }
    for (auto _ : state) {
        const OldUserBinding binding = BindOldUserIds(*store);
        state.counters["bound"] = binding.bound;
    }
}
BENCHMARK(BindOldUserIds)->Arg(1'000)->Arg(10'000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora
