/*
 * Checks material ids, and names and loads the textures behind materials and grounds.
 */
#include "park/jib_materials.h"

#include <fmt/format.h>

#include "platform/render/material.h"
#include "platform/scene/application.h"

namespace velmora {

MaterialIds WithinCatalogue(MaterialIds ids, std::size_t count) {
    for (int& id : ids) {
        // With a count of 40, id 39 stays, while 40 and -1 become kNoMaterial.
        if (id < 0 || static_cast<std::size_t>(id) >= count) id = kNoMaterial;
    }
    return ids;
}

std::string JibTextureName(const Material& material) {
    std::string name = material.name;
    // A backspace character in the material's name does not belong to the texture's.
    std::erase(name, '\b');
    return name;
}

void LoadJibTexture(Material& material) {
    if (!material.mainTexture)
        material.mainTexture = app().resources().load<Texture>(kJibTextureFolder + JibTextureName(material));
}

std::string GroundTextureName(int ground) {
    // Ground 7 gives "floor_07".
    return fmt::format("floor_{:02}", ground);
}

std::string GroundTexturePath(int ground) {
    return kJibTextureFolder + GroundTextureName(ground);
}

}  // namespace velmora
