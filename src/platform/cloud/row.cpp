/*
 * Builds cloud values, keeping a number as its decimal text, and reads one back only if the whole
 * text is an integer.
 */
#include "platform/cloud/row.h"

#include <charconv>

namespace velmora {

Attribute Attribute::text(std::string value) {
    return {Type::Text, std::move(value)};
}

Attribute Attribute::number(std::int64_t value) {
    return {Type::Number, std::to_string(value)};
}

std::optional<std::int64_t> Attribute::integer() const {
    std::int64_t result = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, result);
    // For "1.5" parsing stops at the dot with 1 read, so the end check refuses it.
    if (type != Type::Number || error != std::errc{} || stop != end) return std::nullopt;
    return result;
}

}  // namespace velmora
