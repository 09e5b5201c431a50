/*
 * Holds what the player wears and owns, each both as a table and as a text. Whoever changes
 * Textures or ClothUnlocks must rebuild StrWear or StrUnlockWear, as the methods here do. GetItem
 * buys in memory, and GetItemSave then sends the result.
 */
#include "platform/render/texture.h"
#include "state/catalogues.h"
#include "state/connect.h"
#include "state/db.h"
#include "state/store/save_keys.h"
#include "state/store/z_database.h"

namespace velmora {

void DB::loadOutfitTables() {
    const OutfitCatalogue catalogue = LoadOutfitCatalogue();
    ClothPrices = catalogue.prices;
    ClothUnlocks = catalogue.ownedAtStart;
    StrUnlockWear = FormatClothUnlocks(ClothUnlocks);
}

void DB::SetStrWear(const std::string& wear, const std::string& unlocks) {
    // The given outfit is only a first value: one already stored wins, because the text is read
    // back below.
    if (ZDatabase::ReadEncString(save_key::kWear).empty()) ZDatabase::WriteEnc(save_key::kWear, wear);
    ClothUnlocks = ParseClothUnlocks(unlocks).value_or(ClothUnlocks);
    StrUnlockWear = FormatClothUnlocks(ClothUnlocks);
    SetTextures(ParseOutfit(ZDatabase::ReadEncString(save_key::kWear)).value_or(Textures));
}

void DB::SetTextures(const Outfit& outfit) {
    Textures = outfit;
    StrWear = FormatOutfit(outfit);
}

Outfit DB::GetHashByStrWear(std::string_view wear) {
    return ParseLeadingOutfit(wear).value_or(Outfit());
}

bool DB::IsWearDefault(std::string_view wear) {
    return wear == kDefaultOutfitText;
}

std::shared_ptr<Texture> DB::GetDefaultFace() {
    if (!defFace) defFace = app().resources().load<Texture>("Texture/ui/thm0");
    return defFace;
}

bool DB::GetItem(int category, int item) {
    // Marks the item as owned and tests its former state in one step, so an owned item is not
    // charged again. The at() calls throw on a bad index before the unchecked price lookup, which
    // relies on both tables having the same shape.
    if (std::exchange(ClothUnlocks.at(category).at(item), 1) == 1) return false;
    FluctCoin(-ClothPrices[category][item], false);
    StrUnlockWear = FormatClothUnlocks(ClothUnlocks);
    return true;
}

void DB::GetItemSave(const Action& actSuccess, const Action& actFailed) {
    LogInfo(StrUnlockWear);
    connect->SaveUnlockWear(actSuccess, actFailed);
}

}  // namespace velmora
