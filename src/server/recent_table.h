#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace velmora {

/// The UTC day of a time in seconds since 1970, by which the server's daily counts go.
constexpr std::int64_t UtcDayOf(std::int64_t seconds) {
    constexpr std::int64_t kSecondsADay = 24 * 60 * 60;
    return seconds / kSecondsADay;
}

/// A count that starts again with each UTC day.
struct DailyCount {
    std::int64_t day = 0;
    std::int64_t count = 0;

    /// What it holds on the day of `now`, in seconds since 1970.
    std::int64_t on(std::int64_t now) const { return day == UtcDayOf(now) ? count : 0; }
    void add(std::int64_t amount, std::int64_t now) {
        count = on(now) + amount;
        day = UtcDayOf(now);
    }
};

/// Values by key, a bounded number of them: when it is full, a new key makes the one touched longest ago forgotten.
template <class Value>
class RecentTable {
public:
    explicit RecentTable(std::size_t capacity) : capacity_(capacity) {}

    /// The value of the key, a new one if it has none, which becomes the one touched last.
    Value& touch(const std::string& key) {
        if (const auto known = byKey_.find(key); known != byKey_.end()) {
            entries_.splice(entries_.end(), entries_, known->second);
            return entries_.back().second;
        }
        if (entries_.size() >= capacity_) {
            byKey_.erase(entries_.front().first);
            entries_.pop_front();
        }
        entries_.emplace_back(key, Value{});
        byKey_.emplace(key, std::prev(entries_.end()));
        return entries_.back().second;
    }

    /// Null when the key has no value.
    const Value* find(const std::string& key) const {
        const auto known = byKey_.find(key);
        return known == byKey_.end() ? nullptr : &known->second->second;
    }

    std::size_t size() const { return entries_.size(); }

private:
    using Entries = std::list<std::pair<std::string, Value>>;

    std::size_t capacity_;
    // The one touched longest ago first.
    Entries entries_;
    std::unordered_map<std::string, typename Entries::iterator> byKey_;
};

}  // namespace velmora
