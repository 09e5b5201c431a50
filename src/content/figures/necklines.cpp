/*
 * Models what closes a top at the neck: a ribbed band, a collar, a hood worn down or up, and its
 * cords. Each function takes its measurements from the trunk or from the given bodice, so the
 * piece follows the body under it. It sets `weigh` before adding geometry, because the sculptor
 * weighs each vertex as it is added, and leaves that weigher set for whatever comes next.
 */
#include <array>

#include "content/figures/bodice.h"

namespace velmora {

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
    // The ends of the outer row are pulled down to the chest as the collar's points. A top with an
    // opening has a gap of 52 and puts them about 29 degrees from the front; a closed one has 14
    // and puts them about 17 degrees away. The margin of 0.008 keeps them in front of the cloth.
    const Vec3 point = bodice.slice(1.215f).grown(0.008f).point(gap / 3 + 12, kTrunkSquareness);
    rows[2].front().position = point;
    rows[2].back().position = point * Vec3{-1, 1, 1};
    for (StitchRow& row : rows) row = InSwatch(row, kTopPlacket);
    for (Stitch* corner : {&rows[1].front(), &rows[1].back()}) corner->position.y -= 0.026f;
    sculptor.weigh = Rigid(Bone::Chest);
    sculptor.sheet(rows);
}

// A roll round the neck, and the hood's pouch between the shoulder blades.
void SculptHoodDown(Sculptor& sculptor, const Bodice& bodice, TopSwatch cloth) {
    const float front = bodice.slice(1.23f).front;
    const float side = std::max(bodice.opening.x, 0.008f);
    sculptor.weigh = Rigid(Bone::Chest);
    // The last knot lies at x = -0.012, past the middle, so the roll and its mirror image overlap
    // at the nape and leave no gap. The rolls run mostly from front to back, so `kUp` replaces the
    // default forward face, which would lie nearly along them.
    sculptor.pair([&] {
        sculptor.strand({{{side, 1.235f, front - 0.006f}, 0.012f},
                         {{0.066f, 1.272f, 0.042f}, 0.023f},
                         {{0.082f, 1.288f, -0.035f}, 0.029f},
                         {{0.04f, 1.292f, -0.088f}, 0.03f},
                         {{-0.012f, 1.292f, -0.088f}, 0.029f}},
                        {.sides = 5, .patch = Swatch(cloth).spot(), .face = kUp});
    });
    // The rings are set against the bodice's back at 1.2. The pouch stands out furthest at 1.23,
    // by 0.052 - 0.005 = 0.047, and its last ring shrinks to a point on that surface.
    const float back = -bodice.slice(1.2f).back;
    sculptor.loft({{.y = 1.288f, .width = 0.085f, .front = 0.02f, .back = 0.04f, .z = back + 0.03f},
                   {.y = 1.23f, .width = 0.098f, .front = 0.02f, .back = 0.052f, .z = back + 0.005f},
                   {.y = 1.16f, .width = 0.06f, .front = 0.02f, .back = 0.04f, .z = back, .shade = 0.92f},
                   {.y = 1.118f, .width = 0, .z = back, .shade = 0.75f}},
                  {8, Swatch(cloth).spot()});
}

void SculptHoodUp(Sculptor& sculptor) {
    struct Level {
        Ring ring;
        float gap;
    };
    // The gap opens from nothing at the crown to 58 at height 1.39, then narrows to 34 at the
    // bottom.
    const std::array<Level, 7> levels{{{{.y = 1.672f, .z = -0.02f}, 0},
                                       {{1.645f, 0.112f, 0.13f, 0.13f}, 2},
                                       {{1.585f, 0.16f, 0.165f, 0.195f}, 34},
                                       {{1.49f, 0.174f, 0.155f, 0.185f}, 56},
                                       {{1.39f, 0.17f, 0.135f, 0.178f}, 58},
                                       {{1.31f, 0.145f, 0.105f, 0.155f}, 48},
                                       {{1.245f, 0.1f, 0.085f, 0.092f}, 34}}};
    std::vector<StitchRow> rows;
    for (const Level& level : levels) {
        StitchRow row = InSwatch(RowOf(level.ring, level.gap, 12), kTopCloth);
        // The rim rolls inward.
        const auto inside = [](Stitch rim) { return Stitch{rim.position * Vec3{0.86f, 1, 0.7f}, rim.uv, 0.55f}; };
        // One stitch is added at each end of every row, so the rows stay equally long, as `sheet`
        // requires.
        row.insert(row.begin(), inside(row.front()));
        row.push_back(inside(row.back()));
        rows.push_back(std::move(row));
    }
    sculptor.weigh = NeckWeights;
    sculptor.sheet(rows);
}

void SculptDrawstrings(Sculptor& sculptor, const Bodice& bodice) {
    const auto onChest = [&](float y) {
        // The cord's middle line runs 0.002 in front of the bodice with a radius of 0.005, so it
        // is partly sunk and doesn't float. `BodyWeights` lets it bend where the chest passes into
        // the spine, which a rigid chest weight would not.
        return Knot{{bodice.opening.x + 0.026f, y, bodice.slice(y).front + 0.002f}, 0.005f};
    };
    sculptor.weigh = BodyWeights;
    sculptor.pair(
        [&] { sculptor.strand({onChest(1.245f), onChest(1.165f), onChest(1.1f)}, {3, Swatch(kTopCord).spot()}); });
}

}  // namespace velmora
