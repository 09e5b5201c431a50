/*
 * Builds the cloth round the trunk as sheets of stitch rows, one row for each height of the body
 * profile. Bodice::slice widens the body's ring to the size of the cloth, gap says how far the
 * front stands open there, and RowOf turns both into stitches. The facings and the lining draw on
 * the same functions, so their edges meet the main sheet.
 */
#include "content/figures/bodice.h"

namespace velmora {
namespace {

constexpr int kTrunkSides = 16;

// The edges of an open front turn in toward the chest.
void SculptFacings(Sculptor& sculptor, const Bodice& bodice) {
    sculptor.pair([&] {
        std::vector<StitchRow> rows;
        for (const float y : bodice.heights()) {
            // The same place as the last stitch of RowOf at this height, so the facing joins the
            // sheet; pair adds the other edge.
            const Vec3 edge = bodice.slice(y).point(-bodice.gap(y), kTrunkSquareness);
            rows.push_back(InSwatch({{edge}, {edge - kForward * 0.02f, {}, 0.6f}}, kTopRib));
        }
        sculptor.sheet(rows);
    });
}

}  // namespace

// Cloth hangs from the chest instead of following the waist, and lies on the shoulders.
Ring Bodice::slice(float y) const {
    const float drape = (sex == kWoman ? 0.5f : 0.8f) * smoothStep(0.14f, 0, std::abs(y - 0.98f));
    // With an ease of 0.01, a man's cloth stands off by 0.0148 at 0.98, where the drape is full,
    // and by 0.0045 at 1.26.
    const float room = ease * (lerp(1, 0.45f, inverseLerp(1.17f, 1.26f, y)) + drape * 0.6f);
    return SliceOf(TrunkProfile(sex), y).grown(room + 0.006f * smoothStep(0.95f, 0.84f, y));
}

float Bodice::gap(float y) const {
    if (y < closesAt) return 0;
    const float half = lerp(opening.y, opening.x, inverseLerp(closesAt, 1.23f, y));
    // Undoes the squared outline of the ring to find the angle of the opening's edge. Without
    // squareness, a half of 0.05 on a width of 0.1 would give asin(0.5), or 30 degrees. The cap of
    // 0.8 keeps the edge from reaching the side of the body.
    return std::asin(std::pow(std::min(half / slice(y).width, 0.8f), 1 / (1 - kTrunkSquareness))) * kRadToDeg;
}

std::vector<float> Bodice::heights() const {
    std::vector<float> levels;
    for (const Ring& ring : CutOf(TrunkProfile(sex), top, hem)) levels.push_back(ring.y);
    return levels;
}

StitchRow RowOf(const Ring& ring, float gap, int sides) {
    StitchRow row;
    for (int side = 0; side <= sides; ++side) {
        // A gap of 20 with 16 sides gives 17 stitches from 20 to 340 degrees. With no gap the
        // first and last share a place but differ in u, which the seam needs.
        const float degrees = lerp(gap, 360 - gap, static_cast<float>(side) / sides);
        row.push_back({ring.point(degrees, kTrunkSquareness), kTrunkPanel.uv(degrees / 360, ring.y), ring.shade});
    }
    return row;
}

StitchRow InSwatch(StitchRow row, int swatch) {
    for (Stitch& stitch : row) stitch.uv = Swatch(swatch).spot().from;
    return row;
}

void SculptBodice(Sculptor& sculptor, const Bodice& bodice) {
    const int sides = sculptor.kept(kTrunkSides);
    sculptor.weigh = BodyWeights;
    std::vector<StitchRow> rows;
    for (const float y : bodice.heights()) rows.push_back(RowOf(bodice.slice(y), bodice.gap(y), sides));
    const Ring hem = bodice.slice(bodice.hem);
    const float gap = bodice.gap(bodice.hem);
    if (bodice.ribbedHem) rows.back() = RowOf(hem.grown(-0.004f), gap, sides);
    sculptor.sheet(rows);
    const Ring lining = hem.grown(-0.04f).at(hem.y + 0.004f).shaded(0.55f);
    // Closes the view up into the garment. The lining uses the hem's sides and gap so that the two
    // rows match stitch for stitch.
    if (sculptor.isDetailed()) sculptor.sheet({rows.back(), RowOf(lining, gap, sides)});
    if (bodice.opening.x > 0) SculptFacings(sculptor, bodice);
}

void SculptDesign(Sculptor& sculptor, int sex) {
    const Bodice shirt{.sex = sex, .ease = 0.005f, .hem = kHem + 0.004f};
    ++sculptor.material;
    sculptor.weigh = BodyWeights;
    std::vector<StitchRow> rows;
    for (const float y : shirt.heights()) {
        StitchRow& row = rows.emplace_back();
        // The panel covers just the front, so below 1.25 a garment open by more than 36 degrees to
        // either side would show past its edge.
        const float spread = y > 1.25f ? 80 : 36;
        for (const float across : {-1.0f, -0.4f, 0.4f, 1.0f}) {
            row.push_back({shirt.slice(y).point(across * spread, kTrunkSquareness),
                           kTrunkPanel.uv(across * spread / 360, y), lerp(1, 0.7f, std::abs(across) * 2 - 1)});
        }
    }
    sculptor.sheet(rows);
}

}  // namespace velmora
