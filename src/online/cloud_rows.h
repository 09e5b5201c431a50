#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The rows of the cloud tables. Each field is the attribute of the same name. Dates are date-time numbers
// (see state/dates.h); `EpochTimeTTL` is the moment, in seconds since 1970, after which the row is dropped.

/// One save of a visit to a published park. Keyed by `OwnerName` and `VisitDate`.
struct DDBVisit {
    std::string OwnerName;
    std::int64_t VisitDate = 0;
    std::string VisitorName;
    std::string VisitorDisplayName;
    std::string VisitorWear;
    std::string VisitorTrick;
    std::string VisitorParkOpen;  ///< "True" or "False".
    int Ex = 0;                   ///< The visit's running total.
    double EpochTimeTTL = 0;
};

/// One publishing of a park. Keyed by `Day` and `ReleaseDate`.
struct DDBParkNew {
    std::string Day;
    std::int64_t ReleaseDate = 0;
    std::string OwnerName;
    std::string OwnerDisplayName;
    std::string OwnerWear;
    std::string OwnerTrick;
    int WorkAmount = 0;
    double EpochTimeTTL = 0;
};

/// A featured park. Keyed by `OwnerName`; only an operator adds rows.
struct DDBParkPick {
    std::string OwnerName;
    std::string OwnerDisplayName;
    std::string OwnerWear;
    std::string OwnerTrick;
    int Order = 0;
    std::int64_t ReleaseDate = 0;
};

/// A player's last error report. Keyed by `UserName`.
struct DDBErrorReport {
    std::string UserName;
    std::int64_t CreateDate = 0;
    std::string Condition;
    std::string StackTrace;
    std::string GameMode;
    std::string Device;
    std::string OS;
    std::string Version;
    std::string UserDisplayName;
    double EpochTimeTTL = 0;
};

/// A gift of free X. Keyed by `UserName`, the first ten characters of a user id, and `X`.
struct DDBCompensation {
    static constexpr int kUnpaid = 0;
    static constexpr int kPaid = 1;
    /// No gift: tells the operator that this player asked for one.
    static constexpr int kMarker = -1;

    std::string UserName;
    int X = 0;
    int Progress = kUnpaid;
    std::int64_t RegisterDate = 0;
    double EpochTimeTTL = 0;
};

/// One entry of the own park's visitor list.
struct VisitorInfo {
    std::string VisitorName;
    std::string VisitorDisplayName;
    std::string VisitorWear;
    std::string VisitorTrick;
    int Ex = 0;
    std::string VisitTime;           ///< Server time, as date-and-time text.
    std::int64_t VisitTimeLong = 0;  ///< The same as a date-time number.
    bool IsOpen = false;             ///< The visitor's own park was published.
};

}  // namespace velmora
