/*
 * Builds caps, knitted hats and bucket hats from rings taken off the scalp and widened by a
 * clearance. SculptHat makes the mesh follow the head bone and passes on to one builder by kind.
 * That builder first calls SetOnHead, which stores the tilt in the sculptor's place, so pieces
 * sculpted afterwards land on the head at the same angle; SculptHat clears the place at the end.
 * Texture patches and swatches match what the hat painters draw.
 */
#include <array>

#include "content/figures/models.h"
#include "content/figures/physique.h"
#include "content/figures/textures.h"
#include "rider/look/wardrobe.h"

namespace velmora {
namespace {

// Hats are modelled level, round the middle of the skull, and then set on the head at an angle.
constexpr float kClearance = 0.024f;
// The lower edge of caps, in degrees from the crown. The crown, its lining and the peak start from
// this same ring, so they stay joined if it moves.
constexpr float kEdge = 74;
// Shared by the lofts that meet at a ring, so that their corners coincide.
constexpr int kSides = 16;

struct Tilt {
    /// Degrees by which the hat is pushed back off the forehead.
    float back = 11;
    /// Degrees by which it is turned round the head.
    float turn = 0;
};

// Must run before the pieces are sculpted. Shifting by -pivot, rotating and shifting back turns
// the hat about the skull's middle; a bare rotation would swing it about the origin at the feet.
// The turn applies first and the push back second, so a reversed cap still tips towards the back
// of the head.
void SetOnHead(Sculptor& sculptor, Tilt tilt) {
    const Vec3 pivot{0, ScalpRing(90).y, ScalpRing(90).z - 0.005f};
    const Quat rotation = Quat::euler(-tilt.back, 0, 0) * Quat::euler(0, tilt.turn, 0);
    sculptor.place = Mat4::trs(pivot, rotation) * Mat4::trs(-pivot);
}

Ring Band(float fromCrown, float extra = 0) {
    Ring ring = ScalpRing(fromCrown, kClearance + extra);
    ring.z -= 0.005f;
    // Nearly circular, unlike the scalp, so that the hat still fits when it is turned aside or
    // reversed.
    ring.front = ring.back = ring.width * 1.04f;
    return ring;
}

Ring Raised(const Ring& ring, float rise) {
    return ring.at(ring.y + rise);
}

// Turns in to the head, so that nothing shows between the two.
Ring Lining(float fromCrown) {
    // Band stands 0.024 off the scalp, so shrinking it by 0.025 ends about 0.001 under the skin.
    return Band(fromCrown).grown(-0.025f).shaded(0.5f);
}

struct CapStyle {
    float turn;
    // Reach of the peak at its middle; it shrinks to nothing at the corners.
    float peakLength;
    /// How far the sides of the peak droop.
    float peakCurve;
    /// How far its tip rises.
    float peakLift;
    // Lifts the upper rings while the edge stays put; a negative value flattens the crown.
    float crownRise;
};

// Curved, flat, turned aside, flipped up, and a tall trucker cap.
constexpr std::array<CapStyle, kCapTypeCount> kCapStyles{{{0, 0.092f, 0.026f, -0.012f, 0},
                                                          {0, 0.105f, 0, 0.004f, 0.008f},
                                                          {42, 0.095f, 0.012f, 0.004f, 0.004f},
                                                          {0, 0.045f, 0.008f, 0.055f, -0.002f},
                                                          {-18, 0.11f, 0.034f, -0.02f, 0.03f}}};

// Makes a thin slab from four rows: root and rim on top, then rim and root below. It hangs from
// the cap's edge ring, so it relies on the place set by SetOnHead.
void SculptPeak(Sculptor& sculptor, const CapStyle& style) {
    constexpr int kColumns = 8;
    constexpr float kThickness = 0.008f;
    std::vector<StitchRow> rows(4);
    for (int column = 0; column <= kColumns; ++column) {
        const float across = 2.0f * column / kColumns - 1;
        // The root spans 62 degrees to either side and sits slightly inside and above the cap's
        // edge, which hides the join.
        const Vec3 root = Band(kEdge).grown(-0.004f).point(across * 62) + kUp * 0.006f;
        // 1 at the middle, 0.94 halfway out and 0 at the corners, where the rim runs back into the
        // root. The droop is scaled by it too, so the corners stay on the cap.
        const float reach = std::sqrt(1 - std::pow(std::abs(across), 3.0f));
        const Vec3 rim = root + Vec3{0, style.peakLift * reach - style.peakCurve * across * across * reach,
                                     style.peakLength * reach};
        const float u = across / 2 + 0.5f;
        rows[0].push_back({root, kBrimPatch.at({u, 0})});
        rows[1].push_back({rim, kBrimPatch.at({u, 1})});
        rows[2].push_back({rim + Vec3{0, -kThickness, 0.003f}, kBrimPatch.at({u, 1}), 0.85f});
        rows[3].push_back({root - kUp * kThickness, kBrimPatch.at({u, 0}), 0.7f});
    }
    sculptor.sheet({rows[0], rows[1], rows[2]});
    // Row 2 belongs to both sheets, so the underside meets the rim without a gap.
    sculptor.sheet({rows[2], rows[3]});
}

void SculptCap(Sculptor& sculptor, const CapStyle& style, bool reversed) {
    SetOnHead(sculptor, {.back = reversed ? 16.0f : 10.0f, .turn = style.turn + (reversed ? 180 : 0)});
    const float rise = style.crownRise;
    // The last ring is not raised, so a tall crown still sits on the head at the same edge. With a
    // rise of 0.03 the rings at 26 and 50 also widen by 0.015.
    sculptor.loft(
        {Raised(Band(0), rise), Raised(Band(26, rise / 2), rise), Raised(Band(50, rise / 2), rise), Band(kEdge)},
        {kSides, kCrownPatch});
    sculptor.loft({Band(kEdge), Lining(kEdge)}, {kSides, Swatch(kHatDark).spot()});
    sculptor.ball(Raised(Band(0), rise).point(0), {0.013f, 0.009f, 0.013f}, 2, {5, Swatch(kHatTrim).spot()});
    SculptPeak(sculptor, style);
}

void SculptKnit(Sculptor& sculptor, int type) {
    // The values are the wardrobe's type numbers 0, 1 and 2; the order matters.
    enum { kCuffed, kSlouched, kBobbled };
    SetOnHead(sculptor, {.back = 17});
    const float rise = type == kSlouched ? 0.035f : 0.018f;
    Profile crown{Raised(Band(0), rise), Raised(Band(24), rise), Raised(Band(46), rise / 2), Band(68)};
    if (type == kSlouched) {
        // The first three rings are set by hand and shift backwards, up to z -0.1, to let the top
        // sag behind the head; the last stays on the scalp's ring so that the cuff fits.
        crown = {{.y = 1.664f, .width = 0, .z = -0.1f},
                 {.y = 1.648f, .width = 0.075f, .front = 0.085f, .back = 0.11f, .z = -0.06f},
                 {.y = 1.6f, .width = 0.118f, .front = 0.122f, .back = 0.18f, .z = -0.018f},
                 Band(68)};
    }
    sculptor.loft(crown, {kSides, kCrownPatch});
    const float cuff = type == kSlouched ? 0.004f : 0.011f;
    const float top = type == kSlouched ? 68 : 61;
    // The cuff starts just under the crown's surface and comes out over it, covering the crown's
    // end at 68, then turns in to the head at 84.
    sculptor.loft({Band(top - 2, -0.003f).shaded(0.8f), Band(top, cuff), Band(82, cuff * 0.6f), Lining(84)},
                  {kSides, kBrimPatch});
    if (type == kBobbled) {
        sculptor.ball(crown.front().point(0) + kUp * 0.025f, kOne * 0.038f, 4, {7, Swatch(kHatTrim).spot()});
    }
}

void SculptBucketHat(Sculptor& sculptor) {
    SetOnHead(sculptor, {.back = 12});
    const Ring edge = Band(kEdge - 2);
    const Ring top = edge.grown(-0.022f).at(1.612f);
    sculptor.loft({{.y = 1.632f, .z = top.z}, top.grown(-0.022f).at(1.628f), top, edge}, {kSides, kCrownPatch});
    const Ring rim = Raised(edge.grown(0.056f), -0.03f);
    sculptor.loft({edge, rim, Raised(rim.grown(-0.004f), -0.007f)}, {kSides, kBrimPatch});
    // The underside of the brim runs from the rim's lower edge back to the head, which closes the
    // hat from below.
    sculptor.loft({Raised(rim.grown(-0.004f), -0.007f), Lining(kEdge)}, {kSides, Swatch(kHatCloth).spot()});
}

}  // namespace

// A head value that is no hat adds no mesh. For a cap, a type outside the table throws.
void SculptHat(Sculptor& sculptor, int head, int type) {
    sculptor.weigh = Rigid(Bone::Head);
    if (IsCap(head)) SculptCap(sculptor, kCapStyles.at(type), head == kCapReversed);
    if (head == kKnit) SculptKnit(sculptor, type);
    if (head == kHat) SculptBucketHat(sculptor);
    // Without this the tilt would carry over to whatever is sculpted next.
    sculptor.place = {};
}

}  // namespace velmora
