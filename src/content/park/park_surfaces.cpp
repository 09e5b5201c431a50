/*
 * Holds the recipes for the surfaces of park objects and for the grounds, and paints a texture
 * from one when it is asked for by name. Materials are made separately and without pixels; they
 * carry the surface's name, tiling and gloss. The order of both tables is part of their meaning,
 * since materials and grounds are also picked by number. The helpers at the top bundle a pattern
 * with the tile size and gloss that suit its family.
 */
#include "content/park/park_surfaces.h"

#include <algorithm>
#include <array>
#include <optional>

#include "content/park/surface_patterns.h"
#include "park/jib_materials.h"
#include "platform/scene/resources.h"

namespace velmora {
namespace {

constexpr int kGroundPixels = 512;
constexpr int kSwatchPixels = 128;
constexpr auto hex = [](std::uint32_t rgb) { return Color::hex(rgb); };

struct Surface {
    std::string_view name;
    Pattern pattern;
    /// The side of its tile in metres, and in pixels.
    float metres = 4;
    // With the defaults a metre gets 256 / 4 = 64 pixels. A surface that changes one number should
    // be weighed against the other: plywood has 512 / 6, about 85, and enamel 32 / 0.8 = 40.
    int pixels = 256;
    float gloss = 0;
};

// The joints take the slab's own colour at 0.6, so a new colour needs no second one to match.
Pattern Slabs(Color color, Bond bond, float speckle = 0.025f) {
    return Laid(Mottled(color, speckle), bond, color * 0.6f);
}

// The grain gets the same bond as the joints, so that it follows the boards. Red is dimmed least
// and blue most, which makes the gaps warmer as well as darker.
Pattern Boards(Color color, Bond bond) {
    return Laid(Timber(color, bond), bond, color * Color{0.6f, 0.52f, 0.45f, 1});
}

Pattern Bricks(Color color, int columns, int rows) {
    // The joint shrinks as rows are added, 0.0075 for 16 and 0.00375 for 32, so it keeps the same
    // share of a brick's height. The shift sets alternate rows off by half a brick.
    const Bond bond{.columns = columns, .rows = rows, .shift = 0.5f, .jointWidth = 0.12f / rows, .variety = 0.11f};
    return Laid(Mottled(color, 0.05f), bond, hex(0xd9d0c2));
}

Surface Panels(std::string_view name, Color color) {
    constexpr Bond kSheets{.columns = 2, .rows = 1, .variety = 0.025f};
    // One bond serves both the slabs and the screws; with two different ones the screws would miss
    // the edges of the sheets.
    return {name, Screwed(Slabs(color, kSheets, 0.008f), kSheets)};
}

Surface Plywood(std::string_view name, Color color) {
    constexpr Bond kSheets{.columns = 3, .rows = 2, .jointWidth = 0.003f, .variety = 0.035f};
    return {name, Screwed(Boards(color, kSheets), kSheets), 6, 512};
}

Surface Enamel(std::string_view name, Pattern pattern) {
    // A small tile with few pixels is enough for plain or striped colour on thin rails.
    return {name, std::move(pattern), 0.8f, 32, 0.55f};
}

Surface Container(std::string_view name, Color color) {
    return {name, Corrugated(color), 3, 128};
}

// The position is the material's number, by which `JibModels` looks it up, so an entry moved here
// changes the look of park objects. Names must be unique, because the search by name stops at the
// first match. The array's length is fixed: too many entries won't compile, while too few leave
// nameless surfaces without a pattern at the end.
std::array<Surface, kMaterialCount> Catalogue() {
    return {{
        {"concrete", Slabs(hex(0xd8d5cd), {})},
        {"slate", Slabs(hex(0x7d8692), {.columns = 2, .rows = 2})},
        {"asphalt", Mottled(hex(0x585c63), 0.12f)},
        {"brick", Bricks(hex(0xb9573f), 6, 16), 3},
        {"pool_tile",
         Laid(Plain(hex(0x7fd4e6)), {.columns = 8, .rows = 8, .jointWidth = 0.008f, .variety = 0.06f}, kWhite), 3},
        {"sandstone",
         Slabs(hex(0xe3cfa4), {.columns = 3, .rows = 6, .shift = 0.5f, .jointWidth = 0.006f, .variety = 0.06f})},
        {"tread_plate", TreadPlate(hex(0xaab3bb)), 2, 256, 0.3f},
        Panels("charcoal_panel", hex(0x454c58)),
        Panels("coral_panel", hex(0xf2685a)),
        Panels("blue_panel", hex(0x2b9fd0)),
        Panels("yellow_panel", hex(0xf8c93c)),
        Plywood("plywood", hex(0xe2b981)),
        {"decking", Boards(hex(0xb47a48), {.columns = 12, .rows = 1, .jointWidth = 0.005f, .variety = 0.09f})},
        {"turf", Grass(hex(0x58a844))},
        {"mural", Mural(), 6},

        Enamel("steel_rail", Plain(hex(0xc9d1d8))),
        Enamel("red_rail", Plain(hex(0xe8392f))),
        Enamel("blue_rail", Plain(hex(0x2670e0))),
        Enamel("green_rail", Plain(hex(0x2fb457))),
        Enamel("yellow_rail", Plain(hex(0xffd02a))),
        Enamel("black_rail", Plain(hex(0x2b2f36))),
        Enamel("white_rail", Plain(hex(0xf6f6f2))),
        Enamel("orange_rail", Plain(hex(0xff8420))),
        Enamel("pink_rail", Plain(hex(0xff6fb0))),
        Enamel("purple_rail", Plain(hex(0x8a4fe0))),
        Enamel("brass_rail", Plain(hex(0xd2a54a))),
        Enamel("hazard_rail", Striped(hex(0xffd02a), hex(0x2b2f36))),
        Enamel("candy_rail", Striped(hex(0xf6f6f2), hex(0xe8392f))),

        Container("red_container", hex(0xd24a35)),
        Container("blue_container", hex(0x2f74c0)),
        Container("green_container", hex(0x3c9a62)),
        Container("yellow_container", hex(0xf0b52e)),
        Container("white_container", hex(0xe2e4e2)),
        Container("teal_container", hex(0x25aaa6)),
    }};
}

// The position is the ground's number and must agree with `GroundTextureName`. A ground has no
// tile size here, as the park editor sets its tiling.
std::array<Pattern, kGroundCount> Grounds() {
    constexpr Bond kBays{.columns = 2, .rows = 2, .jointWidth = 0.0028f, .variety = 0.022f};
    constexpr Bond kFlags{.columns = 8, .rows = 8, .jointWidth = 0.003f, .variety = 0.045f};
    constexpr Bond kSetts{.columns = 16, .rows = 16, .jointWidth = 0.0028f, .variety = 0.07f};
    return {
        Mottled(hex(0x62666e), 0.11f),
        Slabs(hex(0x8b929c), kBays),
        Banded(Slabs(hex(0xc2beb6), kBays, 0.03f), Slabs(hex(0x8199ad), kSetts), kSetts),
        Slabs(hex(0xe2d2b0), kFlags),
        Bricks(hex(0xbf6a4e), 16, 32),
        Cobbles(hex(0xa9a6a0), 16),
        Boards(hex(0xc8965e), {.columns = 24, .rows = 2, .jointWidth = 0.0025f, .variety = 0.07f}),
        Grass(hex(0x5fae46)),
        Mottled(hex(0xecd9a4), 0.06f),
        Mottled(hex(0xa9764e), 0.09f),
        Laid(Mottled(hex(0x3f86c8), 0.02f), {.jointWidth = 0.01f}, kWhite),
        Laid(Mottled(hex(0x3fa37e), 0.02f), {.jointWidth = 0.01f}, kWhite),
        Chequered(Mottled(hex(0xeceae4), 0.01f), Mottled(hex(0x4a505c), 0.02f), 4),
        Mottled(hex(0xeef4fb), 0.015f),
        Laid(Plain(hex(0x252a48)), {.columns = 2, .rows = 2, .jointWidth = 0.012f, .variety = 0}, hex(0x3fe0ff)),
    };
}

/// Of a material or a ground, at its own size or, for a swatch, at `pixels`.
TexturePtr FindTexture(std::string_view name, std::optional<int> pixels) {
    // The table is this call's own copy, so the pattern can be moved out of it. Objects' materials
    // are searched before the grounds and would win if a name were in both; an unknown name gives
    // null.
    for (Surface& surface : Catalogue()) {
        // A swatch's size overrides the surface's own, so plywood shrinks from 512 pixels to 128
        // while its pattern still fills the tile.
        if (surface.name == name) return PatternTexture(pixels.value_or(surface.pixels), std::move(surface.pattern));
    }
    for (int ground = 0; ground < kGroundCount; ++ground) {
        if (GroundTextureName(ground) == name) return PatternTexture(pixels.value_or(kGroundPixels), Grounds()[ground]);
    }
    return nullptr;
}

}  // namespace

// Keeps the order of the table, so that an index into the result is a material's number.
std::vector<MaterialPtr> MakeJibMaterials() {
    std::vector<MaterialPtr> materials;
    for (const Surface& surface : Catalogue()) {
        // Tiling counts repeats per metre: a tile of 4 metres gives 0.25. No texture is set, so
        // that making the whole catalogue paints nothing; the templates load one for each material
        // they use.
        materials.push_back(std::make_shared<Material>(Material{.name = std::string(surface.name),
                                                                .tiling = Vec2{1, 1} / surface.metres,
                                                                .mapping = Material::Mapping::Metres,
                                                                .gloss = surface.gloss}));
    }
    return materials;
}

void RegisterParkSurfaces(Resources& resources) {
    // The empty braces stand for no given size, so each texture comes at its own. Painting happens
    // inside the callbacks, on request and not at registration.
    resources.provide<Texture>(kJibTextureFolder, [](std::string_view name) { return FindTexture(name, {}); });
    resources.provide<Texture>(kJibSwatchFolder,
                               [](std::string_view name) { return FindTexture(name, kSwatchPixels); });
}

}  // namespace velmora
