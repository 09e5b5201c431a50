/*
 * Maps the numbers of an outfit to resource paths, and works out which body, hood and hair go with
 * the clothes. The functions are pure: they load nothing and keep no state, so equal numbers give
 * equal paths. Names come from tables indexed by item or colour, so the order of a table's entries
 * is part of the meaning of an outfit.
 */
#include "rider/look/wardrobe.h"

#include <fmt/format.h>

namespace velmora {
namespace {

using Names = std::array<std::string_view, kChoiceCount>;

// Entries 0 to 5 are hair and 6 to 9 are hats. `HatTexturePath` reads the hats from this table for
// both sexes.
constexpr Names headsTextureNamesMan{"hair_boz", "hair_spo", "hair_mid", "hair_mid", "hair_mid",
                                     "hair_mbn", "cap",      "cap",      "knit",     "hat"};
constexpr Names headsTextureNamesWomen{"hair_mid", "hair_mid", "hair_mid", "hair_mid", "hair_mid",
                                       "hair_mbn", "cap",      "cap",      "knit",     "hat"};
constexpr Names topsTextureNames{"t_muji",   "t_muji", "t_logo",  "t_ride",  "t_xtrm",
                                 "t_raglan", "t_skl",  "flannel", "flannel", "hoodie"};
constexpr Names shoesTextureNames{"0_white", "0_black", "0_brown", "0_blue",  "0_red",
                                  "1_gray",  "1_mnkr",  "1_blbr",  "1_grape", "1_green"};
constexpr Names decksTextureNames{"_blue",    "_red",    "_yellow",   "_green", "_purple",
                                  "_mizuiro", "_orange", "_kimidori", "_white", "_black"};
constexpr Names colorNames{"_white", "_gray", "_black",  "_brown", "_blue",
                           "_green", "_red",  "_purple", "_gb",    "_yellow"};

constexpr std::array<std::string_view, kPersonCount> kPersonNames{"man_", "women_",  "robot",    "skeleton",
                                                                  "bear", "man_low", "women_low"};
constexpr std::array<std::string_view, kPlayerPersonCount> kSkinNames{"male_body", "fema_body", "robo", "skul", "bear"};

// An index into the hair tables: under any hat, the hair takes the texture of hairstyle 3.
constexpr int kHairUnderHats = 3;
constexpr int kPatternedKnitType = 2;
constexpr int kHoodUpType = 2;

std::string PartModelPath(std::string_view part, int sex, int item) {
    return fmt::format("Prefab/chara/{}_{}{}", part, sex == kWoman ? 'w' : 'm', item);
}

std::string TypeSuffix(int type) {
    return fmt::format("_tp{}", type);
}

}  // namespace

bool FitsUnderHood(int sex, int head) {
    if (IsHat(head)) return false;
    // Leaves hairstyles 2 to 5 for the woman, and 0, 1, 4 and 5 for the man.
    return sex == kWoman ? head >= 2 : head != 2 && head != 3;
}

std::string BodyVariant(int top, int designType, int pants) {
    // An outer garment decides the sleeves alone, whatever design is under it. Top 7 with bare
    // legs gives "t1p0"; top 3 with design type 1 and pants 2 gives "t2p1".
    const bool shortSleeves = IsOuterGarment(top) ? top == kShortFlannel : designType == 0;
    return fmt::format("t{}p{}", top == kTankTop ? 0 : shortSleeves ? 1 : 2, pants == 0 ? 0 : 1);
}

std::string PersonModelPath(int person, std::string_view bodyVariant) {
    // The variant is dropped for everyone but the man and the woman, the low-detail persons
    // included: person 0 in "t0p0" gives "person_man_t0p0", person 5 just "person_man_low".
    return fmt::format("Prefab/chara/person_{}{}", kPersonNames.at(person), IsHuman(person) ? bodyVariant : "");
}

std::string HeadModelPath(int sex, int head, int type) {
    // An item without types gets no suffix: for the woman, hairstyle 3 is "head_w3", and cap 6 of
    // type 2 is "head_w6_tp2".
    return PartModelPath("head", sex, head) + (HeadTypeCount(head) > 0 ? TypeSuffix(type) : "");
}

std::string TopModelPath(int sex, int top, int type, int head) {
    if (top == kTankTop) return PartModelPath("tops", sex, top);
    const bool hoodUp = top == kHoodie && type == kHoodUpType && FitsUnderHood(sex, head);
    // Tops 1 to 6 share the shirt's model and differ by texture, so the man's top 4 of type 1 is
    // "tops_m1_tp1". His hoodie of type 2 is "tops_m9_tp2s" over hairstyle 4, but loses the "s"
    // under a hat, so the path has to be worked out anew when the head changes.
    return PartModelPath("tops", sex, IsOuterGarment(top) ? top : kShirt) + TypeSuffix(type) + (hoodUp ? "s" : "");
}

std::string PantsModelPath(int sex, int pants) {
    return PartModelPath("pants", sex, pants);
}

std::string SkinTexturePath(int person, int color) {
    // Throws for the low-detail persons, who have no entry in `kSkinNames`.
    return fmt::format("Texture/persons/{}_c{}", kSkinNames.at(person), color);
}

std::string FaceTexturePath(int sex, int color) {
    return fmt::format("Texture/persons/{}_c{}", sex == kWoman ? "fema_face" : "male_face", color);
}

std::string HairTexturePath(int sex, int head, int color) {
    const Names& names = sex == kWoman ? headsTextureNamesWomen : headsTextureNamesMan;
    return fmt::format("Texture/heads/{}_c{}", names.at(IsHat(head) ? kHairUnderHats : head), color);
}

std::string HatTexturePath(int head, int knitType, int color) {
    // Only the knit cap of type 2 leaves the table: in colour 3 it is "knitC_brown", while type 1
    // is "knit_brown".
    const bool patterned = head == kKnit && knitType == kPatternedKnitType;
    return fmt::format("Texture/heads/{}{}", patterned ? "knitC" : headsTextureNamesMan.at(head), colorNames.at(color));
}

std::string TopTexturePath(int top, int color) {
    // Both flannels share one set of textures, as do the tank top and top 1. Colour names bring
    // their own underscore: top 8 in colour 2 is "flannel_black".
    return fmt::format("Texture/tops/{}{}", topsTextureNames.at(top), colorNames.at(color));
}

std::string PantsTexturePath(int color) {
    return fmt::format("Texture/pants/pants{}", colorNames.at(color));
}

std::string ShoesTexturePath(int shoes) {
    return fmt::format("Texture/shoes/shoes{}", shoesTextureNames.at(shoes));
}

std::string DeckTexturePath(int deck) {
    return fmt::format("Texture/decks/bike{}", decksTextureNames.at(deck));
}

}  // namespace velmora
