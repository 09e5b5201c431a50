#pragma once

#include <chrono>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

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
        std::string address;
        double turns;
        Clock::time_point updated;
    };
    using Buckets = std::list<Bucket>;

    double turnsOf(const Bucket& bucket, Clock::time_point now) const;
    Bucket& bucketOf(const std::string& address, Clock::time_point now);

    int burst_;
    Clock::duration refill_;
    std::mutex mutex_;
    // The least recently heard from first.
    Buckets buckets_;
    std::unordered_map<std::string, Buckets::iterator> byAddress_;
};

}  // namespace velmora
