#pragma once

#include <optional>
#include <string>

#include "online/cloud_rows.h"
#include "platform/cloud/backend.h"

namespace velmora {

inline constexpr const char* kVisitTable = "TavroVisit";
inline constexpr const char* kNewParkTable = "TavroParkNew";
inline constexpr const char* kFeaturedParkTable = "TavroParkPick";
inline constexpr const char* kErrorReportTable = "TavroErrorReport";
inline constexpr const char* kGiftTable = "TavroCompensation";

/// The request that stores a record in its table. Empty texts are left out of the row.
SaveRow SaveRequestFor(const DDBVisit& visit);
SaveRow SaveRequestFor(const DDBParkNew& park);
SaveRow SaveRequestFor(const DDBParkPick& park);
SaveRow SaveRequestFor(const DDBErrorReport& report);
SaveRow SaveRequestFor(const DDBCompensation& gift);

// Rows are written by other players. A missing attribute reads as empty or zero, but a row with a value of the
// wrong type, or one that cannot be right (a date that is none, negative EX, a malformed owner), reads as nothing.

std::optional<VisitorInfo> ReadVisit(const Row& row);
std::optional<DDBParkNew> ReadNewPark(const Row& row);
std::optional<DDBParkPick> ReadFeaturedPark(const Row& row);
std::optional<DDBCompensation> ReadGift(const Row& row);

}  // namespace velmora
