#pragma once

#include "content/figures/sculptor.h"
#include "platform/render/image.h"

namespace velmora {

class Painter;

// The figures' textures, and where each thing lies in them. The numbers are those of `Outfit`.

/// A patch whose picture is drawn to scale: `top` and `bottom` are the heights of its edges on the figure.
struct ScaledPatch {
    Patch patch;
    float top = 0;
    float bottom = 0;
    /// Metres across it, with 0 in the middle.
    float width = 1;

    constexpr float v(float y) const { return patch.at({0, (top - y) / (top - bottom)}).y; }
    /// For a point that is `across` metres to the right of the middle, as seen from outside.
    constexpr Vec2 uv(float across, float y) const { return {patch.at({across / width + 0.5f, 0}).x, v(y)}; }
    /// Wraps the panel round a loft.
    Sculptor::Loft around(int sides, float squareness = 0) const;
    /// Projects the panel onto the front of a loft, whose back gets the colour of the panel's edges.
    Sculptor::Loft onFront(int sides, float squareness = 0) const;
    /// Lets the painter draw in the panel's metres.
    void frame(Painter& painter) const;
};

/// One of eight flat colours along the bottom of a texture.
constexpr Patch Swatch(int place) {
    return {{place / 8.0f, 0.875f}, {(place + 1) / 8.0f, 1}};
}
void PaintSwatches(Painter& painter, const std::vector<Color>& colors);

inline constexpr ScaledPatch kFacePanel{{}, 1.6f, 1.3f, 0.3f};
inline constexpr Patch kPlainSkin{{0.1f, 0.1f}, {0.1f, 0.1f}};
inline constexpr Patch kFistPatch{{0, 0.5f}, {0.5f, 1}};
inline constexpr ScaledPatch kBareLegPanel{{{0.6f, 0}, {1, 1}}, 0.72f, 0.08f};
Image PaintSkin(int color);
Image PaintFace(int sex, int color);

/// Strands run down the texture, from the crown to the tips.
enum class HairGrain { Stubble, Cropped, Loose, Combed };
Image PaintHair(HairGrain grain, int color);

/// Round the crown of a hat, from its top to its edge.
inline constexpr Patch kCrownPatch{{0, 0}, {1, 0.6f}};
/// A cap's peak, a knit cap's cuff, a hat's brim.
inline constexpr Patch kBrimPatch{{0, 0.64f}, {1, 0.84f}};
enum HatSwatch { kHatCloth, kHatTrim, kHatDark };
Image PaintCap(int color);
Image PaintKnit(bool patterned, int color);
Image PaintHat(int color);

/// The chest is at 0 and the middle of the back half a metre to either side; the texture wraps.
inline constexpr ScaledPatch kTrunkPanel{{{-0.25f, 0}, {0.75f, 0.56f}}, 1.3f, 0.74f};
inline constexpr ScaledPatch kSleevePanel{{{0, 0.58f}, {0.5f, 0.86f}}, 0.05f, -0.51f, 0.36f};
enum TopSwatch { kTopCloth, kTopRib, kTopUndershirt, kTopCord, kTopPlacket };
Image PaintTop(int top, int color);

/// Round the right leg: its outer side is a quarter of the width left of the middle.
inline constexpr ScaledPatch kPantsPanel{{{0, 0}, {1, 0.86f}}, 0.92f, 0.06f, 0.52f};
enum PantsSwatch { kPantsCloth, kPantsTurnUp, kPantsDark };
Image PaintPants(int color);

/// Round a shoe with the toe in the middle; the upper from its collar down.
inline constexpr Patch kUpperPatch{{0, 0}, {1, 0.72f}};
inline constexpr Patch kSolePatch{{0, 0.78f}, {1, 0.98f}};
Image PaintShoes(int shoes);

Image PaintRobot(int color);
Image PaintSkeleton(int color);
Image PaintBear(int color);

// What the outfit editor's palettes show.
Color ClothColor(int color);
Color HairColor(int color);
Color SkinColor(int color);
/// Of the robot, the skeleton and the bear.
Color CreatureColor(int color);

/// A colour that reads well on `ground`: near white, or dark on a light one.
Color InkOn(Color ground);

}  // namespace velmora
