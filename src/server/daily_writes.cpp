#include "server/daily_writes.h"

namespace velmora {

bool DailyWrites::mayWrite(const std::string& address, std::int64_t bytes, std::int64_t now) const {
    const Written* written = written_.find(address);
    const std::int64_t today = written && written->day == UtcDayOf(now) ? written->bytes : 0;
    return today + bytes <= kBytesPerAddressADay;
}

void DailyWrites::noteWritten(const std::string& address, std::int64_t bytes, std::int64_t now) {
    Written& written = written_.touch(address);
    if (written.day != UtcDayOf(now)) written = {UtcDayOf(now), 0};
    written.bytes += bytes;
}

}  // namespace velmora
