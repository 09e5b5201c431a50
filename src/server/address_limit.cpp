#include "server/address_limit.h"

#include <algorithm>

namespace velmora {

double AddressLimit::turnsOf(const Bucket& bucket, Clock::time_point now) const {
    const double regained = std::chrono::duration<double>(now - bucket.updated) / refill_;
    return std::min(static_cast<double>(burst_), bucket.turns + regained);
}

// The one heard from last goes to the end, so the one forgotten when the table is full is the one that has had its
// turns back the longest, or, under a flood of new addresses, one of the flood.
AddressLimit::Bucket& AddressLimit::bucketOf(const std::string& address, Clock::time_point now) {
    if (const auto known = byAddress_.find(address); known != byAddress_.end()) {
        buckets_.splice(buckets_.end(), buckets_, known->second);
        return buckets_.back();
    }
    if (buckets_.size() >= kMaxAddresses) {
        byAddress_.erase(buckets_.front().address);
        buckets_.pop_front();
    }
    buckets_.push_back({address, static_cast<double>(burst_), now});
    byAddress_.emplace(address, std::prev(buckets_.end()));
    return buckets_.back();
}

bool AddressLimit::take(const std::string& address, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    Bucket& bucket = bucketOf(address, now);
    bucket.turns = turnsOf(bucket, now);
    bucket.updated = now;
    if (bucket.turns < 1) return false;
    bucket.turns -= 1;
    return true;
}

}  // namespace velmora
