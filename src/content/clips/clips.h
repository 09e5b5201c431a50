#pragma once

#include <string_view>

namespace velmora {

class Resources;

/// The path of the `ClipSet` that every figure plays.
inline constexpr std::string_view kRiderClips = "Animation/rider";

/// Serves the clips written in `data/clips/`.
void RegisterClips(Resources& resources);

}  // namespace velmora
