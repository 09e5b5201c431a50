#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// The pieces between the separators, empty ones included; they point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Without the white space at either end.
std::string_view Trim(std::string_view text);

/// Changes only the letters A to Z.
std::string LowerCase(std::string_view text);

}  // namespace velmora
