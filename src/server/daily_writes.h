#pragma once

#include <cstdint>
#include <string>

#include "server/recent_table.h"

namespace velmora {

/// How many bytes of rows and objects the players at each address have written in a UTC day, so that an address,
/// however many identities it holds, writes no more than a household's games do. Kept in memory: the day's count
/// starts again after a restart of the server.
class DailyWrites {
public:
    /// A household is five games, what the 32 connections of an address hold. In a day a game writes at most: its
    /// park's layout once, since publishing waits a day (2 MB, the largest upload; a park of 200 objects takes 18 KB),
    /// the park's picture (512 pixels square, about 55 KB), its face each time that the player changes it (128 pixels
    /// square, about 5 KB; say a hundred changes), and its rows (a visit row of under a kilobyte at each pause, change
    /// of park and quit, say a thousand of them; a new park's row; an error report). That is about 3.6 MB a game and
    /// 18 MB a household; the bound leaves room beyond that for games that lose their saves and start again.
    static constexpr std::int64_t kBytesPerAddressADay = std::int64_t{32} << 20;
    /// Beyond this many addresses, the one heard from longest ago is forgotten first.
    static constexpr std::size_t kMostAddresses = 65'536;

    /// Whether the address may write that many bytes more today.
    bool mayWrite(const std::string& address, std::int64_t bytes, std::int64_t now) const;
    /// They are stored.
    void noteWritten(const std::string& address, std::int64_t bytes, std::int64_t now);

private:
    /// Bytes, by address.
    RecentTable<DailyCount> written_{kMostAddresses};
};

}  // namespace velmora
