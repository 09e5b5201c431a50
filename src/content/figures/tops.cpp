#include <optional>

#include "content/figures/models.h"
#include "content/figures/physique.h"
#include "content/figures/textures.h"
#include "rider/look/wardrobe.h"

namespace velmora {
namespace {

constexpr int kTrunkSides = 16;
constexpr int kSleeveSides = 10;
constexpr float kHem = 0.825f;

/// The trunk of a garment.
struct Bodice {
    int sex = kMan;
    /// The room between skin and cloth.
    float ease = 0.01f;
    float top = kNeckline;
    float hem = kHem;
    /// Half the width of the front opening, at the neck and at `closesAt`; below that it is shut.
    Vec2 opening{};
    float closesAt = 0;
    bool ribbedHem = false;

    // Cloth hangs from the chest instead of following the waist, and lies on the shoulders.
    Ring slice(float y) const {
        const float drape = (sex == kWoman ? 0.5f : 0.8f) * smoothStep(0.14f, 0, std::abs(y - 0.98f));
        const float room = ease * (lerp(1, 0.45f, inverseLerp(1.17f, 1.26f, y)) + drape * 0.6f);
        return SliceOf(TrunkProfile(sex), y).grown(room + 0.006f * smoothStep(0.95f, 0.84f, y));
    }

    // Degrees to either side of the front.
    float gap(float y) const {
        if (y < closesAt) return 0;
        const float half = lerp(opening.y, opening.x, inverseLerp(closesAt, 1.23f, y));
        return std::asin(std::pow(std::min(half / slice(y).width, 0.8f), 1 / (1 - kTrunkSquareness))) * kRadToDeg;
    }

