/*
 * Turns text into numbers and lists, and lists back into text. Everything goes through
 * `ParseNumber`, which takes a whole number or nothing, so callers choose a fallback or reject the
 * text.
 */
#include "state/store/z_conversion_extensions.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "platform/text/split.h"

namespace velmora {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` accepts no plus sign, so one is removed first. "+-5" keeps its plus and
    // fails; otherwise it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both checks are needed: "12a" parses without an error but stops at the "a", while 2147483648
    // is consumed in full but overflows an `int`.
    if (error != std::errc{} || stop != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

int ZConversionExtensions::ToInt(std::string_view text, int fallback) {
    return ParseInt(text).value_or(fallback);
}

float ZConversionExtensions::ToFloat(std::string_view text, float fallback) {
    return ParseNumber<float>(text).value_or(fallback);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::vector<int>> ParseIntList(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string_view item : Split(text, ',')) {
        const auto number = ParseInt(item);
        // One bad item rejects the list, so "1,x,3" does not become a shorter list with shifted
        // positions.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<std::vector<int>> ParseIntList(std::string_view text, std::size_t count, int low, int high) {
    auto numbers = ParseIntList(text);
    const auto inRange = [=](int number) { return number >= low && number <= high; };
    if (!numbers || numbers->size() != count || !std::ranges::all_of(*numbers, inRange)) return std::nullopt;
    return numbers;
}

std::string FormatIntList(std::span<const int> numbers) {
    return fmt::to_string(fmt::join(numbers, ","));
}

}  // namespace velmora
