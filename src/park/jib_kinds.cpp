/*
 * Builds an object's scene name from its two numbers and reads them back.
 */
#include "park/jib_kinds.h"

#include <charconv>

#include <fmt/format.h>

namespace velmora {
namespace {

constexpr std::size_t kDigits = 3;

int NumberAt(std::string_view name, std::size_t first) {
    if (name.size() < first + kDigits) return -1;
    int number = -1;
    const char* end = name.data() + first + kDigits;
    // Parsing has to reach the end of the three digits, so "07x" gives -1.
    return std::from_chars(name.data() + first, end, number).ptr == end ? number : -1;
}

}  // namespace

std::string JibName(int deployId, int kind) {
    return fmt::format("{:03}_{:03}", deployId, kind);
}

int DeployIdOf(std::string_view name) {
    return NumberAt(name, 0);
}

int KindOf(std::string_view name) {
    // In "007_059" the kind starts at index 4.
    return NumberAt(name, kDigits + 1);
}

}  // namespace velmora
