#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "server/caller.h"
#include "server/row_limits.h"

namespace velmora {

/// Runs DynamoDB's PutItem, DeleteItem, Query or Scan and returns the JSON of the reply. A parameter that this
/// server would have to ignore, such as a filter or a condition, is refused.
std::string RunTableOperation(std::string_view operation, const nlohmann::json& body, const Caller& caller,
                              CloudStore& store, RowLimits& limits, std::int64_t now);

}  // namespace velmora
