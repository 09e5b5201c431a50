#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/game_object.h"
#include "rider/look/avater.h"
#include "rider/look/wardrobe.h"

namespace velmora {

class SKINS;
class Skater;
class SkinnedMeshRenderer;

/// The look of a rider, or of the outfit preview: which person model is shown, in which skin and clothes. The model
/// carries the rider's state machine and event receiver, so a new model also hands the rider new ones.
class SkaterEdit : public Component {
public:
    /// For `ChangePersons`: the body variant stays as it is.
    static constexpr std::string_view kKeep = "keep";

    /// Once, before anything else. The rider must be listed in `DB::Skaters` from now on.
    void SetSkater();
    SKINS& GetSkins() const;

    /// Shows the `Person` n in the body variant `tp`, as it was last dressed. Nothing happens when it is on show.
    void ChangePersons(int n, std::string_view tp);
    void ChangeColorPersons(int n);
    /// Puts on a whole outfit. One with a number outside its range shows as the default outfit.
    void SetAllTex(const Outfit& texs);
    /// Shows the body variant that fits the top and pants worn.
    void DesideBody();

    // Only while the man or the woman is on show.
    void ChangeHeads(int n) { avater->ChangeHeads(n); }
    void ChangeColorHeads(int n) { avater->ChangeColorHeads(n); }
    void ChangeTypeHeads(int n) { avater->ChangeTypeHeads(n); }
    void ChangeTops(int n) { avater->ChangeTops(n); }
    void ChangeColorTops(int n) { avater->ChangeColorTops(n); }
    void ChangeTypeTops(int n) { avater->ChangeTypeTops(n); }
    void ChangePants(int n) { avater->ChangePants(n); }
    void ChangeColorPants(int n) { avater->ChangeColorPants(n); }
    void ChangeShoes(int n);

    void ChangeDecks(int n);

    int GetMainColorPersons() const { return skinColors.at(numCurrentPerson); }
    int GetMainColorHeads() const { return avater->GetMainColorHeads(); }
    int GetMainColorTops() const { return avater->GetMainColorTops(); }
    int GetMainColorPants() const { return avater->GetMainColorPants(); }
    int GetCurrentTypeHeads() const { return avater->GetCurrentTypeHeads(); }
    int GetCurrentTypeTops() const { return avater->GetCurrentTypeTops(); }

    /// Strikes the preview's pose.
    void SetPose();
    Transform& GetPersonTransform() const { return goPerson->transform(); }
    template <class T>
    T* GetComponentByModel() const {
        return goPerson->get<T>();
    }

    /// Empty for the preview.
    Ref<Skater> skater;
    bool IsUI = false;
    Ref<GameObject> goPerson;
    int numCurrentPerson = kMan;
    std::string numCurrentPersonTP = "t0p0";

    Ref<Avater> avMan;
    Ref<Avater> avWomen;
    /// The part state of whichever human was shown last.
    Ref<Avater> avater;

    // What the first model wears; each may be empty.
    Ref<SkinnedMeshRenderer> defHeads;
    Ref<SkinnedMeshRenderer> defTops;
    Ref<SkinnedMeshRenderer> defPants;
    Ref<SkinnedMeshRenderer> defShoes;
    Ref<SkinnedMeshRenderer> defDecks;
    /// Stays with the look, and is bound to each new body.
    Ref<SkinnedMeshRenderer> ShoesThin;

private:
    void swapModel(int person);
    void dressHuman();
    void handModelToRider();
    void putOnHead(const Outfit& texs);
    void putOnTop(const Outfit& texs);

    // Remembered for each person that a player can be.
    std::array<int, kPlayerPersonCount> skinColors{2, 2, 0, 0, 2};
    std::array<int, kPlayerPersonCount> eachDecks{};
};

}  // namespace velmora
