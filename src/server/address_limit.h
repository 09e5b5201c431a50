#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace velmora {

/// How often each client address may do something: a few at once, then one each while. Safe on several threads.
class AddressLimit {
public:
    using Clock = std::chrono::steady_clock;

    AddressLimit(int burst, Clock::duration refill) : burst_(burst), refill_(refill) {}

    /// Takes one of the address's turns, if it has one left.
    bool take(const std::string& address, Clock::time_point now = Clock::now());

private:
    /// Addresses beyond this many are refused until some have had their turns back.
    static constexpr std::size_t kMaxAddresses = 65'536;

    struct Bucket {
        double turns;
        Clock::time_point updated;
    };

    double turnsOf(const Bucket& bucket, Clock::time_point now) const;
    void forgetFullBuckets(Clock::time_point now);

    int burst_;
    Clock::duration refill_;
    std::mutex mutex_;
    std::map<std::string, Bucket> buckets_;
};

}  // namespace velmora
