#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "state/outfit.h"

namespace velmora {

class SkaterEdit;
class SkinnedMeshRenderer;

/// The part state of the man or of the woman: what they wear, and the loading of its models and textures. It
/// remembers its choices while another person is on show. The numbers are those of `Outfit`.
class Avater : public Component {
public:
    void awake() override;

    void ChangeHeads(int n);
    /// The hair colour while a hairstyle is worn, the hat colour while a hat is.
    void ChangeColorHeads(int n);
    void ChangeTypeHeads(int n);
    void ChangeTops(int n);
    /// Of the outermost top; a design under it keeps its colour.
    void ChangeColorTops(int n);
    void ChangeTypeTops(int n);
    void ChangePants(int n);
    void ChangeColorPants(int n);
    /// Shows the one of the two meshes that shoes `n` use.
    void ChangeShoes(int n, GameObject& shoes, GameObject& shoes_thin);
    /// `goper` is the person model.
    void ChangeDecks(int n, GameObject& goper);
    /// Makes the next change of each part load its model anew.
    void ResetPrefabName();
    /// Takes the head, top, pants and shoes of `outfit` as its choices, to be loaded when it is next dressed.
    void rememberItems(const Outfit& outfit);

    int GetMainColorHeads() const;
    int GetMainColorTops() const;
    int GetMainColorPants() const { return pantsColor; }
    int GetCurrentTypeHeads() const;
    int GetCurrentTypeTops() const;

    /// The look on show.
    Outfit outfit() const;
    /// Whether the look differs from the player's saved outfit in anything that the face picture shows.
    bool IsChangeFace() const;
    /// Whether anything worn is not owned.
    bool IsWearingUnlock() const;
    /// Makes the look the player's outfit. Writing it to the store is the caller's step.
    void ReserveTextures() const;

    /// `kMan` or `kWoman`.
    int numThisPerson = 0;
    /// Part models are placed under it.
    Ref<Transform> skaterTr;
    /// When left empty, the look on the parent object.
    Ref<SkaterEdit> skedi;

    int numCurrentTexHeads = Outfit{}.TexHeads;
    int numCurrentTexTops = Outfit{}.TexTops;
    int InnerTexture = Outfit{}.TexTopsInner;
    int numCurrentTexPants = Outfit{}.TexPants;
    int numCurrentTexShoes = Outfit{}.TexShoes;
    int numCurrentTexDecks = Outfit{}.TexDecks;
    int bousiColor = Outfit{}.ColorBousi;
    int hairColor = Outfit{}.ColorHair;
    int outerColor = Outfit{}.ColorOuter;
    int innerColor = Outfit{}.ColorInner;
    int pantsColor = Outfit{}.ColorPants;
    int outerType = Outfit{}.TypeOuter;
    int innerType = Outfit{}.TypeInner;
    int capType = Outfit{}.TypeCap;
    int knitType = Outfit{}.TypeKnit;

private:
    void loadHead();
    void loadTop();
    /// Puts the model at `path` in the place of the one that holds `worn`, unless `loadedPath` says that it is there.
    void loadPart(Ref<SkinnedMeshRenderer>& worn, std::string& loadedPath, std::string path, std::string_view mesh);

    // A new look already wears the default top and pants.
    std::string strCurrentPrefabHeads;
    std::string strCurrentPrefabTops = "Prefab/chara/tops_m1_tp0";
    std::string strCurrentPrefabPants = "Prefab/chara/pants_m2";
};

}  // namespace velmora
