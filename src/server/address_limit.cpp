/*
 * Keeps a bucket of turns for each address: take() first credits the time that has passed, then
 * spends one turn or refuses.
 */
#include "server/address_limit.h"

#include <algorithm>

namespace velmora {

double AddressLimit::turnsOf(const Bucket& bucket, Clock::time_point now) const {
    // Fractions count: with a refill_ of 10 s, 25 s bring back 2.5 turns, capped below at burst_.
    const double regained = std::chrono::duration<double>(now - bucket.updated) / refill_;
    return std::min(static_cast<double>(burst_), bucket.turns + regained);
}

bool AddressLimit::take(const std::string& address, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    const bool isKnown = buckets_.find(address) != nullptr;
    Bucket& bucket = buckets_.touch(address);
    if (!isKnown) bucket = {static_cast<double>(burst_), now};
    bucket.turns = turnsOf(bucket, now);
    bucket.updated = now;
    if (bucket.turns < 1) return false;
    bucket.turns -= 1;
    return true;
}

}  // namespace velmora
