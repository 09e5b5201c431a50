#include "content/content.h"

#include "content/clips/clips.h"
#include "content/rig/scooter.h"
#include "content/sounds/sounds.h"

namespace velmora {

void RegisterContent(Resources& resources) {
    RegisterEffects(resources);
    RegisterMusic(resources);
    RegisterClips(resources);
    RegisterScooter(resources);
}

}  // namespace velmora
