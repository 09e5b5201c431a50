/*
 * Converts outfits and unlock tables to and from their comma and colon texts. One table of fields
 * drives both directions, so parsing and formatting agree on order. Parsing is all or nothing: a
 * single bad number rejects the whole text.
 */
#include "state/outfit.h"

#include <algorithm>

#include "platform/text/split.h"
#include "state/store/z_conversion_extensions.h"

namespace velmora {
namespace {

struct Field {
    int Outfit::* member;
    int highest;
};

// The position in this table is the position in the text, so moving a row would give the numbers
// of existing texts to other fields. `kDefaultOutfitText` and the defaults in `Outfit` follow the
// same order.
constexpr std::array<Field, Outfit::kFieldCount> kFields = {{
    {&Outfit::Persons, 4},
    {&Outfit::TexHeads, 9},
    {&Outfit::TexTops, 9},
    {&Outfit::TexTopsInner, 6},
    {&Outfit::TexPants, 3},
    {&Outfit::TexShoes, 9},
    {&Outfit::TexDecks, 9},
    {&Outfit::ColorPerson, 9},
    {&Outfit::ColorBousi, 9},
    {&Outfit::ColorHair, 9},
    {&Outfit::ColorOuter, 9},
    {&Outfit::ColorInner, 9},
    {&Outfit::ColorPants, 9},
    {&Outfit::TypeOuter, 2},
    {&Outfit::TypeInner, 2},
    {&Outfit::TypeCap, 4},
    {&Outfit::TypeKnit, 2},
}};

constexpr int kLastHuman = 1;
constexpr int kHighestCreatureColor = 4;

/// The outfit of the first seventeen items, each within its range. The items are at least that many.
std::optional<Outfit> OutfitOf(const std::vector<std::string_view>& items) {
    Outfit outfit;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const auto number = ParseInt(items[i]);
        // Checked before the number is stored, since the limit belongs to the field: 4 is fine for
        // `Persons` but too high for `TexPants`.
        if (!number || *number < 0 || *number > kFields[i].highest) return std::nullopt;
        outfit.*kFields[i].member = *number;
    }
    // Needs two fields, so it waits until the loop has read both. Person 3 with colour 5 passes
    // the single ranges and is rejected here, while person 1 may go up to 9.
    if (outfit.Persons > kLastHuman && outfit.ColorPerson > kHighestCreatureColor) return std::nullopt;
    return outfit;
}

}  // namespace

std::array<int, Outfit::kFieldCount> Outfit::TexturesInt() const {
    std::array<int, kFieldCount> numbers{};
    std::ranges::transform(kFields, numbers.begin(), [this](const Field& field) { return this->*field.member; });
    return numbers;
}

std::optional<Outfit> ParseOutfit(std::string_view text) {
    const auto items = Split(text, ',');
    if (items.size() != kFields.size()) return std::nullopt;
    return OutfitOf(items);
}

std::optional<Outfit> ParseLeadingOutfit(std::string_view text) {
    const auto items = Split(text, ',');
    if (items.size() < kFields.size()) return std::nullopt;
    return OutfitOf(items);
}

std::string FormatOutfit(const Outfit& outfit) {
    return FormatIntList(outfit.TexturesInt());
}

std::optional<ClothTable> ParseClothUnlocks(std::string_view text) {
    const auto rows = Split(text, ':');
    ClothTable unlocks{};
    // A text with too few or too many rows is refused before the loop, which keeps
    // `unlocks[category]` within its six rows.
    if (rows.size() != unlocks.size()) return std::nullopt;
    for (std::size_t category = 0; category < rows.size(); ++category) {
        const auto flags = ParseIntList(rows[category], kOutfitItemsPerCategory, 0, 1);
        if (!flags) return std::nullopt;
        std::ranges::copy(*flags, unlocks[category].begin());
    }
    return unlocks;
}

std::string FormatClothUnlocks(const ClothTable& unlocks) {
    std::string text;
    // The text is empty only before the first row, as a row always holds twenty numbers; hence no
    // colon at the start or the end.
    for (const auto& row : unlocks) text += (text.empty() ? "" : ":") + FormatIntList(row);
    return text;
}

}  // namespace velmora
