/*
 * Assembles the default figure on a game object. Both public functions go through
 * `AddDefaultLook`, which adds the `SkaterEdit`, gives it a part state for each sex, and
 * instantiates the man and his clothes. `AddLook` then links the rider, while `AddPreviewLook`
 * marks the look as UI and leaves the rider unset.
 */
#include "content/figures/look.h"

#include "content/figures/catalogue.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "rider/look/skater_edit.h"
#include "rider/look/skins.h"
#include "rider/skater.h"

namespace velmora {
namespace {

void AddPartState(SkaterEdit& look, std::string name, int sex) {
    auto& state = look.object().createChild(std::move(name)).add<Avater>();
    state.numThisPerson = sex;
    state.skaterTr = look.transform();
    state.skedi = look;
}

SkaterEdit& AddDefaultLook(GameObject& object) {
    const auto place = [&](const std::string& path) -> GameObject& {
        return object.scene().instantiate(path, &object);
    };
    // A default `Outfit` supplies the numbers in the paths below, so changing its defaults changes
    // what new figures wear.
    const Outfit outfit;
    auto& look = object.add<SkaterEdit>();
    AddPartState(look, "attachAvaterMan", kMan);
    AddPartState(look, "attachAvaterWomen", kWoman);
    look.goPerson = place(PersonModelPath(kMan, look.numCurrentPersonTP));
    look.defHeads = MeshOf(place(HeadModelPath(kMan, outfit.TexHeads, 0)), "hair");
    look.defTops = MeshOf(place(TopModelPath(kMan, outfit.TexTops, outfit.TypeInner, outfit.TexHeads)), "tops");
    look.defPants = MeshOf(place(PantsModelPath(kMan, outfit.TexPants)), "pants");
    // Shoes and deck are meshes inside the person model, not models of their own, so `goPerson`
    // must be placed before these two lookups.
    look.defShoes = MeshOf(*look.goPerson, "Shoes");
    look.defDecks = MeshOf(*look.goPerson, "bmx");
    look.ShoesThin = MeshOf(place(std::string(kThinShoesPath)), "ShoesThin");
    look.ShoesThin->object().setActive(false);
    return look;
}

}  // namespace

SkaterEdit& AddLook(Skater& skater) {
    SkaterEdit& look = AddDefaultLook(skater.object());
    look.skater = skater;
    return look;
}

SkaterEdit& AddPreviewLook(GameObject& preview) {
    SkaterEdit& look = AddDefaultLook(preview);
    look.IsUI = true;
    return look;
}

}  // namespace velmora
