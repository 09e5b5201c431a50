#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/cloud/row.h"

namespace velmora {

// Rows in DynamoDB's JSON form, {"Ex":{"N":"12"}}. The readers throw CloudError for anything malformed.

/// Parses a JSON object from outside, refusing one that is nested deeper than any request or reply.
nlohmann::json ParseWireObject(std::string_view text);
/// Compact JSON; bytes that are not UTF-8 are replaced.
std::string DumpWire(const nlohmann::json& value);

nlohmann::json ToWire(const Attribute& attribute);
nlohmann::json ToWire(const Row& row);
Attribute AttributeFromWire(const nlohmann::json& value);
Row RowFromWire(const nlohmann::json& item);

/// The rows of a query's or scan's reply.
std::vector<Row> RowsOfPage(std::string_view page);

}  // namespace velmora
