#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Numbers from text, the same in every locale. White space around a number and a leading sign are allowed.
struct ZConversionExtensions {
    static int ToInt(std::string_view text, int fallback);
    static float ToFloat(std::string_view text, float fallback);
};

/// Empty unless the text is one 32-bit integer.
std::optional<int> ParseInt(std::string_view text);

/// Integers joined by commas. Empty when any item is none.
std::optional<std::vector<int>> ParseIntList(std::string_view text);

/// Like ParseIntList, but also empty unless there are `count` integers, each within `low`..`high`.
std::optional<std::vector<int>> ParseIntList(std::string_view text, std::size_t count, int low, int high);

std::string FormatIntList(std::span<const int> numbers);

}  // namespace velmora
