#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// The outfit of a new player, which is shown with the built-in face picture.
inline constexpr std::string_view kDefaultOutfitText = "0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0";

/// A rider's look: seventeen numbers, in the order of the outfit text. Starts as the default outfit.
struct Outfit {
    static constexpr int kFieldCount = 17;

    int Persons = 0;       ///< 0 man, 1 woman, 2 robot, 3 skeleton, 4 bear.
    int TexHeads = 2;      ///< 0-5 hairstyles, 6 and 7 caps, 8 knit cap, 9 hat.
    int TexTops = 1;       ///< The outermost top; 7-9 are worn over a design.
    int TexTopsInner = 1;  ///< The design under an outer garment, 0-6.
    int TexPants = 2;
    int TexShoes = 0;
    int TexDecks = 0;
    int ColorPerson = 2;  ///< Skin colour: 0-9 for the man and the woman, 0-4 for the others.
    int ColorBousi = 2;   ///< Hat colour.
    int ColorHair = 1;
    int ColorOuter = 0;
    int ColorInner = 0;
    int ColorPants = 4;
    int TypeOuter = 0;
    int TypeInner = 0;
    int TypeCap = 0;
    int TypeKnit = 0;

    /// The seventeen numbers in text order.
    std::array<int, kFieldCount> TexturesInt() const;

    bool operator==(const Outfit&) const = default;
};

/// Seventeen numbers, each within its wardrobe range. Empty for any other text.
std::optional<Outfit> ParseOutfit(std::string_view text);

/// The first seventeen items of a text that may go on, each within its wardrobe range. Empty when there are
/// fewer, or one of them is not.
std::optional<Outfit> ParseLeadingOutfit(std::string_view text);

/// The outfit text: the seventeen numbers joined by commas.
std::string FormatOutfit(const Outfit& outfit);

/// The rows of the price table and of the table of owned parts.
enum OutfitCategory { kOutfitPerson, kOutfitHead, kOutfitTop, kOutfitPants, kOutfitShoes, kOutfitDeck };

inline constexpr int kOutfitCategoryCount = 6;
inline constexpr int kOutfitItemsPerCategory = 20;

/// One number for every outfit part, as `table[category][item]`.
using ClothTable = std::array<std::array<int, kOutfitItemsPerCategory>, kOutfitCategoryCount>;

/// Six rows of twenty flags, each 0 or 1. Empty for any other text.
std::optional<ClothTable> ParseClothUnlocks(std::string_view text);

/// The unlock text: rows joined by colons, a row's flags by commas.
std::string FormatClothUnlocks(const ClothTable& unlocks);

}  // namespace velmora
