/*
 * Derives from an outfit's numbers what the editor's button rows contain, which visible parts are
 * still to be bought, and where the thumbnails are found. The functions keep no state: ownership
 * and prices are read from `DB` at each call. `UnpaidParts` lists what is visible and then filters
 * it with `IsOwned`, taking the design under a garment from `UnpaidDesign`.
 */
#include "rider/look/outfit_choices.h"

#include <fmt/format.h>

#include "rider/look/wardrobe.h"
#include "state/db.h"

namespace velmora {
namespace {

// Indexed by `OutfitCategory`, so the order must follow its values. The words also form part of
// the thumbnails' file names.
constexpr std::array<std::string_view, kOutfitCategoryCount> kCategoryNames{"person", "head",  "top",
                                                                            "pants",  "shoes", "deck"};

OutfitChoices HeadChoices(const Outfit& outfit) {
    const int head = outfit.TexHeads;
    return {.item = {kChoiceCount, head},
            .color = {kChoiceCount, IsHat(head) ? outfit.ColorBousi : outfit.ColorHair},
            .type = {HeadTypeCount(head), IsCap(head) ? outfit.TypeCap : outfit.TypeKnit},
            .palette = IsHat(head) ? Palette::Cloth : Palette::Hair};
}

OutfitChoices TopChoices(const Outfit& outfit) {
    const bool outer = IsOuterGarment(outfit.TexTops);
    return {.item = {kChoiceCount, outfit.TexTops},
            .color = {kChoiceCount, outer ? outfit.ColorOuter : outfit.ColorInner},
            .type = {TopTypeCount(outfit.TexTops), outer ? outfit.TypeOuter : outfit.TypeInner}};
}

}  // namespace

OutfitChoices ChoicesOf(const Outfit& outfit, OutfitCategory category) {
    switch (category) {
        case kOutfitHead: return HeadChoices(outfit);
        case kOutfitTop: return TopChoices(outfit);
        // Rows that are not given keep a count of 0: pants have no types, shoes and decks neither
        // colours nor types.
        case kOutfitPants: return {{kPantsCount, outfit.TexPants}, {kChoiceCount, outfit.ColorPants}};
        case kOutfitShoes: return {{kChoiceCount, outfit.TexShoes}};
        case kOutfitDeck: return {{kChoiceCount, outfit.TexDecks}};
        case kOutfitPerson: break;
    }
    return {.item = {kPlayerPersonCount, outfit.Persons},
            .color = {SkinColorCount(outfit.Persons), outfit.ColorPerson},
            .palette = IsHuman(outfit.Persons) ? Palette::Skin : Palette::Creature};
}

std::vector<OutfitPart> UnpaidParts(const Outfit& outfit) {
    std::vector<OutfitPart> parts{{kOutfitPerson, outfit.Persons}, {kOutfitDeck, outfit.TexDecks}};
    // An outfit keeps its clothing numbers for a person who is not human, but nothing of them is
    // seen, so they are not charged.
    if (IsHuman(outfit.Persons)) {
        parts.insert(parts.end(), {{kOutfitHead, outfit.TexHeads},
                                   {kOutfitTop, outfit.TexTops},
                                   {kOutfitPants, outfit.TexPants},
                                   {kOutfitShoes, outfit.TexShoes}});
        // This can add a second entry of the top category. With nothing owned and an open garment
        // over design 3, the list has seven parts, among them the garment and design 3.
        if (const auto design = UnpaidDesign(outfit)) parts.push_back({kOutfitTop, *design});
    }
    std::erase_if(parts, IsOwned);
    return parts;
}

std::optional<int> UnpaidDesign(const Outfit& outfit) {
    // A design hidden by a closed garment yields nothing, whether or not it is owned.
    if (!ShowsDesign(outfit.TexTops, outfit.TypeOuter) || IsOwned({kOutfitTop, outfit.TexTopsInner})) return {};
    return outfit.TexTopsInner;
}

bool IsOwned(OutfitPart part) {
    return DB::instance().ClothUnlocks[part.category].at(part.item) != 0;
}

int PriceOf(OutfitPart part) {
    return DB::instance().ClothPrices[part.category].at(part.item);
}

std::string ItemThumbnailPath(OutfitPart part, int sex) {
    const bool bySex = part.category == kOutfitHead || part.category == kOutfitPants;
    // For a woman, head 3 gives `Texture/ui/head3w`, but shoes 3 give `Texture/ui/shoes3`, as for
    // a man.
    return fmt::format("Texture/ui/{}{}{}", kCategoryNames[part.category], part.item,
                       bySex && sex == kWoman ? "w" : "");
}

std::string TypeThumbnailPath(OutfitPart part, int type, int sex) {
    // The designs share one shirt; a cap is shown on the head that will wear it.
    const int item = part.category == kOutfitTop && !IsOuterGarment(part.item) ? kShirt : part.item;
    // Head 2 with type 1 gives `Texture/ui/head2_tp1`, with a `w` added for a woman. For a top
    // design the number is that of `kShirt`, so all designs lead to the same pictures.
    return fmt::format("Texture/ui/{}{}_tp{}{}", kCategoryNames[part.category], item, type,
                       part.category == kOutfitHead && sex == kWoman ? "w" : "");
}

}  // namespace velmora
