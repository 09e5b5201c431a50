#pragma once

#include "platform/scene/component.h"

namespace velmora {

/// The rank panel of the battle scene. It does nothing of its own: the back key hides it when it is shown.
class UIRank : public Component {};

}  // namespace velmora
