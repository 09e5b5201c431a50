/*
 * Builds a figure's hair on a Sculptor: a shell that covers the scalp down to a hairline, then
 * locks, balls and strands laid over it. Most positions are two angles, degrees round the head (0
 * at the forehead, 180 at the nape, negative on the other side) and degrees from the crown, which
 * ScalpPoint turns into a point. Both entry points set HairWeights before sculpting and leave it
 * set. One picks a style from a table by sex and head, the other makes a thin shell for wear under
 * a hat. The styles sculpt the shell first and fit their extra pieces to its volume.
 */
#include <array>

#include "content/figures/models.h"
#include "content/figures/physique.h"
#include "rider/look/wardrobe.h"

namespace velmora {
namespace {

/// How far down from the crown the hair reaches, every 15 degrees from the forehead round to the nape.
using Hairline = std::array<float, 13>;

// Entry 5 (75 degrees) reaches down to 106 but entry 6 (90 degrees) stops at 88, which leaves a
// sideburn in front of the ear and clears the ear itself.
constexpr Hairline kShaved{56, 56, 58, 62, 78, 106, 88, 98, 122, 132, 137, 139, 140};
constexpr Hairline kSweptBack{54, 56, 60, 68, 84, 112, 88, 98, 124, 134, 139, 141, 142};
constexpr Hairline kShaggy{62, 62, 64, 70, 88, 114, 90, 100, 134, 130, 146, 134, 150};
constexpr Hairline kPixie{64, 64, 66, 76, 100, 122, 92, 102, 128, 136, 134, 144, 138};
constexpr Hairline kBob{76, 79, 75, 84, 140, 146, 141, 147, 142, 148, 143, 149, 144};
// In a cut that hangs, whatever exceeds 90 is a length rather than an angle on the skull: the 228
// at the nape falls (228 - 90) * 0.0022, about 0.30, below the widest ring.
constexpr Hairline kLong{48, 58, 68, 84, 150, 164, 156, 176, 205, 200, 222, 210, 228};

struct Cut {
    Hairline hairline;
    /// How far it stands off the scalp.
    float volume = 0.012f;
    /// Falls straight from the widest part of the head instead of following the skull.
    bool hangs = false;
    /// Degrees from the crown at which it starts: what a hat covers is left out.
    float from = 0;
};

/// A tuft that lies on the head, from its root to its tip: degrees round the head, and from the crown.
struct Lock {
    Vec2 root;
    Vec2 tip;
    float width = 0.03f;
    float tipLift = 0.012f;
};

// Only what hangs below the jaw rests on the shoulders.
BoneWeights HairWeights(Vec3 point) {
    // Asking for the weights of a spot 0.03 higher shifts the change from head to shoulders down
    // by as much: hair at y 1.30 moves like the neck at 1.33.
    return NeckWeights(point + kUp * 0.03f);
}

// The sign is dropped, so both sides of the head share one hairline. The nearest entry is taken
// without blending: -100 / 15 rounds to entry 7. Angles must stay within about 180 either way,
// since at() throws past the last entry.
float ReachAt(const Hairline& hairline, float degrees) {
    return hairline.at(roundToInt(std::abs(degrees) / 15));
}

// Places one vertex of the shell. Across the texture, u runs once round the head from nape to
// nape; v runs from 0 at the crown towards the tips. The divisor is at least 110, so short hair
// uses just part of the texture's height instead of squeezing all of it in: a reach of 56 ends at
// v 0.51.
Stitch HairStitch(const Cut& cut, float degrees, float fromCrown, float lift) {
    constexpr float kFallPerDegree = 0.0022f;
    const float reach = ReachAt(cut.hairline, degrees);
    Stitch stitch{ScalpPoint(degrees, fromCrown, lift), {degrees / 360 + 0.5f, fromCrown / std::max(reach, 110.0f)}};
    // Past 90 degrees a hanging cut leaves the skull: the ring at 90 is reused and lowered by the
    // fall. It widens over the first 0.05 of fall, then draws in gently by 0.09 of the fall.
    if (cut.hangs && fromCrown > 90) {
        const float fall = (fromCrown - 90) * kFallPerDegree;
        // It swells enough to clear the ears.
        Ring ring = ScalpRing(90, lift + (0.032f - cut.volume) * smoothStep(0, 0.05f, fall) - fall * 0.09f);
        ring.y -= fall;
        stitch.position = ring.point(degrees);
    }
    return stitch;
}

// The mass of the hair. Every other column stands further out, which reads as locks.
void SculptMass(Sculptor& sculptor, const Cut& cut) {
    const int sides = sculptor.kept(24);
    std::vector<StitchRow> rows;
    // The last level has to be at least the longest reach, 228 in kLong, or the hair would end at
    // that level instead of at its hairline.
    for (const float level : sculptor.isDetailed() ? std::vector<float>{0, 22, 44, 66, 90, 120, 160, 230}
                                                   : std::vector<float>{0, 40, 80, 130, 230}) {
        StitchRow& row = rows.emplace_back();
        for (int side = 0; side <= sides; ++side) {
            const float degrees = 360.0f * side / sides - 180;
            // Levels beyond the hairline collapse onto it, and levels above cut.from collapse onto
            // that, so the rows keep equal length while the outline varies. With a reach of 56 at
            // the forehead, the rows from 66 down all lie at 56 there.
            const float fromCrown = std::min(std::max(level, cut.from), ReachAt(cut.hairline, degrees));
            // At level 0 the columns meet in one point at the crown, so they need the same lift
            // there; a ridge would tear the tip into spikes.
            const float ridge = side % 2 == 0 && level > 0 ? 1.2f : 1;
            // Hair that follows the skull thins towards the nape: at 105 degrees from the crown
            // the factor is halfway, 0.725.
            const float taper = cut.hangs ? 1 : lerp(1, 0.45f, inverseLerp(70, 140, fromCrown));
            row.push_back(HairStitch(cut, degrees, fromCrown, 0.004f + cut.volume * ridge * taper));
        }
    }
    // One more row, 2 degrees past the hairline and pushed in below the scalp's surface, turns the
    // rim inwards so that the shell looks thick and has no open edge. It is darkened to read as
    // shadow.
    if (sculptor.isDetailed()) {
        StitchRow& edge = rows.emplace_back();
        for (int side = 0; side <= sides; ++side) {
            const float degrees = 360.0f * side / sides - 180;
            edge.push_back(HairStitch(cut, degrees, ReachAt(cut.hairline, degrees) + 2, cut.hangs ? -0.012f : -0.004f));
            edge.back().shade = 0.75f;
        }
    }
    sculptor.sheet(rows);
}

// Lays tapering strands over the shell. Root and tip are blended as plain angles with no wrap at
// 180, so both ends of a lock need signs that lead the short way round: -170 to -162, not 190 to
// -162.
void SculptLocks(Sculptor& sculptor, float volume, const std::vector<Lock>& locks) {
    for (const Lock& lock : locks) {
        const auto knot = [&](float along, float lift, float girth) {
            const Vec2 at = lerp(lock.root, lock.tip, along);
            return Knot{ScalpPoint(at.x, at.y, lift), lock.width * girth};
        };
        // The middle is lifted halfway between just above the shell and the tip. With volume 0.015
        // and tipLift 0.012 that is 0.0185, so the lock arches.
        const float middleLift = lerp(volume + 0.01f, lock.tipLift, 0.5f);
        const Knot middle = knot(0.55f, middleLift, 1);
        // The root sits 0.008 below the given volume and is thereby buried in the shell, which
        // hides its blunt end; zero girth closes the tip. The texture rows use the 110 of
        // HairStitch, so the shine lines up with the shell's. Facing away from the head's centre
        // lays the flattened side against the scalp.
        sculptor.strand({knot(0, volume - 0.008f, 0.6f), middle, knot(1, lock.tipLift, 0)},
                        {.sides = 4,
                         .patch = {{0.4f, lock.root.y / 110}, {0.5f, lock.tip.y / 110}},
                         .flatness = 0.45f,
                         .face = middle.position - kHeadCentre});
    }
}

// The tips end 80 to 92 degrees from the crown, well past the 62 and 64 at which kShaggy and
// kPixie stop at the forehead, so the locks fall over the brow.
void SculptFringe(Sculptor& sculptor, float volume) {
    SculptLocks(sculptor, volume,
                {{{-30, 28}, {-58, 88}, 0.034f},
                 {{-22, 22}, {-22, 80}, 0.036f},
                 {{-16, 18}, {8, 83}, 0.04f},
                 {{6, 18}, {36, 81}, 0.04f},
                 {{40, 26}, {64, 92}, 0.036f}});
}

void SculptBun(Sculptor& sculptor, float degrees, float fromCrown, float radius) {
    // Lifting the centre by three quarters of the radius sinks the ball a little into the head: a
    // radius of 0.043 leaves about 0.011 below the scalp, so no gap shows.
    sculptor.ball(ScalpPoint(degrees, fromCrown, radius * 0.75f), kOne * radius, 4, {.sides = 8});
}

void Buzzed(Sculptor& sculptor) {
    SculptMass(sculptor, {kShaved, 0.002f});
}

void Spiked(Sculptor& sculptor) {
    SculptMass(sculptor, {kShaved, 0.007f});
    std::vector<Lock> spikes;
    // Root and tip lie close together on the scalp while the tip is lifted far, which makes the
    // lock stand up instead of lying down.
    for (const float degrees : {-36, -12, 12, 36})
        spikes.push_back({{degrees, 50}, {degrees * 0.8f, 44}, 0.03f, 0.058f});
    for (const float degrees : {-75, -30, 30, 75}) spikes.push_back({{degrees, 30}, {degrees, 24}, 0.032f, 0.05f});
    for (const float degrees : {-130, 180, 130}) spikes.push_back({{degrees, 20}, {degrees, 30}, 0.032f, 0.042f});
    SculptLocks(sculptor, 0.007f, spikes);
}

void Tousled(Sculptor& sculptor) {
    constexpr float kVolume = 0.015f;
    SculptMass(sculptor, {kShaggy, kVolume});
    SculptFringe(sculptor, kVolume);
    // A simplified figure keeps the shell and the fringe, which carry the outline.
    if (!sculptor.isDetailed()) return;
    SculptLocks(sculptor, kVolume,
                {{{90, 25}, {100, 84}, 0.04f, 0.03f},
                 {{-90, 25}, {-100, 84}, 0.04f, 0.03f},
                 {{125, 50}, {132, 116}, 0.042f, 0.028f},
                 {{-125, 50}, {-132, 116}, 0.042f, 0.028f},
                 {{170, 62}, {164, 128}, 0.04f, 0.026f},
                 {{-170, 62}, {-162, 124}, 0.04f, 0.026f},
                 {{150, 12}, {150, 72}, 0.042f, 0.034f},
                 {{-150, 12}, {-160, 68}, 0.042f, 0.036f},
                 {{180, 8}, {120, 24}, 0.024f, 0.056f}});
}

void Curly(Sculptor& sculptor) {
    constexpr int kCurls = 17;
    constexpr float kGoldenAngle = 137.5f;
    SculptMass(sculptor, {kSweptBack, 0.02f});
    for (int curl = 0; curl < kCurls; ++curl) {
        // Turning by the golden angle keeps successive curls from lining up, and the square root
        // spreads them evenly over the area instead of crowding the crown. Curl 0 lands at 0
        // degrees, 60 * sqrt(0.5 / 17) = 10 from the crown; curl 1 at 137.5 degrees and about 36.
        const float degrees = signedDegrees(curl * kGoldenAngle);
        const float reach = lerp(60, 122, smoothStep(30, 150, std::abs(degrees)));
        const Vec3 centre = ScalpPoint(degrees, reach * std::sqrt((curl + 0.5f) / kCurls), 0.008f);
        sculptor.ball(centre, kOne * 0.058f, 4, {.sides = 6, .patch = {{0, 0.15f}, {0.15f, 0.9f}}});
    }
}

void Quiffed(Sculptor& sculptor) {
    SculptMass(sculptor, {kSweptBack, 0.009f});
    std::vector<Lock> wave;
    for (const float degrees : {-44, -16, 12, 40}) {
        // Roots at 62 and tips at 24 from the crown comb the front hair upwards and back; the tip
        // angle adds a sideways sweep, taking 12 to 40 and -16 to -2.
        wave.push_back({{degrees, 62}, {degrees * 1.5f + 22, 24}, 0.042f, 0.034f});
    }
    SculptLocks(sculptor, 0.009f, wave);
    SculptLocks(sculptor, 0.009f, {{{60, 26}, {135, 58}, 0.04f, 0.02f}, {{-50, 22}, {-140, 46}, 0.04f, 0.02f}});
}

void TopKnot(Sculptor& sculptor) {
    SculptMass(sculptor, {kSweptBack, 0.007f});
    SculptBun(sculptor, 180, 40, 0.043f);
}

void LongAndLoose(Sculptor& sculptor) {
    SculptMass(sculptor, {kLong, 0.016f, true});
}

void SculptPonytail(Sculptor& sculptor, float fromCrown) {
    const Vec3 root = ScalpPoint(180, fromCrown);
    // Offsets are from the root on the scalp, with negative z behind the head: the tail first
    // stands out by 0.078, then drops 0.235 and closes in a point.
    sculptor.strand({{root, 0.016f},
                     {root + Vec3{0, 0.018f, -0.036f}, 0.022f},
                     {root + Vec3{0, -0.005f, -0.078f}, 0.044f},
                     {root + Vec3{0, -0.09f, -0.092f}, 0.046f},
                     {root + Vec3{0, -0.17f, -0.07f}, 0.028f},
                     {root + Vec3{0, -0.235f, -0.082f}, 0}},
                    {.sides = 7, .face = kUp});
}

void Ponytailed(Sculptor& sculptor) {
    SculptMass(sculptor, {kPixie, 0.011f});
    SculptFringe(sculptor, 0.011f);
    SculptPonytail(sculptor, 62);
}

void Plaited(Sculptor& sculptor) {
    SculptMass(sculptor, {{46, 58, 70, 84, 104, 122, 94, 112, 132, 136, 138, 138, 132}, 0.012f});
    sculptor.pair([&] {
        std::vector<Knot> plait{{{0.098f, 1.41f, -0.03f}, 0.03f}};
        // Alternating girths of 0.027 and 0.017 make the bulges of the plait. The square root
        // brings it forward quickly at first, from behind the ear towards the chest, while it
        // drops evenly from y 1.355 to 1.205. These are body coordinates, so they don't follow
        // changes to the scalp's shape.
        for (int twist = 0; twist < 6; ++twist) {
            const float along = twist / 5.0f;
            const Vec3 centre{0.102f, 1.355f - along * 0.15f, 0.005f + 0.115f * std::sqrt(along)};
            plait.push_back({centre, twist % 2 == 0 ? 0.027f : 0.017f});
        }
        plait.push_back({{0.1f, 1.175f, 0.13f}, 0.022f});
        plait.push_back({{0.098f, 1.135f, 0.136f}, 0});
        sculptor.strand(plait, {.sides = 5});
    });
}

void Cropped(Sculptor& sculptor) {
    SculptMass(sculptor, {kPixie, 0.013f});
    SculptLocks(sculptor, 0.013f,
                {{{50, 34}, {-4, 78}, 0.036f},
                 {{30, 24}, {-36, 84}, 0.044f},
                 {{-10, 16}, {-62, 100}, 0.044f},
                 {{66, 36}, {68, 108}, 0.028f},
                 {{-80, 24}, {-100, 90}, 0.04f, 0.022f}});
}

void Bobbed(Sculptor& sculptor) {
    SculptMass(sculptor, {kBob, 0.016f, true});
}

void TwinBuns(Sculptor& sculptor) {
    SculptMass(sculptor, {kSweptBack, 0.009f});
    SculptLocks(sculptor, 0.009f, {{{8, 40}, {60, 104}, 0.026f}, {{-8, 40}, {-60, 104}, 0.026f}});
    for (const float degrees : {-115, 115}) SculptBun(sculptor, degrees, 50, 0.042f);
}

using Hairstyle = void (*)(Sculptor&);
// Indexed by the head value, so values below kCap are hairstyles and a hat's value makes at()
// throw. The order is the order of the choices; a table shorter than kCap would leave null entries
// that crash when called.
constexpr std::array<Hairstyle, kCap> kMansStyles{Buzzed, Spiked, Tousled, Curly, Quiffed, TopKnot};
constexpr std::array<Hairstyle, kCap> kWomansStyles{LongAndLoose, Ponytailed, Plaited, Cropped, Bobbed, TwinBuns};

}  // namespace

void SculptHairstyle(Sculptor& sculptor, int sex, int head) {
    sculptor.weigh = HairWeights;
    (sex == kWoman ? kWomansStyles : kMansStyles).at(head)(sculptor);
}

// The shell starts 56 degrees from the crown, above the 74 at which a cap's edge sits, so the two
// overlap. Its lift of at most 0.004 + 0.005 * 1.2 = 0.01 stays inside the hat's clearance of
// 0.024.
void SculptHairUnderHat(Sculptor& sculptor, int sex) {
    constexpr Hairline kMans{70, 77, 70, 78, 88, 114, 90, 100, 134, 130, 146, 134, 150};
    sculptor.weigh = HairWeights;
    SculptMass(sculptor,
               {.hairline = sex == kWoman ? kBob : kMans, .volume = 0.005f, .hangs = sex == kWoman, .from = 56});
}

}  // namespace velmora
