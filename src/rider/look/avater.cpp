/*
 * Keeps the numbers of one person's look and turns them into models and textures on the part set
 * that `skedi` supplies. A change of item or type stores the number, lets `loadPart` swap the
 * model if its path differs, and then applies the textures again; a change of colour only sets
 * textures. Head and top depend on each other, since the hoodie's model path also takes the head
 * number. `outfit` gathers the numbers for comparing and saving.
 */
#include "rider/look/avater.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "rider/look/outfit_choices.h"
#include "rider/look/skater_edit.h"
#include "rider/look/skins.h"
#include "rider/look/wardrobe.h"
#include "state/db.h"

namespace velmora {

void Avater::awake() {
    if (!skedi) skedi = object().getInParent<SkaterEdit>();
}

void Avater::ChangeHeads(int n) {
    // Must be stored before `loadTop`, which passes the head number to `TopModelPath`.
    numCurrentTexHeads = n;
    // The hood goes up or down with the head item.
    if (numCurrentTexTops == kHoodie) loadTop();
    loadHead();
}

void Avater::ChangeColorHeads(int n) {
    const int head = numCurrentTexHeads;
    (IsHat(head) ? bousiColor : hairColor) = n;

    SkinnedMeshRenderer& mesh = *skedi->GetSkins().Heads;
    const bool hatFirst = HasHatFirst(numThisPerson, head);
    // The hair is textured under a hat as well. Hair normally has slot 0 and the hat slot 1;
    // `HasHatFirst` swaps them, so both calls must use the same answer.
    SetTexture(mesh, hatFirst ? 1 : 0, HairTexturePath(numThisPerson, head, hairColor));
    if (IsHat(head)) SetTexture(mesh, hatFirst ? 0 : 1, HatTexturePath(head, knitType, bousiColor));
}

void Avater::ChangeTypeHeads(int n) {
    (IsCap(numCurrentTexHeads) ? capType : knitType) = n;
    loadHead();
}

void Avater::ChangeTops(int n) {
    numCurrentTexTops = n;
    // A design worn alone also becomes the one under the next outer garment. After design 3 and
    // then an outer garment, `InnerTexture` is still 3.
    if (!IsOuterGarment(n)) InnerTexture = n;
    loadTop();
}

void Avater::ChangeColorTops(int n) {
    (IsOuterGarment(numCurrentTexTops) ? outerColor : innerColor) = n;
    // Slot 0 is the outermost top. The design under a garment is in slot 1, which `loadTop` fills.
    SetTexture(*skedi->GetSkins().Tops, 0, TopTexturePath(numCurrentTexTops, n));
}

void Avater::ChangeTypeTops(int n) {
    (IsOuterGarment(numCurrentTexTops) ? outerType : innerType) = n;
    loadTop();
}

void Avater::ChangePants(int n) {
    numCurrentTexPants = n;
    loadPart(skedi->GetSkins().Pants, strCurrentPrefabPants, PantsModelPath(numThisPerson, n), "pants");
    // Gives a newly loaded model its texture; the colour number itself does not change.
    ChangeColorPants(pantsColor);
}

void Avater::ChangeColorPants(int n) {
    pantsColor = n;
    SetTexture(*skedi->GetSkins().Pants, 0, PantsTexturePath(n));
}

void Avater::ChangeShoes(int n, GameObject& shoes, GameObject& shoes_thin) {
    numCurrentTexShoes = n;
    auto& mesh = (IsThinShoe(n) ? shoes_thin : shoes).require<SkinnedMeshRenderer>();
    // Shoes are not loaded like the other parts: both meshes exist already, so the part set is
    // pointed at the chosen one and the other is hidden.
    skedi->GetSkins().SetShoes(mesh);
    SetTexture(mesh, 0, ShoesTexturePath(n));
    shoes.setActive(!IsThinShoe(n));
    shoes_thin.setActive(IsThinShoe(n));
}

void Avater::ChangeDecks(int n, GameObject& goper) {
    numCurrentTexDecks = n;
    SkinnedMeshRenderer& mesh = MeshOf(goper, "bmx");
    skedi->GetSkins().SetDecks(mesh);
    SetTexture(mesh, 0, DeckTexturePath(n));
}

void Avater::ResetPrefabName() {
    // An empty name equals no model path, so `loadPart` cannot skip the next load. This is needed
    // once the person model has been replaced, because the parts must be bound to the new one.
    strCurrentPrefabHeads.clear();
    strCurrentPrefabTops.clear();
    strCurrentPrefabPants.clear();
}

void Avater::rememberItems(const Outfit& outfit) {
    // Only numbers are stored here. Colours and the other types keep their values, and the models
    // on show stay until the `Change` methods run.
    numCurrentTexHeads = outfit.TexHeads;
    numCurrentTexTops = outfit.TexTops;
    InnerTexture = outfit.TexTopsInner;
    outerType = outfit.TypeOuter;
    numCurrentTexPants = outfit.TexPants;
    numCurrentTexShoes = outfit.TexShoes;
}

void Avater::loadHead() {
    const std::string path = HeadModelPath(numThisPerson, numCurrentTexHeads, GetCurrentTypeHeads());
    loadPart(skedi->GetSkins().Heads, strCurrentPrefabHeads, path, "hair");
    // Passes the current colour back in, so the stored value stays the same and only the textures
    // are set again.
    ChangeColorHeads(GetMainColorHeads());
}

void Avater::loadTop() {
    Ref<SkinnedMeshRenderer>& top = skedi->GetSkins().Tops;
    const std::string path = TopModelPath(numThisPerson, numCurrentTexTops, GetCurrentTypeTops(), numCurrentTexHeads);
    loadPart(top, strCurrentPrefabTops, path, "tops");
    ChangeColorTops(GetMainColorTops());
    // Only a top with a second material has a place for the design under it; with one material,
    // slot 1 does not exist.
    if (top->sharedMaterials.size() == 2) SetTexture(*top, 1, TopTexturePath(InnerTexture, innerColor));
}

void Avater::loadPart(Ref<SkinnedMeshRenderer>& worn, std::string& loadedPath, std::string path,
                      std::string_view mesh) {
    if (path == loadedPath) return;
    const GameObject& model = object().scene().instantiate(path, &skaterTr->object());
    // `worn` is the mesh inside the loaded model, so its parent is destroyed to remove the whole
    // model. This must come before `worn` is pointed at the new mesh, or the new model would be
    // the one to go. An empty `worn` has nothing to remove.
    if (worn) worn->object().parent()->destroy();
    worn = MeshOf(model, mesh);
    skedi->GetSkins().SetParts(*worn);
    loadedPath = std::move(path);
}

int Avater::GetMainColorHeads() const {
    return IsHat(numCurrentTexHeads) ? bousiColor : hairColor;
}

int Avater::GetMainColorTops() const {
    return IsOuterGarment(numCurrentTexTops) ? outerColor : innerColor;
}

int Avater::GetCurrentTypeHeads() const {
    if (IsCap(numCurrentTexHeads)) return capType;
    // A hairstyle has type 0, so a cap or knit type remembered from earlier does not alter its
    // model path.
    return numCurrentTexHeads == kKnit ? knitType : 0;
}

int Avater::GetCurrentTypeTops() const {
    return IsOuterGarment(numCurrentTexTops) ? outerType : innerType;
}

Outfit Avater::outfit() const {
    return {.Persons = skedi->numCurrentPerson,
            .TexHeads = numCurrentTexHeads,
            .TexTops = numCurrentTexTops,
            .TexTopsInner = InnerTexture,
            .TexPants = numCurrentTexPants,
            .TexShoes = numCurrentTexShoes,
            .TexDecks = numCurrentTexDecks,
            .ColorPerson = skedi->GetMainColorPersons(),
            .ColorBousi = bousiColor,
            .ColorHair = hairColor,
            .ColorOuter = outerColor,
            .ColorInner = innerColor,
            .ColorPants = pantsColor,
            .TypeOuter = outerType,
            .TypeInner = innerType,
            .TypeCap = capType,
            .TypeKnit = knitType};
}

bool Avater::IsChangeFace() const {
    const Outfit shown = outfit();
    const auto differs = [&](int Outfit::* number) { return shown.*number != DB::instance().Textures.*number; };
    // Pants, shoes and deck are left out. The hat colour and the garment, cap and knit types count
    // only while such an item is worn: a changed cap type makes no difference under a hairstyle.
    return differs(&Outfit::Persons) || differs(&Outfit::TexHeads) || differs(&Outfit::TexTops) ||
           differs(&Outfit::TexTopsInner) || differs(&Outfit::ColorPerson) || differs(&Outfit::ColorHair) ||
           differs(&Outfit::ColorOuter) || differs(&Outfit::ColorInner) ||
           (IsHat(shown.TexHeads) && differs(&Outfit::ColorBousi)) ||
           (IsOuterGarment(shown.TexTops) && differs(&Outfit::TypeOuter)) ||
           (IsCap(shown.TexHeads) && differs(&Outfit::TypeCap)) ||
           (shown.TexHeads == kKnit && differs(&Outfit::TypeKnit));
}

bool Avater::IsWearingUnlock() const {
    const auto lacks = [](OutfitCategory category, int item) { return !IsOwned({category, item}); };
    return lacks(kOutfitPerson, skedi->numCurrentPerson) || lacks(kOutfitHead, numCurrentTexHeads) ||
           lacks(kOutfitTop, numCurrentTexTops) ||
           (ShowsDesign(numCurrentTexTops, outerType) && lacks(kOutfitTop, InnerTexture)) ||
           lacks(kOutfitPants, numCurrentTexPants) || lacks(kOutfitShoes, numCurrentTexShoes) ||
           lacks(kOutfitDeck, numCurrentTexDecks);
}

void Avater::ReserveTextures() const {
    DB::instance().SetTextures(outfit());
}

}  // namespace velmora
