/*
 * Serves the meshes, textures and model templates of the figures by resource path. MakeCatalogue
 * fills one table of recipes up front, and RegisterFigures shares it among the providers, which
 * run a recipe only on demand. Loading a template gives a builder; when that runs, AddPart loads
 * the mesh under the same path and a texture for each material, and so comes back to the providers
 * registered here. A path that is also among the persons gets a rig, a scooter and skater state as
 * well.
 */
#include "content/figures/catalogue.h"

#include <map>

#include "content/figures/models.h"
#include "content/figures/textures.h"
#include "content/rig/rig.h"
#include "content/rig/scooter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/application.h"
#include "platform/storage/data_files.h"
#include "rider/event_receiver.h"
#include "rider/look/wardrobe.h"
#include "rider/skater_state.h"
#include "state/outfit.h"

namespace velmora {
namespace {

constexpr Outfit kPlain;
// What the low-detail woman wears in place of the man's.
constexpr int kPlainWomansHead = 4;
constexpr int kPlainWomansPants = 1;
constexpr int kHeadUnderHood = 4;

/// A skinned mesh on a child of a model.
struct Part {
    std::string child;
    // Its material numbers are indexes into textures: what it sculpts on material 1 is drawn with
    // textures[1].
    std::function<void(Sculptor&)> sculpt;
    /// The path of each material's texture.
    std::vector<std::string> textures;
    Sculptor::Detail detail = Sculptor::Detail::Full;
    float gloss = 0;
};

/// What there is, by resource path. Nothing is sculpted or painted until it is asked for.
struct Catalogue {
    // The transparent std::less<> lets find and contains take a string_view without building a
    // string.
    std::map<std::string, Part, std::less<>> parts;
    /// Each is also among the parts, as its body.
    std::map<std::string, int, std::less<>> persons;
    std::map<std::string, Texture::Painter, std::less<>> textures;
};

constexpr std::string_view kShoesPath = "Prefab/chara/shoes";

void ListTextures(Catalogue& catalogue) {
    auto& textures = catalogue.textures;
    for (int n = 0; n < kChoiceCount; ++n) {
        for (const int sex : {kMan, kWoman}) {
            // Captured by value, because the painter runs after the loop variables are gone.
            textures[SkinTexturePath(sex, n)] = [=] { return PaintSkin(n); };
            textures[FaceTexturePath(sex, n)] = [=] { return PaintFace(sex, n); };
        }
        using enum HairGrain;
        for (const auto& style : {std::pair{0, Stubble}, {1, Cropped}, {2, Loose}, {5, Combed}}) {
            textures[HairTexturePath(kMan, style.first, n)] = [=] { return PaintHair(style.second, n); };
        }
        textures[HatTexturePath(kCap, 0, n)] = [=] { return PaintCap(n); };
        textures[HatTexturePath(kKnit, 0, n)] = [=] { return PaintKnit(false, n); };
        textures[HatTexturePath(kKnit, 2, n)] = [=] { return PaintKnit(true, n); };
        textures[HatTexturePath(kHat, 0, n)] = [=] { return PaintHat(n); };
        for (int top = 0; top < kChoiceCount; ++top)
            textures[TopTexturePath(top, n)] = [=] { return PaintTop(top, n); };
        textures[PantsTexturePath(n)] = [=] { return PaintPants(n); };
        textures[ShoesTexturePath(n)] = [=] { return PaintShoes(n); };
    }
    for (int n = 0; n < kCreatureColorCount; ++n) {
        textures[SkinTexturePath(kRobot, n)] = [=] { return PaintRobot(n); };
        textures[SkinTexturePath(kSkeleton, n)] = [=] { return PaintSkeleton(n); };
        textures[SkinTexturePath(kBear, n)] = [=] { return PaintBear(n); };
    }
}

Part HeadPart(int sex, int head, int type) {
    const std::string hair = HairTexturePath(sex, head, kPlain.ColorHair);
    if (!IsHat(head)) return {"hair", [=](Sculptor& sculptor) { SculptHairstyle(sculptor, sex, head); }, {hair}};

    // Hair and hat share slots 0 and 1 in the order HasHatFirst gives. With the hat in slot 1, the
    // hair is sculpted on 1 - 1 = 0 and the textures end up as hair, hat.
    const int hatMaterial = HasHatFirst(sex, head) ? 0 : 1;
    const auto sculpt = [=](Sculptor& sculptor) {
        // Set outright, not counted up from the current material, so a head with a hat cannot
        // follow other pieces in a joined mesh.
        sculptor.material = 1 - hatMaterial;
        SculptHairUnderHat(sculptor, sex);
        sculptor.material = hatMaterial;
        SculptHat(sculptor, head, type);
    };
    Part part{"hair", sculpt, {hair, hair}};
    part.textures[hatMaterial] = HatTexturePath(head, type, kPlain.ColorBousi);
    return part;
}

Part TopPart(int sex, int top, int type, bool hoodUp) {
    Part part{
        "tops", [=](Sculptor& sculptor) { SculptTop(sculptor, sex, top, type, hoodUp); }, {TopTexturePath(top, 0)}};
    // SculptDesign works on the material after the garment's, so the design's texture has to come
    // second.
    if (ShowsDesign(top, type)) part.textures.push_back(TopTexturePath(kPlain.TexTopsInner, kPlain.ColorInner));
    return part;
}

Part PantsPart(int sex, int pants) {
    return {
        "pants", [=](Sculptor& sculptor) { SculptPants(sculptor, sex, pants); }, {PantsTexturePath(kPlain.ColorPants)}};
}

Part ShoesPart(bool thin) {
    return {
        thin ? "ShoesThin" : "Shoes", [=](Sculptor& sculptor) { SculptShoes(sculptor, thin); }, {ShoesTexturePath(0)}};
}

Part BodyPart(int sex, std::string_view variant) {
    return {"body",
            [=](Sculptor& sculptor) { SculptHumanBody(sculptor, sex, variant); },
            {SkinTexturePath(sex, kPlain.ColorPerson), FaceTexturePath(sex, kPlain.ColorPerson)}};
}

// The plain outfit, thinned out and all in one mesh.
Part LowDetailPart(int sex) {
    const std::vector<Part> pieces{BodyPart(sex, "t1p1"),
                                   HeadPart(sex, sex == kMan ? kPlain.TexHeads : kPlainWomansHead, 0),
                                   TopPart(sex, kShirt, 0, false),
                                   PantsPart(sex, sex == kMan ? kPlain.TexPants : kPlainWomansPants), ShoesPart(false)};
    // The pieces' own detail and gloss play no part: one sculptor with Low detail makes the whole
    // mesh.
    Part whole{.child = "body", .detail = Sculptor::Detail::Low};
    for (const Part& piece : pieces)
        whole.textures.insert(whole.textures.end(), piece.textures.begin(), piece.textures.end());
    whole.sculpt = [pieces](Sculptor& sculptor) {
        for (const Part& piece : pieces) {
            piece.sculpt(sculptor);
            // Keeps the materials in step with the joined texture list. The body has two textures,
            // for materials 0 and 1, so the hair starts at 2 and the later pieces follow on. This
            // holds only while each piece leaves the material at its last slot.
            ++sculptor.material;
        }
    };
    return whole;
}

void ListWardrobe(Catalogue& catalogue, int sex) {
    auto& parts = catalogue.parts;
    for (int item = 0; item < kChoiceCount; ++item) {
        // A head with a type count of 0 still gets one model, of type 0.
        for (int type = 0; type < std::max(HeadTypeCount(item), 1); ++type) {
            parts[HeadModelPath(sex, item, type)] = HeadPart(sex, item, type);
        }
    }
    for (const int top : {kTankTop, kShirt, kShortFlannel, kLongFlannel, kHoodie}) {
        for (int type = 0; type < kTypeCount; ++type) {
            // Where both heads give one name, the second entry wins: only the open hoodie has a hood-up model.
            parts[TopModelPath(sex, top, type, kHeadUnderHood)] = TopPart(sex, top, type, true);
            parts[TopModelPath(sex, top, type, kHat)] = TopPart(sex, top, type, false);
        }
    }
    for (int pants = 0; pants < kPantsCount; ++pants) parts[PantsModelPath(sex, pants)] = PantsPart(sex, pants);
}

void ListPersons(Catalogue& catalogue) {
    // Both tables get the same key. That is how the template provider tells a person from a
    // garment and still finds the body among the parts.
    const auto list = [&](int person, std::string_view variant, Part body) {
        catalogue.persons[PersonModelPath(person, variant)] = person;
        catalogue.parts[PersonModelPath(person, variant)] = std::move(body);
    };
    for (const int sex : {kMan, kWoman}) {
        for (const std::string_view variant : kBodyVariants) list(sex, variant, BodyPart(sex, variant));
        // Relies on the low-detail persons being numbered in the same order as kMan and kWoman.
        list(kLowDetailMan + sex, "", LowDetailPart(sex));
    }
    list(kRobot, "",
         {.child = "body", .sculpt = SculptRobot, .textures = {SkinTexturePath(kRobot, 0)}, .gloss = 0.45f});
    list(kSkeleton, "", {"body", SculptSkeleton, {SkinTexturePath(kSkeleton, 0)}});
    list(kBear, "", {"body", SculptBear, {SkinTexturePath(kBear, 2)}});
}

Catalogue MakeCatalogue() {
    Catalogue catalogue;
    ListTextures(catalogue);
    ListPersons(catalogue);
    for (const int sex : {kMan, kWoman}) ListWardrobe(catalogue, sex);
    catalogue.parts.emplace(kShoesPath, ShoesPart(false));
    catalogue.parts.emplace(kThinShoesPath, ShoesPart(true));
    return catalogue;
}

SkinnedMeshRenderer& AddPart(GameObject& model, const Catalogue& catalogue, std::string_view path) {
    // The path must be among the parts. The template provider tests this before it makes a
    // builder, and MakeCatalogue adds the shoes that BuildPerson asks for.
    const Part& part = catalogue.parts.find(path)->second;
    // Each call makes new materials, so changing the texture of one model leaves the others as
    // they are.
    std::vector<MaterialPtr> materials;
    for (const std::string& texture : part.textures) {
        // Hair, hoods and open fronts are seen from inside too.
        materials.push_back(
            std::make_shared<Material>(Material{.mainTexture = app().resources().load<Texture>(texture),
                                                .gloss = part.gloss,
                                                .twoSided = part.child == "hair" || part.child == "tops"}));
    }
    // The mesh comes without bones. BuildPerson binds it to its rig; a garment built on its own
    // has to be bound by whoever puts it on.
    return model.createChild(part.child).add<SkinnedMeshRenderer>(app().resources().load<Mesh>(path), materials);
}

void BuildPerson(GameObject& model, const Catalogue& catalogue, std::string_view path, int person) {
    // The rig comes first, since the meshes take their bones from it. Its first bone becomes their
    // root, so the list must not be empty.
    const Rig rig = BuildRig(model);
    const auto addBound = [&](std::string_view part) {
        SkinnedMeshRenderer& mesh = AddPart(model, catalogue, part);
        mesh.rootBone = rig.bones.front();
        mesh.bones = rig.bones;
    };
    addBound(path);
    if (IsHuman(person)) addBound(kShoesPath);
    AddScooter(model, rig, person < kPlayerPersonCount ? ScooterDetail::Full : ScooterDetail::Low);

    auto& state = model.add<SkaterState>();
    state.rgdRigis = rig.ragdollBodies;
    state.rgdCols = rig.ragdollColliders;
    model.add<EventReceiver>();
}

TexturePtr LoadOutfitPicture(std::string_view name) {
    const std::string file = OutfitPictureFile(name);
    // The file is looked for at once but read and decoded only when the texture is painted. A
    // missing file gives null here, while one that fails to decode throws from value() at that
    // later time.
    if (!std::filesystem::exists(DataPath(file))) return nullptr;
    return std::make_shared<Texture>([file] { return DecodeImage(ReadDataFile(file)).value(); }, Texture::Wrap::Clamp);
}

}  // namespace

std::string OutfitPictureFile(std::string_view path) {
    // Keeps only the last part of the path, so Texture/ui/cap and cap both give
    // pictures/outfits/cap.png.
    return "pictures/outfits/" + std::filesystem::path(path).filename().string() + ".png";
}

void RegisterFigures(Resources& resources) {
    resources.provide<Texture>("Texture/ui/", LoadOutfitPicture);
    // The providers and the template builders each hold a share, which keeps the table alive after
    // this function returns; being const, it can serve them all.
    const auto catalogue = std::make_shared<const Catalogue>(MakeCatalogue());
    resources.provide<Texture>("", [catalogue](std::string_view path) -> TexturePtr {
        const auto painter = catalogue->textures.find(path);
        return painter == catalogue->textures.end() ? nullptr : std::make_shared<Texture>(painter->second);
    });
    resources.provide<Mesh>("", [catalogue](std::string_view path) -> std::shared_ptr<Mesh> {
        const auto part = catalogue->parts.find(path);
        if (part == catalogue->parts.end()) return nullptr;
        // A new sculptor for each mesh, so no material, place or weights carry over from the one
        // before.
        Sculptor sculptor(part->second.detail);
        part->second.sculpt(sculptor);
        return sculptor.finish();
    });
    resources.provide<Template>("", [catalogue](std::string_view path) -> std::shared_ptr<Template> {
        if (!catalogue->parts.contains(path)) return nullptr;
        // The path is copied into the builder, which can outlive the characters that the view
        // points to.
        return std::make_shared<Template>([catalogue, path = std::string(path)](GameObject& model) {
            const auto person = catalogue->persons.find(path);
            if (person == catalogue->persons.end())
                AddPart(model, *catalogue, path);
            else
                BuildPerson(model, *catalogue, path, person->second);
        });
    });
}

}  // namespace velmora
