#include "content/content.h"

#include "content/sounds/sounds.h"

namespace velmora {

void RegisterContent(Resources& resources) {
    RegisterEffects(resources);
    RegisterMusic(resources);
}

}  // namespace velmora
