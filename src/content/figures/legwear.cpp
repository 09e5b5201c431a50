/*
 * Builds trousers and shoes. A trouser leg is the bare leg's profile widened by an ease that
 * changes from thigh to hem, with a finish at the end and, for some cuts, a pocket; it is mirrored
 * to make the pair. Shoes are two lofts, upper and sole, placed at the foot bone's x and mirrored
 * too. Both entry points set their own weights, and SculptShoes resets the place it changes.
 */
#include <array>

#include "content/figures/models.h"
#include "content/figures/physique.h"
#include "content/figures/textures.h"
#include "rider/look/wardrobe.h"

namespace velmora {
namespace {

// Used for the leg and its end alike, so that their corners meet.
constexpr int kLegSides = 10;

enum class Finish { Hem, TurnUp, Gathered };

struct PantsCut {
    // Height above the ground at which the trousers end.
    float end;
    /// The room between skin and cloth at the thigh, and at the end.
    float thighEase;
    float endEase;
    Finish finish;
    bool cargoPockets = false;
};

// Shorts, slim jeans, loose jeans, cargo joggers.
constexpr std::array<std::array<PantsCut, kPantsCount>, 2> kCuts{{
    {{{0.48f, 0.01f, 0.024f, Finish::Hem},
      {0.105f, 0.004f, 0.005f, Finish::Hem},
      {0.105f, 0.01f, 0.029f, Finish::TurnUp},
      {0.115f, 0.012f, 0.03f, Finish::Gathered, true}}},
    {{{0.6f, 0.009f, 0.012f, Finish::TurnUp},
      {0.105f, 0.006f, 0.005f, Finish::Hem},
      {0.105f, 0.01f, 0.036f, Finish::TurnUp},
      {0.115f, 0.013f, 0.028f, Finish::Gathered, true}}},
}};

// Half the seat, then the leg.
Profile PantsProfile(int sex, const PantsCut& cut) {
    // These rings reach past the body's middle (0.04 - 0.085 is below 0); SculptPantsLeg clips
    // them there.
    Profile profile{{.y = 0.89f, .width = 0.085f, .front = 0.078f, .back = 0.08f, .x = 0.04f},
                    {.y = 0.82f, .width = 0.1f, .front = 0.09f, .back = 0.102f, .x = 0.058f, .shade = 0.8f},
                    {.y = 0.755f, .width = 0.094f, .front = 0.092f, .back = 0.104f, .x = 0.071f}};
    // A gathered leg stops 0.05 early, to leave room for the cuff: with an end of 0.115 the loose
    // cloth ends at 0.165.
    for (const Ring& ring : CutOf(LegProfile(sex), 0.68f, cut.end + (cut.finish == Finish::Gathered ? 0.05f : 0))) {
        // The ease blends by height between 0.68 and the end: loose jeans with 0.01 and 0.029 have
        // 0.0195 at y 0.3925, halfway down.
        profile.push_back(ring.grown(lerp(cut.thighEase, cut.endEase, inverseLerp(0.68f, cut.end, ring.y))));
    }
    return profile;
}

// Closes the gap between cloth and skin. The inside ring lies 0.005 under the skin and is
// darkened, so a look up the leg meets shadow instead of an open mesh.
void SculptLegEnd(Sculptor& sculptor, const Ring& end, const Ring& skin, Finish finish) {
    const Ring inside = skin.grown(-0.005f).shaded(0.5f);
    const auto add = [&](const Profile& rings, int swatch) {
        sculptor.loft(rings, {kLegSides, Swatch(swatch).spot()});
    };
    switch (finish) {
        case Finish::Hem: add({end, inside}, kPantsDark); break;
        case Finish::TurnUp:
            // The band begins just inside the cloth, steps out 0.005 beyond it, runs down to the
            // hem and then turns in.
            add({end.grown(-0.002f).at(end.y + 0.036f), end.grown(0.005f).at(end.y + 0.034f), end.grown(0.005f),
                 inside},
                kPantsTurnUp);
            break;
        // Draws the cloth in to 0.009 off the skin within 0.018 and continues as a close cuff down
        // to the cut's end, for example from 0.165 to 0.147 to 0.115.
        case Finish::Gathered: add({end, skin.grown(0.009f).at(end.y - 0.018f), skin.grown(0.008f)}, kPantsDark); break;
    }
}

void SculptCargoPocket(Sculptor& sculptor, const Profile& leg) {
    const Ring thigh = SliceOf(leg, 0.57f);
    // On the outer side of the thigh, sunk by 0.006. The pocket therefore stands out 0.014 and its
    // flap 0.02, which makes the flap overhang.
    const Vec3 centre{thigh.x + thigh.width - 0.006f, thigh.y, 0};
    sculptor.ball(centre, {0.02f, 0.056f, 0.05f}, 3, {8, Swatch(kPantsCloth).spot(), 0.7f});
    sculptor.ball(centre + kUp * 0.046f, {0.026f, 0.018f, 0.054f}, 2, {8, Swatch(kPantsDark).spot(), 0.7f});
}

void SculptPantsLeg(Sculptor& sculptor, int sex, const PantsCut& cut) {
    const Profile leg = PantsProfile(sex, cut);
    Sculptor::Loft style = kPantsPanel.around(kLegSides, 0.1f);
    // Wraps the panel's own tailor, which runs first and so sees the stitch before it is moved.
    style.tailor = [wrap = style.tailor](Stitch& stitch, float degrees) {
        wrap(stitch, degrees);
        // The two halves meet in the middle.
        stitch.position.x = std::max(stitch.position.x, stitch.position.y > 0.7f ? 0 : 0.002f);
    };
    sculptor.loft(leg, style);
    // Simplified figures do without the finished end and the pockets.
    if (!sculptor.isDetailed()) return;
    SculptLegEnd(sculptor, leg.back(), SliceOf(LegProfile(sex), cut.end), cut.finish);
    if (cut.cargoPockets) SculptCargoPocket(sculptor, leg);
}

// The upper starts inside the collar, rises to its rim and runs down the outside; the sole starts
// slightly higher than the upper ends and a little wider, which hides the seam, and closes at the
// ground.
struct Last {
    Profile upper;
    Profile sole;
};

// A padded skate shoe on a thick sole.
Last ChunkyLast() {
    return {{{.y = 0.112f, .width = 0.03f, .shade = 0.5f},
             {0.122f, 0.049f, 0.058f, 0.056f},
             {.y = 0.088f, .width = 0.05f, .front = 0.082f, .back = 0.07f, .z = 0.01f},
             {.y = 0.066f, .width = 0.052f, .front = 0.112f, .back = 0.112f, .z = 0.048f},
             {.y = 0.032f, .width = 0.057f, .front = 0.122f, .z = 0.056f}},
            {{.y = 0.035f, .width = 0.059f, .front = 0.124f, .z = 0.056f},
             {.y = 0.006f, .width = 0.062f, .front = 0.128f, .z = 0.056f},
             {.y = 0, .width = 0.05f, .front = 0.115f, .z = 0.056f},
             {.y = 0, .width = 0, .z = 0.056f}}};
}

// A canvas high-top.
Last ThinLast() {
    return {{{.y = 0.13f, .width = 0.028f, .shade = 0.5f},
             {0.138f, 0.045f, 0.049f, 0.049f},
             {.y = 0.076f, .width = 0.044f, .front = 0.064f, .back = 0.058f, .z = 0.006f},
             {.y = 0.048f, .width = 0.044f, .front = 0.104f, .z = 0.047f},
             {.y = 0.02f, .width = 0.048f, .front = 0.116f, .z = 0.055f}},
            {{.y = 0.023f, .width = 0.05f, .front = 0.118f, .z = 0.055f},
             {.y = 0.004f, .width = 0.051f, .front = 0.12f, .z = 0.055f},
             {.y = 0, .width = 0.044f, .front = 0.11f, .z = 0.055f},
             {.y = 0, .width = 0, .z = 0.055f}}};
}

}  // namespace

// Sex picks the row and pants the cut; at() throws if either is out of range.
void SculptPants(Sculptor& sculptor, int sex, int pants) {
    sculptor.weigh = BodyWeights;
    sculptor.pair([&] { SculptPantsLeg(sculptor, sex, kCuts.at(sex).at(pants)); });
}

void SculptShoes(Sculptor& sculptor, bool thin) {
    constexpr float kSquareness = 0.25f;
    const Last last = thin ? ThinLast() : ChunkyLast();
    // The collar bends with the ankle; the rest is as stiff as a shoe.
    sculptor.weigh = [](Vec3 point) { return point.y > 0.1f ? BodyWeights(point) : Rigid(Bone::FootR)(point); };
    // The lasts are modelled around x 0, so they are moved under the right foot before mirroring.
    sculptor.place = Mat4::trs({RestOf(Bone::FootR).position.x, 0, 0});
    sculptor.pair([&] {
        sculptor.loft(last.upper, {10, kUpperPatch, kSquareness});
        sculptor.loft(last.sole, {10, kSolePatch, kSquareness});
    });
    sculptor.place = {};
}

}  // namespace velmora
