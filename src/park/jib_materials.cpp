#include "park/jib_materials.h"

#include <fmt/format.h>

#include "platform/render/material.h"
#include "platform/scene/application.h"

namespace velmora {

MaterialIds WithDefaults(MaterialIds ids) {
    for (std::size_t slot = 0; slot < ids.size(); ++slot) {
        if (!kSlotMaterials[slot].contains(ids[slot])) ids[slot] = kDefaultMaterials[slot];
    }
    return ids;
}

void LoadJibTexture(Material& material) {
    if (!material.mainTexture)
        material.mainTexture = app().resources().load<Texture>(kJibTextureFolder + material.name);
}

std::string GroundTexturePath(int ground) {
    return fmt::format("{}floor_{:02}", kJibTextureFolder, ground);
}

}  // namespace velmora
