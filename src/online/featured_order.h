#pragma once

#include <vector>

#include "battle/room_info_temp.h"
#include "online/cloud_rows.h"
#include "state/dates.h"

namespace velmora {

/// Sorts featured parks by `Order`. More than 50 are cut to 48, in one of four arrangements that take turns by
/// the hour, so that it is not always the same parks that fill the first page.
std::vector<DDBParkPick> ArrangeFeaturedParks(std::vector<DDBParkPick> parks, DateTime time);

/// Moves the parks in which others are riding to the front, the last of them first.
void PutOpenRoomsFirst(std::vector<DDBParkPick>& parks, const std::vector<RoomInfoTemp>& rooms);

}  // namespace velmora
