#pragma once

#include "content/park/shapes/jib_shape.h"

namespace velmora {

/// Draws a single object of the catalogue. Throws std::out_of_range for a section or a kind that does not exist.
JibShape DrawJibShape(int kind);
/// What the kind is, in a few English words: for pictures and reports, never for the player.
std::string_view DescribeJibShape(int kind);

}  // namespace velmora
