/*
 * Turns rows into DynamoDB's JSON and back, checking what comes from outside. RowFromWire takes
 * each attribute through AttributeFromWire, and one bad attribute fails the whole row. RowsOfPage
 * starts from the reply's text and leaves such a row out, but a reply without an item list still
 * fails.
 */
#include "platform/cloud/wire.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/cloud/cloud_error.h"

namespace velmora {
namespace {

using nlohmann::json;

constexpr int kMaxNesting = 16;

bool IsDecimalNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The end check refuses "12abc". The last test is needed because from_chars also reads "inf"
    // and "nan" as numbers.
    return error == std::errc{} && stop == end && std::isfinite(value);
}

}  // namespace

json ParseWireObject(std::string_view text) {
    const auto limitNesting = [](int depth, json::parse_event_t /*event*/, json& /*value*/) {
        // Throwing from inside the parser stops it at the first level too deep, before the rest is
        // built.
        if (depth > kMaxNesting) throw CloudError("SerializationException", "The body is nested too deeply");
        return true;
    };
    json value = json::parse(text, limitNesting, /*allow_exceptions=*/false);
    // With exceptions off, malformed text yields a discarded value. That is not an object, so this
    // one check covers both cases.
    if (!value.is_object()) throw CloudError("SerializationException", "The body is not a JSON object");
    return value;
}

std::string DumpWire(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

json ToWire(const Attribute& attribute) {
    return {{attribute.type == Attribute::Type::Text ? "S" : "N", attribute.value}};
}

json ToWire(const Row& row) {
    // Starting from an explicit object makes an empty row {} and not null.
    json item = json::object();
    for (const auto& [name, attribute] : row) item[name] = ToWire(attribute);
    return item;
}

Attribute AttributeFromWire(const json& value) {
    // With exactly one member, front is the value of whichever type name is found below.
    if (value.is_object() && value.size() == 1 && value.front().is_string()) {
        auto text = value.front().get<std::string>();
        if (value.contains("S")) return Attribute::text(std::move(text));
        // The text is kept as it came, so "1.50" stays a valid number although integer() gives
        // nothing for it.
        if (value.contains("N") && IsDecimalNumber(text)) return {Attribute::Type::Number, std::move(text)};
    }
    throw CloudError::invalid("An attribute must be a string (S) or a number (N)");
}

Row RowFromWire(const json& item) {
    if (!item.is_object()) throw CloudError::invalid("An item must be a map of attributes");
    Row row;
    for (const auto& [name, value] : item.items()) row.emplace(name, AttributeFromWire(value));
    return row;
}

std::vector<Row> RowsOfPage(std::string_view page) {
    const json reply = ParseWireObject(page);
    const auto items = reply.find("Items");
    if (items == reply.end() || !items->is_array()) throw CloudError::invalid("The reply holds no items");

    std::vector<Row> rows;
    for (const json& item : *items) {
        try {
            rows.push_back(RowFromWire(item));
        } catch (const CloudError&) {
            // The provider's tables accept more types than the game writes. One such row must not spoil a list.
            continue;
        }
    }
    return rows;
}

}  // namespace velmora
