#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace velmora {

/// One value of a cloud row: a text, or a number as its decimal text.
struct Attribute {
    enum class Type { Text, Number };

    Type type = Type::Text;
    std::string value;

    static Attribute text(std::string value);
    static Attribute number(std::int64_t value);

    /// Empty for a text, and for a number that is not whole or does not fit.
    std::optional<std::int64_t> integer() const;

    bool operator==(const Attribute&) const = default;
};

/// A row of a cloud table: its attributes by name.
using Row = std::map<std::string, Attribute>;

}  // namespace velmora
