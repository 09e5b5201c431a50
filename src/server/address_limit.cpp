#include "server/address_limit.h"

#include <algorithm>

namespace velmora {

double AddressLimit::turnsOf(const Bucket& bucket, Clock::time_point now) const {
    const double regained = std::chrono::duration<double>(now - bucket.updated) / refill_;
    return std::min(static_cast<double>(burst_), bucket.turns + regained);
}

// A full bucket is the same as none, so forgetting it changes nothing.
void AddressLimit::forgetFullBuckets(Clock::time_point now) {
    std::erase_if(buckets_, [&](const auto& entry) { return turnsOf(entry.second, now) >= burst_; });
}

bool AddressLimit::take(const std::string& address, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    if (buckets_.size() >= kMaxAddresses && !buckets_.contains(address)) forgetFullBuckets(now);
    if (buckets_.size() >= kMaxAddresses && !buckets_.contains(address)) return false;
    Bucket& bucket = buckets_.try_emplace(address, Bucket{static_cast<double>(burst_), now}).first->second;
    bucket.turns = turnsOf(bucket, now);
    bucket.updated = now;
    if (bucket.turns < 1) return false;
    bucket.turns -= 1;
    return true;
}

}  // namespace velmora
