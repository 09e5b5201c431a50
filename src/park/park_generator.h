#pragma once

#include <vector>

#include "park/park_layout.h"
#include "platform/scene/component.h"

namespace velmora {

class ParkEditor;
class Random;

/// The objects of a new player's park: five raised blocks in a plus shape, each ringed by ramps and stairs with rails
/// and ledges on them, and a set piece in each corner. Only kinds and transforms are filled in.
std::vector<Jib> PlanStarterPark(Random& random);

/// Gives a player who has no park yet a random one.
class ParkGenerator : public Component {
public:
    /// Places the objects of a starter park, all in plywood, and leaves nothing selected.
    void Generate();

    Ref<ParkEditor> editor;
};

}  // namespace velmora
