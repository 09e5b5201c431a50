/*
 * Builds the geometry of tops by taking profiles of the body, growing them by an ease in metres
 * and skinning the result. SculptTop chooses one of four builders, and each starts with a bodice
 * and adds sleeves, straps, collar or hood as its garment needs. A printed design comes last. The
 * Sculptor carries state between the steps, notably `weigh` and `place`.
 */
#include <optional>

#include "content/figures/bodice.h"
#include "content/figures/models.h"
#include "content/figures/physique.h"
#include "content/figures/textures.h"
#include "rider/look/wardrobe.h"

namespace velmora {
namespace {

constexpr int kSleeveSides = 10;

struct Sleeve {
    // Heights in the arm's own space, falling toward the hand, so a lower `to` makes a longer
    // sleeve.
    float from = kShoulderTop;
    float to = kWrist + 0.012f;
    float ease = 0.01f;
    /// Gathered into a cuff; otherwise it ends wide.
    bool cuffed = true;
    /// The swatch of a sleeve that is not cut from the garment's own cloth.
    std::optional<int> swatch{};
};

constexpr Sleeve kShortSleeve{.to = -0.165f, .ease = 0.012f, .cuffed = false};

Profile SleeveProfile(int sex, const Sleeve& sleeve) {
    constexpr float kCuffLength = 0.04f;
    const Profile arm = ArmProfile(sex);
    // A cuffed sleeve's loose cloth stops 0.04 short to leave room for the cuff. With `to` at -0.3
    // the cloth ends at -0.26, and the cuff runs from -0.27 to -0.3.
    Profile profile = CutOf(arm, sleeve.from, sleeve.to + (sleeve.cuffed ? kCuffLength : 0));
    for (Ring& ring : profile) {
        // A ring without width is a closed end, which is lifted by 0.004 rather than widened.
        // Above y = 0 only half the ease is added.
        ring = ring.width > 0 ? ring.grown(sleeve.ease * (ring.y > 0 ? 0.5f : 1)) : ring.at(ring.y + 0.004f);
    }
    profile.back() = profile.back().grown(0.005f);
    const Ring skin = SliceOf(arm, sleeve.to);
    if (sleeve.cuffed) profile.push_back(skin.grown(0.006f).at(sleeve.to + kCuffLength - 0.01f).shaded(0.8f));
    if (sleeve.cuffed) profile.push_back(skin.grown(0.006f));
    // The last ring turns back up and inside the arm, darkened, so the opening shows no gap
    // between cloth and skin.
    profile.push_back(skin.grown(-0.004f).at(sleeve.to + 0.003f).shaded(0.55f));
    return profile;
}

// Sets the arm's weights and space before lofting. On return `place` is reset, while `weigh` is
// still ArmWeights.
void SculptSleeves(Sculptor& sculptor, int sex, const Sleeve& sleeve) {
    sculptor.weigh = ArmWeights;
    sculptor.place = ArmSpace();
    const Sculptor::Loft style =
        sleeve.swatch ? Sculptor::Loft{kSleeveSides, Swatch(*sleeve.swatch).spot()} : kSleevePanel.around(kSleeveSides);
    sculptor.pair([&] { sculptor.loft(SleeveProfile(sex, sleeve), style); });
    sculptor.place = {};
}

void SculptTankTop(Sculptor& sculptor, int sex) {
    const Bodice bodice{.sex = sex, .ease = 0.008f, .top = 1.175f};
    SculptBodice(sculptor, bodice);
    const Profile skin = TrunkProfile(sex);
    std::vector<StitchRow> strap;
    // The sign tells back from front: the rows climb the back, cross the shoulder and come down
    // the chest. They start at 1.165, below the bodice's top of 1.175, and stand 0.003 further
    // out, so the join is covered.
    for (const float along : {-1.165f, -1.228f, -1.258f, 1.258f, 1.228f, 1.165f}) {
        const Ring ring = SliceOf(skin, std::abs(along)).grown(0.011f);
        const float outer = ring.y < 1.2f ? 0.128f : 0.102f;
        StitchRow& row = strap.emplace_back();
        for (const float x : {outer, ring.y < 1.2f ? 0.035f : 0.062f}) {
            // Solves a superellipse of exponent 2.5 for depth, hence the 0.4. x must not exceed
            // the ring's width, or the power of a negative number gives NaN.
            const float depth =
                std::pow(1 - std::pow(x / ring.width, 2.5f), 0.4f) * (along > 0 ? ring.front : -ring.back);
            // Near the top the inner edge is raised more, by about 0.025 against 0.008 for the
            // outer, following the slope toward the neck.
            row.push_back({{x, ring.y + (ring.y > 1.25f ? 0.102f + 0.02f - x : 0) * 0.42f, depth}});
        }
        row = InSwatch(row, kTopCloth);
    }
    sculptor.pair([&] { sculptor.sheet(strap); });
}

void SculptShirt(Sculptor& sculptor, int sex, int type) {
    enum { kTee, kLongSleeved, kLayered };
    SculptBodice(sculptor, {.sex = sex, .ease = type == kLayered ? 0.016f : 0.01f});
    SculptCrewNeck(sculptor, sex);
    if (type == kTee) SculptSleeves(sculptor, sex, kShortSleeve);
    if (type == kLongSleeved) SculptSleeves(sculptor, sex, {});
    if (type == kLayered) {
        SculptSleeves(sculptor, sex, {.to = -0.185f, .ease = 0.018f, .cuffed = false});
        // The undershirt's sleeve begins 0.035 above the end of the outer one and fits closer, so
        // its start stays hidden inside.
        SculptSleeves(sculptor, sex, {.from = -0.15f, .ease = 0.005f, .swatch = kTopUndershirt});
    }
}

void SculptFlannel(Sculptor& sculptor, int sex, int top, int type) {
    enum { kButtoned, kHooded, kOpen };
    const Bodice bodice{
        .sex = sex, .ease = 0.016f, .hem = 0.81f, .opening = type == kOpen ? Vec2{0.045f, 0.062f} : Vec2{}};
    SculptBodice(sculptor, bodice);
    SculptSleeves(
        sculptor, sex,
        top == kShortFlannel ? Sleeve{.to = -0.18f, .ease = 0.015f, .cuffed = false} : Sleeve{.ease = 0.013f});
    // Only the hooded type goes on to a hood and drawstrings; the others end with a collar.
    if (type != kHooded) return SculptCollar(sculptor, bodice);
    SculptHoodDown(sculptor, bodice, kTopUndershirt);
    SculptDrawstrings(sculptor, bodice);
}

void SculptHoodie(Sculptor& sculptor, int sex, int type, bool hoodUp) {
    enum { kPullover, kHalfZipped, kOpen };
    Bodice bodice{.sex = sex, .ease = 0.021f, .ribbedHem = true};
    // The opening has to be settled before SculptBodice, and the same bodice is then handed to the
    // drawstrings and the lowered hood.
    if (type == kHalfZipped) bodice.opening = {0.052f, 0}, bodice.closesAt = 1;
    if (type == kOpen) bodice.opening = {0.045f, 0.06f};
    SculptBodice(sculptor, bodice);
    SculptSleeves(sculptor, sex, {.ease = 0.018f});
    SculptDrawstrings(sculptor, bodice);
    if (hoodUp)
        SculptHoodUp(sculptor);
    else
        SculptHoodDown(sculptor, bodice, kTopPlacket);
}

}  // namespace

// The meaning of `type` depends on the top: 2 is layered for a shirt but open for a flannel or a
// hoodie. `hoodUp` matters to the hoodie alone.
void SculptTop(Sculptor& sculptor, int sex, int top, int type, bool hoodUp) {
    if (top == kTankTop)
        SculptTankTop(sculptor, sex);
    else if (top == kHoodie)
        SculptHoodie(sculptor, sex, type, hoodUp);
    else if (IsOuterGarment(top))
        SculptFlannel(sculptor, sex, top, type);
    else
        SculptShirt(sculptor, sex, type);
    if (ShowsDesign(top, type)) SculptDesign(sculptor, sex);
}

}  // namespace velmora