    std::vector<float> heights() const {
        std::vector<float> levels;
        for (const Ring& ring : CutOf(TrunkProfile(sex), top, hem)) levels.push_back(ring.y);
        return levels;
    }
};

// From one side of the opening round the back to the other.
StitchRow RowOf(const Ring& ring, float gap, int sides) {
    StitchRow row;
    for (int side = 0; side <= sides; ++side) {
        const float degrees = lerp(gap, 360 - gap, static_cast<float>(side) / sides);
        row.push_back({ring.point(degrees, kTrunkSquareness), kTrunkPanel.uv(degrees / 360, ring.y), ring.shade});
    }
    return row;
}

StitchRow InSwatch(StitchRow row, int swatch) {
    for (Stitch& stitch : row) stitch.uv = Swatch(swatch).spot().from;
    return row;
}

// The edges of an open front turn in toward the chest.
void SculptFacings(Sculptor& sculptor, const Bodice& bodice) {
    sculptor.pair([&] {
        std::vector<StitchRow> rows;
        for (const float y : bodice.heights()) {
            const Vec3 edge = bodice.slice(y).point(-bodice.gap(y), kTrunkSquareness);
            rows.push_back(InSwatch({{edge}, {edge - kForward * 0.02f, {}, 0.6f}}, kTopRib));
        }
        sculptor.sheet(rows);
    });
}

void SculptBodice(Sculptor& sculptor, const Bodice& bodice) {
    const int sides = sculptor.kept(kTrunkSides);
    sculptor.weigh = BodyWeights;
    std::vector<StitchRow> rows;
    for (const float y : bodice.heights()) rows.push_back(RowOf(bodice.slice(y), bodice.gap(y), sides));
    const Ring hem = bodice.slice(bodice.hem);
    const float gap = bodice.gap(bodice.hem);
    if (bodice.ribbedHem) rows.back() = RowOf(hem.grown(-0.004f), gap, sides);
    if (sculptor.isDetailed()) rows.push_back(RowOf(hem.grown(-0.04f).at(hem.y + 0.004f).shaded(0.55f), gap, sides));
    sculptor.sheet(rows);
    if (bodice.opening.x > 0) SculptFacings(sculptor, bodice);
}

// The front of the shirt under an open garment, on the next material.
void SculptDesign(Sculptor& sculptor, int sex) {
    const Bodice shirt{.sex = sex, .ease = 0.005f, .hem = kHem + 0.004f};
    ++sculptor.material;
    sculptor.weigh = BodyWeights;
    std::vector<StitchRow> rows;
    for (const float y : shirt.heights()) {
        StitchRow& row = rows.emplace_back();
        const float spread = y > 1.25f ? 80 : 36;
        for (const float across : {-1.0f, -0.4f, 0.4f, 1.0f}) {
            row.push_back({shirt.slice(y).point(across * spread, kTrunkSquareness),
                           kTrunkPanel.uv(across * spread / 360, y), lerp(1, 0.7f, std::abs(across) * 2 - 1)});
        }
    }
    sculptor.sheet(rows);
}

struct Sleeve {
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
    Profile profile = CutOf(arm, sleeve.from, sleeve.to + (sleeve.cuffed ? kCuffLength : 0));
    for (Ring& ring : profile) {
        ring = ring.width > 0 ? ring.grown(sleeve.ease * (ring.y > 0 ? 0.5f : 1)) : ring.at(ring.y + 0.004f);
    }
    profile.back() = profile.back().grown(0.005f);
    const Ring skin = SliceOf(arm, sleeve.to);
    if (sleeve.cuffed) profile.push_back(skin.grown(0.006f).at(sleeve.to + kCuffLength - 0.01f).shaded(0.8f));
    if (sleeve.cuffed) profile.push_back(skin.grown(0.006f));
    profile.push_back(skin.grown(-0.004f).at(sleeve.to + 0.003f).shaded(0.55f));
    return profile;
}

void SculptSleeves(Sculptor& sculptor, int sex, const Sleeve& sleeve) {
    sculptor.weigh = ArmWeights;
    sculptor.place = ArmSpace();
    const Sculptor::Loft style =
        sleeve.swatch ? Sculptor::Loft{kSleeveSides, Swatch(*sleeve.swatch).spot()} : kSleevePanel.around(kSleeveSides);
    sculptor.pair([&] { sculptor.loft(SleeveProfile(sex, sleeve), style); });
    sculptor.place = {};
}

void SculptCrewNeck(Sculptor& sculptor, int sex) {
    if (!sculptor.isDetailed()) return;
    const Ring neck = TrunkProfile(sex).front();
    sculptor.weigh = Rigid(Bone::Chest);
    const auto dip = [](Stitch& stitch, float degrees) {
        stitch.position.y -= (stitch.position.y < 1.28f ? 0.014f : 0.008f) * std::pow(cosDeg(degrees), 2.0f);
    };
    sculptor.loft(
        {neck.grown(-0.008f).at(1.292f).shaded(0.7f), neck.grown(0.012f).at(1.296f), neck.grown(0.028f).at(1.279f)},
        {12, Swatch(kTopRib).spot(), kTrunkSquareness, dip});
}

// It stands at the nape and ends in two points on the chest.
void SculptCollar(Sculptor& sculptor, const Bodice& bodice) {
    const Ring neck = TrunkProfile(bodice.sex).front();
    const float gap = bodice.opening.x > 0 ? 52 : 14;
    std::vector<StitchRow> rows{RowOf(neck.at(1.285f).shaded(0.6f), gap, 8),
                                RowOf(neck.grown(0.014f).at(1.308f), gap, 8),
                                RowOf(neck.grown(0.042f).at(1.266f), gap + 22, 8)};
    const Vec3 point = bodice.slice(1.215f).grown(0.008f).point(gap / 3 + 12, kTrunkSquareness);
    rows[2].front().position = point;
    rows[2].back().position = point * Vec3{-1, 1, 1};
    for (StitchRow& row : rows) row = InSwatch(row, kTopPlacket);
    for (Stitch* corner : {&rows[1].front(), &rows[1].back()}) corner->position.y -= 0.026f;
    sculptor.weigh = Rigid(Bone::Chest);
    sculptor.sheet(rows);
}

// A roll round the neck, and the hood's pouch between the shoulder blades.
void SculptHoodDown(Sculptor& sculptor, const Bodice& bodice) {
    const float front = bodice.slice(1.23f).front;
    const float side = std::max(bodice.opening.x, 0.008f);
    sculptor.weigh = Rigid(Bone::Chest);
    sculptor.pair([&] {
        sculptor.strand({{{side, 1.235f, front - 0.006f}, 0.012f},
                         {{0.066f, 1.272f, 0.042f}, 0.023f},
                         {{0.082f, 1.288f, -0.035f}, 0.029f},
                         {{0.04f, 1.292f, -0.088f}, 0.03f},
                         {{-0.012f, 1.292f, -0.088f}, 0.029f}},
                        {.sides = 5, .patch = Swatch(kTopPlacket).spot(), .face = kUp});
    });
    const float back = -bodice.slice(1.2f).back;
    sculptor.loft({{.y = 1.288f, .width = 0.085f, .front = 0.02f, .back = 0.04f, .z = back + 0.03f},
                   {.y = 1.23f, .width = 0.098f, .front = 0.02f, .back = 0.052f, .z = back + 0.005f},
                   {.y = 1.16f, .width = 0.06f, .front = 0.02f, .back = 0.04f, .z = back, .shade = 0.92f},
                   {.y = 1.118f, .width = 0, .z = back, .shade = 0.75f}},
                  {8, Swatch(kTopPlacket).spot()});
}

void SculptHoodUp(Sculptor& sculptor) {
    struct Level {
        Ring ring;
        float gap;
    };
    const std::array<Level, 7> levels{{{{.y = 1.672f, .z = -0.02f}, 0},
                                       {{1.645f, 0.112f, 0.13f, 0.13f}, 2},
                                       {{1.585f, 0.16f, 0.165f, 0.195f}, 34},
                                       {{1.49f, 0.174f, 0.155f, 0.185f}, 56},
                                       {{1.39f, 0.166f, 0.135f, 0.155f}, 58},
                                       {{1.31f, 0.135f, 0.105f, 0.125f}, 48},
                                       {{1.245f, 0.1f, 0.085f, 0.092f}, 34}}};
    std::vector<StitchRow> rows;
    for (const Level& level : levels) {
        StitchRow row = InSwatch(RowOf(level.ring, level.gap, 12), kTopCloth);
        // The rim rolls inward.
        const auto inside = [](Stitch rim) { return Stitch{rim.position * Vec3{0.86f, 1, 0.7f}, rim.uv, 0.55f}; };
        row.insert(row.begin(), inside(row.front()));
        row.push_back(inside(row.back()));
        rows.push_back(std::move(row));
    }
    sculptor.weigh = NeckWeights;
    sculptor.sheet(rows);
}

void SculptDrawstrings(Sculptor& sculptor, const Bodice& bodice) {
    const auto onChest = [&](float y) {
        return Knot{{bodice.opening.x + 0.026f, y, bodice.slice(y).front + 0.002f}, 0.005f};
    };
    sculptor.weigh = BodyWeights;
    sculptor.pair(
        [&] { sculptor.strand({onChest(1.245f), onChest(1.165f), onChest(1.1f)}, {3, Swatch(kTopCord).spot()}); });
}

void SculptTankTop(Sculptor& sculptor, int sex) {
    const Bodice bodice{.sex = sex, .ease = 0.008f, .top = 1.175f};
    SculptBodice(sculptor, bodice);
    const Profile skin = TrunkProfile(sex);
    std::vector<StitchRow> strap;
    for (const float along : {-1.165f, -1.228f, -1.258f, 1.258f, 1.228f, 1.165f}) {
        const Ring ring = SliceOf(skin, std::abs(along)).grown(0.011f);
        const float outer = ring.y < 1.2f ? 0.128f : 0.102f;
        StitchRow& row = strap.emplace_back();
        for (const float x : {outer, ring.y < 1.2f ? 0.035f : 0.062f}) {
            const float depth =
                std::pow(1 - std::pow(x / ring.width, 2.5f), 0.4f) * (along > 0 ? ring.front : -ring.back);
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
    if (type == kHooded)
        SculptHoodDown(sculptor, bodice);
    else
        SculptCollar(sculptor, bodice);
}

void SculptHoodie(Sculptor& sculptor, int sex, int type, bool hoodUp) {
    enum { kPullover, kHalfZipped, kOpen };
    Bodice bodice{.sex = sex, .ease = 0.021f, .ribbedHem = true};
    if (type == kHalfZipped) bodice.opening = {0.052f, 0}, bodice.closesAt = 1;
    if (type == kOpen) bodice.opening = {0.045f, 0.06f};
    SculptBodice(sculptor, bodice);
    SculptSleeves(sculptor, sex, {.ease = 0.018f});
    SculptDrawstrings(sculptor, bodice);
    if (hoodUp)
        SculptHoodUp(sculptor);
    else
        SculptHoodDown(sculptor, bodice);
}

}  // namespace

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
