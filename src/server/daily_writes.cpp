/*
 * Bounds what an address writes in a UTC day: mayWrite only looks, and noteWritten must follow
 * once the bytes are stored.
 */
#include "server/daily_writes.h"

namespace velmora {

bool DailyWrites::mayWrite(const std::string& address, std::int64_t bytes, std::int64_t now) const {
    const DailyCount* written = written_.find(address);
    return (written ? written->on(now) : 0) + bytes <= kBytesPerAddressADay;
}

void DailyWrites::noteWritten(const std::string& address, std::int64_t bytes, std::int64_t now) {
    written_.touch(address).add(bytes, now);
}

}  // namespace velmora
