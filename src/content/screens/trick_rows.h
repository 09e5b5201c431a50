#pragma once

#include "content/screens/node.h"

namespace velmora {

class Resources;

/// A `UITrickBox`, with room at its left for the mark of its slot.
kit::Node TrickBox();
/// A `UITrickBar`.
kit::Node TrickBar();

/// Serves the trick bar as a template.
void RegisterTrickBar(Resources& resources);

}  // namespace velmora
