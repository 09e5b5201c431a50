#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

// What the numbers of an outfit mean, and the names of the models and textures that they stand for.

/// The last two are for bots only and never stand in an outfit.
enum Person { kMan, kWoman, kRobot, kSkeleton, kBear, kLowDetailMan, kLowDetailWoman };

inline constexpr int kPlayerPersonCount = 5;
inline constexpr int kPersonCount = 7;
/// Of head items, tops, shoes, decks, and colours of hair, cloth and human skin.
inline constexpr int kChoiceCount = 10;
inline constexpr int kCreatureColorCount = 5;
inline constexpr int kPantsCount = 4;
inline constexpr int kCapTypeCount = 5;
/// Of the knit cap and of every top but the tank top.
inline constexpr int kTypeCount = 3;

/// Head items below these are hairstyles.
enum HeadItem { kCap = 6, kCapReversed, kKnit, kHat };
/// Tops 1 to 6 are designs printed on one shirt; the last three are worn over a design.
enum TopItem { kTankTop, kShirt, kShortFlannel = 7, kLongFlannel, kHoodie };

constexpr bool IsHuman(int person) {
    return person <= kWoman;
}
constexpr bool IsHat(int head) {
    return head >= kCap;
}
constexpr bool IsCap(int head) {
    return head == kCap || head == kCapReversed;
}
constexpr bool IsOuterGarment(int top) {
    return top >= kShortFlannel;
}
constexpr bool IsThinShoe(int shoes) {
    return shoes >= 5;
}

constexpr int SkinColorCount(int person) {
    return IsHuman(person) ? kChoiceCount : kCreatureColorCount;
}
/// How many types the item comes in; 0 when it has only its one shape.
constexpr int HeadTypeCount(int head) {
    return IsCap(head) ? kCapTypeCount : head == kKnit ? kTypeCount : 0;
}
constexpr int TopTypeCount(int top) {
    return top == kTankTop ? 0 : kTypeCount;
}

/// Whether an outer garment is worn open, with the design showing under it.
constexpr bool ShowsDesign(int top, int type) {
    return IsOuterGarment(top) && type >= (top == kHoodie ? 1 : 2);
}
/// Whether the head item is close-fitting enough for the hood of the open hoodie to go over it.
bool FitsUnderHood(int sex, int head);
/// Whether a hat model has the hat on its first material and the hair on its second, not the other way round.
constexpr bool HasHatFirst(int sex, int head) {
    return sex == kMan && head >= kKnit;
}

inline constexpr std::array<std::string_view, 6> kBodyVariants{"t0p0", "t0p1", "t1p0", "t1p1", "t2p0", "t2p1"};
/// The body that leaves out the skin under these clothes. The first digit is 0 for bare shoulders, 1 for short
/// sleeves and 2 for long ones; the second is 0 for bare legs.
std::string BodyVariant(int top, int designType, int pants);

// Resource paths. A number outside its range throws std::out_of_range, or names no resource.

std::string PersonModelPath(int person, std::string_view bodyVariant);
std::string HeadModelPath(int sex, int head, int type);
std::string TopModelPath(int sex, int top, int type, int head);
std::string PantsModelPath(int sex, int pants);

std::string SkinTexturePath(int person, int color);
std::string FaceTexturePath(int sex, int color);
/// For a hat, the hair that shows under it.
std::string HairTexturePath(int sex, int head, int color);
std::string HatTexturePath(int head, int knitType, int color);
std::string TopTexturePath(int top, int color);
std::string PantsTexturePath(int color);
std::string ShoesTexturePath(int shoes);
std::string DeckTexturePath(int deck);

}  // namespace velmora
