#pragma once

#include "platform/scene/game_object.h"

namespace velmora {

/// Keeps its object turning about its own vertical axis, a degree a frame.
class EntryPoint : public Component {
    void update() override { transform().setLocalRotation(transform().localRotation() * Quat::euler(0, 1, 0)); }
};

}  // namespace velmora
