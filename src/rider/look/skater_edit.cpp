/*
 * Holds the person model and dresses it through one of two `Avater` objects, one for the man and
 * one for the woman. `SetSkater` has to run first, since it fills the part set and chooses the
 * `Avater` that the other methods use. `ChangePersons` replaces the model and puts the remembered
 * parts back on; `SetAllTex` applies a whole outfit and finishes with the body variant that suits
 * the clothes.
 */
#include "rider/look/skater_edit.h"

#include <algorithm>

#include "platform/animation/animation_player.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "rider/event_receiver.h"
#include "rider/look/skins.h"
#include "rider/skater.h"
#include "rider/skater_state.h"
#include "state/db.h"

namespace velmora {

void SkaterEdit::SetSkater() {
    SKINS& skins = GetSkins();
    // The place may still hold the parts of an earlier rider.
    skins = {};
    skins.PersonBody = MeshOf(*goPerson, "body");
    if (defHeads) skins.SetHeads(*defHeads);
    if (defTops) skins.SetTops(*defTops);
    if (defPants) skins.SetPants(*defPants);
    if (defShoes) skins.SetShoes(*defShoes);
    if (defDecks) skins.SetDecks(*defDecks);

    avMan = object().findChild("attachAvaterMan")->require<Avater>();
    avWomen = object().findChild("attachAvaterWomen")->require<Avater>();
    avater = avMan;
}

SKINS& SkaterEdit::GetSkins() const {
    if (IsUI) return SKINS::instanceUI();
    const auto& riders = DB::instance().Skaters;
    // A rider's part set is found by its position in the list. The position is looked up at each
    // call, since removing another rider can change it.
    const auto place = std::ranges::find(riders, skater);
    if (place == riders.end()) throw MissingObjectError("a rider that is not listed has no part set");
    return SKINS::GetSkinsInstance(static_cast<int>(place - riders.begin()));
}

void SkaterEdit::ChangePersons(int n, std::string_view tp) {
    // `kKeep` leaves the body variant alone. The variant matters only for humans, so asking for
    // the same non-human again does nothing.
    if (n == numCurrentPerson && (!IsHuman(n) || tp == numCurrentPersonTP || tp == kKeep)) return;
    if (tp != kKeep) numCurrentPersonTP = tp;

    swapModel(n);
    if (IsHuman(n)) dressHuman();
    // Only the player's persons have a remembered deck and skin colour. Both are applied again
    // because the new model has neither.
    if (n < kPlayerPersonCount) {
        ChangeDecks(eachDecks[n]);
        ChangeColorPersons(skinColors[n]);
    }
    if (!IsUI) handModelToRider();
}

void SkaterEdit::swapModel(int person) {
    GameObject& model = object().scene().instantiate(PersonModelPath(person, numCurrentPersonTP), &object());
    goPerson->destroy();
    goPerson = model;
    numCurrentPerson = person;

    SKINS& skins = GetSkins();
    skins.PersonBody = MeshOf(model, "body");
    // The thin shoes are not part of the person model, so they must be bound to the new one
    // separately.
    skins.SetParts(*ShoesThin);
    for (const auto& part : {skins.Heads, skins.Tops, skins.Pants, ShoesThin}) {
        // Clothes are hidden on a non-human and shown again on a human. A slot may be empty if
        // there was no default part.
        if (part) part->object().setActive(IsHuman(person));
    }
}

// Every part is loaded anew, onto the new skeleton.
void SkaterEdit::dressHuman() {
    // Clears the `Avater` in use until now, before the switch. Going from man to woman clears the
    // man's names, so his parts load anew when he returns.
    avater->ResetPrefabName();
    avater = numCurrentPerson == kWoman ? avWomen : avMan;
    ChangeHeads(avater->numCurrentTexHeads);
    ChangeTops(avater->numCurrentTexTops);
    ChangePants(avater->numCurrentTexPants);
    ChangeShoes(avater->numCurrentTexShoes);
}

// The rider binds the receiver's actions itself, when it next poses or rides.
void SkaterEdit::handModelToRider() {
    // The rider's references still point into the model that was replaced, so they are renewed
    // before the state is initialised and posed.
    skater->skst = GetComponentByModel<SkaterState>();
    skater->eventReceiver = GetComponentByModel<EventReceiver>();
    skater->skst->Init();
    skater->skst->ToState(SkaterState::State::POSE, false);
}

void SkaterEdit::ChangeColorPersons(int n) {
    SkinnedMeshRenderer& body = *GetSkins().PersonBody;
    SetTexture(body, 0, SkinTexturePath(numCurrentPerson, n));
    if (IsHuman(numCurrentPerson)) SetTexture(body, 1, FaceTexturePath(numCurrentPerson, n));
    skinColors[numCurrentPerson] = n;
}

void SkaterEdit::SetAllTex(const Outfit& texs) {
    // The trip through the text form puts the numbers through the parser; if it returns nothing,
    // the default outfit is worn.
    const Outfit outfit = ParseOutfit(FormatOutfit(texs)).value_or(Outfit{});
    // The person comes first, because it decides which `Avater` and model receive the rest. The
    // body variant waits for `DesideBody`, which needs the final top and pants.
    ChangePersons(outfit.Persons, kKeep);
    ChangeColorPersons(outfit.ColorPerson);
    if (IsHuman(outfit.Persons)) {
        putOnHead(outfit);
        putOnTop(outfit);
        ChangePants(outfit.TexPants);
        ChangeColorPants(outfit.ColorPants);
        ChangeShoes(outfit.TexShoes);
    }
    ChangeDecks(outfit.TexDecks);
    DesideBody();
}

void SkaterEdit::putOnHead(const Outfit& texs) {
    avater->hairColor = texs.ColorHair;
    if (IsHat(texs.TexHeads)) avater->bousiColor = texs.ColorBousi;
    if (IsCap(texs.TexHeads)) avater->capType = texs.TypeCap;
    if (texs.TexHeads == kKnit) avater->knitType = texs.TypeKnit;
    // Comes last, as it loads the model and textures from the values set above. Types and hat
    // colour of items that are not worn keep their remembered values.
    ChangeHeads(texs.TexHeads);
}

void SkaterEdit::putOnTop(const Outfit& texs) {
    avater->InnerTexture = texs.TexTopsInner;
    avater->innerColor = texs.ColorInner;
    avater->innerType = texs.TypeInner;
    if (IsOuterGarment(texs.TexTops)) {
        avater->outerColor = texs.ColorOuter;
        avater->outerType = texs.TypeOuter;
    }
    // Without an outer garment the design is taken from `TexTopsInner`: if that is 5, design 5 is
    // worn, whatever design `TexTops` names.
    ChangeTops(IsOuterGarment(texs.TexTops) ? texs.TexTops : texs.TexTopsInner);
}

void SkaterEdit::DesideBody() {
    // The others have one body each.
    if (!IsHuman(numCurrentPerson)) return;
    // Returns at once if the variant is already on. Otherwise the model is swapped and every part
    // is put on again.
    ChangePersons(numCurrentPerson,
                  BodyVariant(avater->numCurrentTexTops, avater->innerType, avater->numCurrentTexPants));
}

void SkaterEdit::ChangeShoes(int n) {
    avater->ChangeShoes(n, MeshOf(*goPerson, "Shoes").object(), ShoesThin->object());
}

void SkaterEdit::ChangeDecks(int n) {
    // Remembered for each person, so that `ChangePersons` can put the same deck back later.
    eachDecks.at(numCurrentPerson) = n;
    avater->ChangeDecks(n, *goPerson);
}

void SkaterEdit::SetPose() {
    goPerson->require<AnimationPlayer>().play("PoseOnUI");
}

}  // namespace velmora
