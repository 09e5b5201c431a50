#pragma once

#include <chrono>
#include <mutex>
#include <string>

#include "server/recent_table.h"

namespace velmora {

/// How often each client address may do something: a few at once, then one each while. Safe on several threads.
class AddressLimit {
public:
    using Clock = std::chrono::steady_clock;

    /// Addresses beyond this many make the one heard from least recently forgotten, which then starts afresh.
    static constexpr std::size_t kMaxAddresses = 65'536;

    AddressLimit(int burst, Clock::duration refill) : burst_(burst), refill_(refill) {}

    /// Takes one of the address's turns, if it has one left.
    bool take(const std::string& address, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double turns = 0;
        Clock::time_point updated;
    };

    double turnsOf(const Bucket& bucket, Clock::time_point now) const;

    int burst_;
    Clock::duration refill_;
    std::mutex mutex_;
    // The one heard from last is touched last, so the one forgotten when the table is full is the one that has had its
    // turns back the longest, or, under a flood of new addresses, one of the flood.
    RecentTable<Bucket> buckets_{kMaxAddresses};
};

}  // namespace velmora
