/*
 * Turns a spot on a starter block into the rail or ledge that stands there. The surface under the
 * spot decides the kind and the pitch, with one random draw where two choices exist. The kind then
 * picks one of three fit functions, which moves and scales the object for the block's height.
 */
#include "park/starter_block.h"
#include "platform/math/quat.h"
#include "platform/math/random.h"

namespace velmora {
namespace {

constexpr int kShortLedge = 20;
constexpr int kLedge = 21;
constexpr int kShortHandrail = 25;
constexpr int kHandrail = 26;
constexpr int kLongHandrail = 27;
constexpr int kTopHandrail = 28;
constexpr int kFlatBar = 36;

// The pitches that lie along slopes of 1.5 in 4, 6, 8 and 11.
constexpr float kSteepTilt = -20.5f;
constexpr float kMediumTilt = -14;
constexpr float kGentleTilt = -10.5f;
constexpr float kShallowTilt = -8;

struct Choice {
    int kind;
    float tilt;
};

Choice Choose(const InfoUwamonoPosition& spot, Random& random) {
    const auto either = [&random](auto first, auto second) { return random.value() > 0.5f ? first : second; };
    // The hip of a stair corner is longer, and so flatter, than its flights.
    const bool onFlight = spot.rot == 0 || spot.rot == 90 || spot.rot == 180 || spot.rot == 270;
    switch (spot.baseN) {
        case SideStyle::SteepBank: return {either(kShortLedge, kShortHandrail), kSteepTilt};
        case SideStyle::Bank: return {either(kLedge, kHandrail), kMediumTilt};
        case SideStyle::GentleBank: return {either(kLedge, kHandrail), kGentleTilt};
        case SideStyle::Kicker:
        case SideStyle::LongRamp: return {kLedge, either(kMediumTilt, 0.0f)};
        case SideStyle::WideQuarter: return {kFlatBar, either(kSteepTilt, 0.0f)};
        case SideStyle::TallQuarter: return {kFlatBar, kSteepTilt};
        // The hip spot of a stair corner has a yaw such as 180 + 45 = 225, which is none of the
        // four tested, so it gets the longer rail at -14 instead of -20.5.
        case SideStyle::Stairs: return onFlight ? Choice{kShortHandrail, kSteepTilt} : Choice{kHandrail, kMediumTilt};
        case SideStyle::LongStairs:
            return onFlight ? Choice{kHandrail, kGentleTilt} : Choice{kLongHandrail, kShallowTilt};
        case SideStyle::Top: break;
    }
    return {kTopHandrail, 0};
}

// On a slope at height 2 the ledge sinks by 1.3 and is scaled to {1, 1.7, 2}.
void FitLedge(Jib& ledge, float height, bool tilted) {
    if (tilted) ledge.pos.y -= height - 0.7f;
    ledge.sca = {1, 0.7f * (height - 1) + 1, height};
}

// At height 3 a tilted rail is scaled to 2.5 and stays where it is, as -0.5 and +0.5 cancel out; a
// level one is scaled to 3 and rises by 1.
void FitHandrail(Jib& rail, float height, bool tilted) {
    const float shortening = tilted && height > 2 ? 0.5f : 0;
    rail.pos.y += (tilted ? -(height - 1) / 4 : (height - 1) / 2) + shortening;
    rail.sca = kOne * (height - shortening);
}

// The shift back runs against the yaw, so down the slope, and does not grow with the height. The
// pitch is left out of `forward` to keep that shift horizontal.
void FitFlatBar(Jib& bar, float height, bool tilted) {
    const Vec3 forward = Quat::euler(0, bar.rot.y, 0) * kForward;
    bar.pos += tilted ? kUp * (height - 0.3f) - forward * 6 : kUp * (height - 0.08f) - forward * 2;
    bar.sca = kOne * height;
}

}  // namespace

Jib generateUwamono(const InfoUwamonoPosition& spot, float height, Random& random) {
    const auto [kind, tilt] = Choose(spot, random);
    Jib jib{.idPrefab = kind, .pos = spot.pos, .rot = {tilt, spot.rot, 0}};
    // The kind numbers matter here: up to kLedge is a ledge, and anything else but kFlatBar is a
    // handrail.
    const auto fit = kind == kFlatBar ? FitFlatBar : kind <= kLedge ? FitLedge : FitHandrail;
    fit(jib, height, tilt != 0);
    // This has to follow the fit, which overwrites the scale.
    if (spot.baseN == SideStyle::Top) jib.sca = kOne;
    return jib;
}

}  // namespace velmora
