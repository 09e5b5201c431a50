#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/outfit.h"

namespace velmora {

// What the outfit editor offers for an outfit, and what the outfit costs.

/// A row of buttons: how many there are, and which one is chosen.
struct Choice {
    int count = 0;
    int chosen = 0;
};

enum class Palette { Cloth, Hair, Skin, Creature };

struct OutfitChoices {
    Choice item;
    Choice color{};
    Choice type{};
    Palette palette = Palette::Cloth;
};

OutfitChoices ChoicesOf(const Outfit& outfit, OutfitCategory category);

struct OutfitPart {
    OutfitCategory category;
    int item;
};

/// The parts that can be seen on the rider and that the player does not own, which is what the checkout buys.
std::vector<OutfitPart> UnpaidParts(const Outfit& outfit);
/// The design that shows under an open garment, when the player does not own it.
std::optional<int> UnpaidDesign(const Outfit& outfit);
bool IsOwned(OutfitPart part);
int PriceOf(OutfitPart part);

/// The resource paths of the editor's thumbnails. Heads, their types and pants differ by `sex`.
std::string ItemThumbnailPath(OutfitPart part, int sex);
std::string TypeThumbnailPath(OutfitPart part, int type, int sex);

}  // namespace velmora
