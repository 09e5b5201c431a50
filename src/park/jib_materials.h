#pragma once

#include <array>
#include <string>

namespace velmora {

struct Material;

/// Places in the material catalogue, one for each slot of an object.
using MaterialIds = std::array<int, 4>;
enum MaterialSlot { kBankSlot, kEdgeSlot, kRailSlot, kContainerSlot };

/// The object has no such slot; when ids are applied, the slot stays as it is.
inline constexpr int kNoMaterial = -1;
inline constexpr MaterialIds kNoMaterials{kNoMaterial, kNoMaterial, kNoMaterial, kNoMaterial};

/// The catalogue holds the materials of banks and edges, then those of rails, then those of containers.
inline constexpr int kFirstRailMaterial = 15;
inline constexpr int kFirstContainerMaterial = 28;
inline constexpr int kMaterialCount = 34;

inline constexpr int kConcreteMaterial = 0;
inline constexpr int kPlywoodMaterial = 11;
inline constexpr MaterialIds kDefaultMaterials{kPlywoodMaterial, 9, 16, kFirstContainerMaterial};

/// An object whose first material has this name has no slots.
inline constexpr char kBoostRailMaterial[] = "boostRail";

inline constexpr int kGroundCount = 15;
inline constexpr int kDefaultGround = 2;

/// The resource folder of the materials' textures, by material name, and of the grounds'.
inline constexpr char kJibTextureFolder[] = "Texture/jib/";

/// The ids from `first` up to, but without, `end`.
struct MaterialRange {
    int first = 0;
    int end = 0;

    constexpr bool contains(int id) const { return id >= first && id < end; }
};

/// What each slot can hold.
inline constexpr std::array<MaterialRange, 4> kSlotMaterials{{{0, kFirstRailMaterial},
                                                              {0, kFirstRailMaterial},
                                                              {kFirstRailMaterial, kFirstContainerMaterial},
                                                              {kFirstContainerMaterial, kMaterialCount}}};

/// The same ids, with `kNoMaterial` in each slot whose id the catalogue, of `count` materials, does not hold.
MaterialIds WithinCatalogue(MaterialIds ids, std::size_t count);

/// The small pictures of the same textures that the editor's swatches show, by the same names.
inline constexpr char kJibSwatchFolder[] = "Texture/jibSwatch/";

/// The name of a material's texture: the material's own name without its backspace characters.
std::string JibTextureName(const Material& material);
/// Gives a material of the catalogue its texture, unless it has it.
void LoadJibTexture(Material& material);

/// "floor_02" for ground 2, in either folder.
std::string GroundTextureName(int ground);
/// "Texture/jib/floor_02" for ground 2.
std::string GroundTexturePath(int ground);

}  // namespace velmora
