#pragma once

#include <string>

#include "park/jib_kinds.h"

/// The kinds that the player can add to the park.
namespace velmora {

inline constexpr int kCatalogueSlots = 100;

/// A slot shows the kind of its own number, or a section where no kind has that number.
constexpr int KindInSlot(int slot) {
    constexpr int kFirstSectionSlot = 45;
    constexpr int kSectionsInARow = 11;
    constexpr int kLastSectionSlot = 58;
    if (slot == kLastSectionSlot) return kFirstSectionKind + kSectionsInARow;
    const int section = slot - kFirstSectionSlot;
    return section >= 0 && section < kSectionsInARow ? kFirstSectionKind + section : slot;
}

/// The file in `data/` with the picture of a kind.
inline std::string CataloguePicturePath(int kind) {
    return "pictures/catalogue/" + std::to_string(kind) + ".jpg";
}

}  // namespace velmora
