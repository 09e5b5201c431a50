#pragma once

namespace velmora {

struct Rig;

/// Gives the rig's bones, which must be at rest, their bodies, colliders and joints.
void AddRagdoll(Rig& rig);

}  // namespace velmora
