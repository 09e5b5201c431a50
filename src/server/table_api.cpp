/*
 * Carries out a DynamoDB request against the store: it checks the caller's access and the
 * parameters, turns wire JSON into rows and queries, and returns the reply's JSON. Query, Scan and
 * DeleteItem check access before they look at the parameters, while PutItem must decode its item
 * first because the write rule judges the row itself. Refusals leave as exceptions, so nothing
 * after a failed check runs.
 */
#include "server/table_api.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/cloud/cloud_error.h"
#include "platform/cloud/wire.h"
#include "platform/text/split.h"
#include "server/access_rules.h"

namespace velmora {
namespace {

using nlohmann::json;

// Refuses whatever is not listed, so that a caller never takes an unfiltered reply for a filtered
// one. The three harmless names pass for any operation and have no effect on the rows.
void AcceptOnly(const json& body, std::initializer_list<std::string_view> parameters) {
    for (const auto& [name, value] : body.items()) {
        const bool isHarmless = name == "TableName" || name == "ConsistentRead" || name == "ReturnConsumedCapacity";
        if (!isHarmless && std::ranges::find(parameters, name) == parameters.end()) {
            throw CloudError::invalid("This server does not support the parameter " + name);
        }
    }
}

// 0 stands for no limit given, which is why a 0 in the request is refused. The upper bound is
// tested before the conversion: 4,294,967,297 would otherwise narrow to 1.
int LimitOf(const json& body) {
    if (!body.contains("Limit")) return 0;
    const json& limit = body["Limit"];
    if (!limit.is_number_integer() || limit < 1 || limit > std::numeric_limits<int>::max()) {
        throw CloudError::invalid("Limit must be a whole number of at least 1");
    }
    return limit.get<int>();
}

// No key means that reading starts at the first page; a key from an earlier reply continues after
// it.
std::optional<Row> StartKeyOf(const json& body) {
    if (!body.contains("ExclusiveStartKey")) return std::nullopt;
    return RowFromWire(body["ExclusiveStartKey"]);
}

[[noreturn]] void RefuseKeyCondition() {
    throw CloudError::invalid("The key condition must be an equality on the hash key");
}

/// The form that the game sends.
void ReadKeyConditions(const json& conditions, QueryRows& query) {
    // The size is tested first because `front()` needs an entry. {"OwnerName":
    // {"ComparisonOperator": "EQ", "AttributeValueList": [{"S": "u1"}]}} passes and yields the
    // hash key OwnerName with the value u1.
    if (!conditions.is_object() || conditions.size() != 1) RefuseKeyCondition();
    const json& values = conditions.front().at("AttributeValueList");
    if (conditions.front().at("ComparisonOperator") != "EQ" || values.size() != 1) RefuseKeyCondition();
    query.hashKey = conditions.begin().key();
    query.hashValue = AttributeFromWire(values.at(0));
}

/// The form of the provider's command line: "OwnerName = :owner" or "#day = :day".
void ReadKeyExpression(const json& body, QueryRows& query) {
    const auto expression = body.at("KeyConditionExpression").get<std::string>();
    // A condition on two keys, "a = :a AND b = :b", splits into three parts and is refused.
    const auto sides = Split(expression, '=');
    if (sides.size() != 2) RefuseKeyCondition();
    const std::string name(Trim(sides[0]));
    // A name with "#" is a placeholder, looked up with the sign included: "#day" needs an entry
    // "#day" in ExpressionAttributeNames. The value is looked up with its colon in the same way.
    query.hashKey = name.starts_with('#') ? body.at("ExpressionAttributeNames").at(name).get<std::string>() : name;
    query.hashValue = AttributeFromWire(body.at("ExpressionAttributeValues").at(std::string(Trim(sides[1]))));
}

QueryRows QueryOf(const std::string& table, const json& body) {
    AcceptOnly(body, {"KeyConditions", "KeyConditionExpression", "ExpressionAttributeNames",
                      "ExpressionAttributeValues", "ScanIndexForward", "Limit", "ExclusiveStartKey"});
    // The last field is the reverse of ScanIndexForward, which counts as true when absent, as in
    // DynamoDB; so rows come in descending order only on an explicit false.
    QueryRows query{table, {}, {}, LimitOf(body), !body.value("ScanIndexForward", true)};
    if (body.contains("KeyConditions")) {
        ReadKeyConditions(body["KeyConditions"], query);
    } else {
        ReadKeyExpression(body, query);
    }
    return query;
}

}  // namespace

std::string RunTableOperation(std::string_view operation, const json& body, const Caller& caller, CloudStore& store,
                              RowLimits& limits, std::int64_t now) {
    const std::string table = body.value("TableName", "");
    if (operation == "Query") {
        CheckMayQuery(caller, table);
        return store.query(QueryOf(table, body), StartKeyOf(body), now);
    }
    if (operation == "Scan") {
        CheckMayScan(caller, table);
        AcceptOnly(body, {"Limit", "ExclusiveStartKey"});
        return store.scan(table, LimitOf(body), StartKeyOf(body), now);
    }
    if (operation == "PutItem") {
        AcceptOnly(body, {"Item"});
        // The row that the check returns, not the one in the request, is what gets stored and
        // counted.
        const Row row = CheckMayWrite(caller, table, RowFromWire(body.at("Item")), store, limits, now);
        store.putRow(table, row, caller.owner);
        // Counted after the store has taken the row, so a write that throws uses up none of the
        // caller's allowance.
        NoteWritten(caller, table, row, limits, now);
        return "{}";
    }
    if (operation == "DeleteItem") {
        CheckMayDeleteRow(caller);
        AcceptOnly(body, {"Key"});
        store.deleteRow(table, RowFromWire(body.at("Key")));
        return "{}";
    }
    throw CloudError("UnknownOperationException", "This server does not support that operation");
}

}  // namespace velmora
