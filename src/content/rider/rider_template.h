#pragma once

namespace velmora {

class Resources;

/// Serves the template "SkaterPeer", from which every rider is made.
void RegisterRider(Resources& resources);

}  // namespace velmora
