/*
 * Turns rings, balls and strands into one skinned mesh. `ball` builds a profile for `loft`; `loft`
 * and `strand` build rows of stitches for `sheet`, which adds vertices, joins them into triangles
 * and smooths the normals. The public `material`, `weigh` and `place` apply to whatever is added
 * next, so callers set them before each shape. `pair` mirrors geometry that is already in the
 * mesh, and `finish` hands the mesh over.
 */
#include "content/figures/sculptor.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {
namespace {

// At low detail a ring goes when the outline moves by less than this, and its neighbours are near enough to bend.
constexpr float kCoarseError = 0.011f;
// Measured in height from the last ring kept to the next one in the profile.
constexpr float kCoarseSpan = 0.2f;

float Squared(float wave, float squareness) {
    constexpr float kResidue = 1e-4f;
    return std::abs(wave) < kResidue ? 0 : std::copysign(std::pow(std::abs(wave), 1 - squareness), wave);
}

// Compares the ring with what straight lines between its neighbours would give. On the man's bare
// leg, the ring at 0.58 differs by only 0.003 but stays, since 0.70 to 0.49 spans 0.21. The ring
// at 0.49 then goes: it differs by about 0.004, and 0.58 to 0.43 spans only 0.15.
bool IsNeeded(const Ring& above, const Ring& ring, const Ring& below) {
    const Ring without = SliceOf({above, below}, ring.y);
    const float error = std::max(
        {std::abs(without.width - ring.width), std::abs(without.front - ring.front), std::abs(without.z - ring.z)});
    return error > kCoarseError || above.y - below.y > kCoarseSpan;
}

// Relies on the order of `Bone`: the three bones of a left limb come directly before the three of
// the right one. Bones outside the arms and legs map to themselves.
std::uint8_t Mirrored(std::uint8_t bone) {
    constexpr int kLimbBones = 3;
    for (const Bone right : {Bone::UpperArmR, Bone::ThighR}) {
        const int along = bone - BoneIndex(right);
        if (along >= 0 && along < kLimbBones) return bone - kLimbBones;
        if (along < 0 && along >= -kLimbBones) return bone + kLimbBones;
    }
    return bone;
}

}  // namespace

Vec3 Ring::point(float degrees, float squareness) const {
    // A positive cosine uses the front depth and a negative one the back, so the two halves may
    // differ. The figure's left is -x, hence the minus below.
    const float ahead = Squared(cosDeg(degrees), squareness);
    return {x - Squared(sinDeg(degrees), squareness) * width, y, z + ahead * (ahead > 0 ? front : back)};
}

// The margin is added, not scaled, so a ring that was a point opens up.
Ring Ring::grown(float margin) const {
    return {y, width + margin, front + margin, back + margin, x, z, shade};
}

Ring Ring::shaded(float brightness) const {
    return {y, width, front, back, x, z, brightness};
}

Ring Ring::at(float height) const {
    return {height, width, front, back, x, z, shade};
}

// Needs at least two rings. On the woman's trunk, y = 1.13 stops at the ring at 1.10 and mixes it
// evenly with the one at 1.16, for a width of 0.133.
Ring SliceOf(const Profile& profile, float y) {
    std::size_t next = 1;
    while (next + 1 < profile.size() && profile[next].y > y) ++next;
    const Ring& above = profile[next - 1];
    const Ring& below = profile[next];
    const auto mix = [&](float Ring::* size) {
        return lerp(above.*size, below.*size, inverseLerp(above.y, below.y, y));
    };
    return {y, mix(&Ring::width), mix(&Ring::front), mix(&Ring::back), mix(&Ring::x), mix(&Ring::z), mix(&Ring::shade)};
}

Profile CutOf(const Profile& profile, float top, float bottom) {
    Profile cut{SliceOf(profile, top)};
    // The comparisons are strict, so a ring exactly at a cut isn't added twice.
    std::ranges::copy_if(profile, std::back_inserter(cut),
                         [=](const Ring& ring) { return ring.y < top && ring.y > bottom; });
    cut.push_back(SliceOf(profile, bottom));
    return cut;
}

Weigher Rigid(Bone bone) {
    return [bone](Vec3) { return BoneWeights{.bones = {static_cast<std::uint8_t>(bone)}}; };
}

int Sculptor::kept(int sides) const {
    // Halves the count and rounds it up to an even number of at least 4: 16 gives 8, 10 gives 6
    // and 6 gives 4. An even count keeps a vertex exactly at the front and both sides alike.
    return isDetailed() ? sides : std::max(sides / 2 + sides / 2 % 2, 4);
}

// There must be at least one row, and all rows need as many stitches as the first, whose length is
// the step from a vertex to the one below it.
void Sculptor::sheet(const std::vector<StitchRow>& rows) {
    const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
    const auto columns = static_cast<std::uint32_t>(rows.front().size());
    for (const StitchRow& row : rows) {
        for (const Stitch& stitch : row) addVertex(stitch);
    }
    for (std::uint32_t corner = first; corner + columns < mesh_.positions.size(); ++corner) {
        const std::uint32_t column = (corner - first) % columns;
        // The last column has no neighbour to its right; joining it would connect one row's end to
        // the next row's start.
        if (column + 1 == columns) continue;
        // The diagonals of the two halves mirror each other, so that a symmetric form is shaded symmetrically.
        const std::uint32_t below = corner + columns;
        const bool rising = column < columns / 2;
        addTriangle(corner, corner + 1, rising ? below : below + 1);
        addTriangle(rising ? corner + 1 : corner, below + 1, below);
    }
    // Normals are smoothed within this sheet only, so separate shapes keep a crisp edge where they
    // meet.
    smoothNormalsFrom(first);
}

// Needs at least two rings. The first and last are kept at any detail, so the form keeps its full
// height.
void Sculptor::loft(const Profile& profile, const Loft& style) {
    const int sides = kept(style.sides);
    std::vector<StitchRow> rows;
    for (std::size_t i = 0, previous = 0; i < profile.size(); ++i) {
        const bool inner = i > 0 && i + 1 < profile.size();
        if (!isDetailed() && inner && !IsNeeded(profile[previous], profile[i], profile[i + 1])) continue;
        previous = i;
        StitchRow& row = rows.emplace_back();
        // One stitch more than there are sides: the first and last meet at the back, but carry the
        // two opposite edges of the patch.
        for (int side = 0; side <= sides; ++side) {
            // The share down the patch counts all rings of the profile, dropped ones included, so
            // the texture doesn't shift at low detail.
            const Vec2 share{static_cast<float>(side) / sides, static_cast<float>(i) / (profile.size() - 1)};
            const float degrees = share.x * 360 - 180;
            row.push_back({profile[i].point(degrees, style.squareness), style.patch.at(share), profile[i].shade});
            if (style.tailor) style.tailor(row.back(), degrees);
        }
    }
    sheet(rows);
}

void Sculptor::ball(Vec3 centre, Vec3 radii, int bands, const Loft& style) {
    Profile profile;
    // The first and last rings have no girth and close the ball. Three bands, for example, put
    // rings at 0, 60, 120 and 180 degrees from the top.
    for (int band = 0; band <= bands; ++band) {
        const float fromTop = 180.0f * band / bands;
        const float girth = Squared(sinDeg(fromTop), style.squareness);
        profile.push_back({.y = centre.y + radii.y * Squared(cosDeg(fromTop), style.squareness),
                           .width = radii.x * girth,
                           .front = radii.z * girth,
                           .x = centre.x,
                           .z = centre.z});
    }
    loft(profile, style);
}

// Needs at least two knots, and a `face` that doesn't run along the strand, or the cross product
// has no direction. Strands keep all their sides at low detail, and their ends stay open unless
// the radius there is 0.
void Sculptor::strand(const std::vector<Knot>& knots, const Strand& style) {
    std::vector<StitchRow> rows;
    Vec3 face = style.face;
    for (std::size_t i = 0; i < knots.size(); ++i) {
        // Inner knots take their direction from both neighbours, end knots from their only one.
        const Vec3 run = knots[std::min(i + 1, knots.size() - 1)].position - knots[i == 0 ? 0 : i - 1].position;
        const Vec3 across = normalized(cross(run, face));
        // Each knot starts from the previous one's face, so the cross-section turns with the bends
        // and doesn't twist suddenly.
        face = normalized(cross(across, run));
        StitchRow& row = rows.emplace_back();
        for (int side = 0; side <= style.sides; ++side) {
            const Vec2 share{static_cast<float>(side) / style.sides, static_cast<float>(i) / (knots.size() - 1)};
            const Vec3 out = face * (-cosDeg(share.x * 360) * style.flatness) - across * sinDeg(share.x * 360);
            row.push_back({knots[i].position + out * knots[i].radius, style.patch.at(share)});
        }
    }
    sheet(rows);
}

// The mirroring happens in the figure's space, after `place` has been applied, so `rightSide` may
// work in the space of a right-hand bone. Texture coordinates are copied as they are.
void Sculptor::pair(const std::function<void()>& rightSide) {
    constexpr Vec3 kFlip{-1, 1, 1};
    const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
    rightSide();
    const auto count = static_cast<std::uint32_t>(mesh_.positions.size()) - first;
    for (std::uint32_t i = first; i < first + count; ++i) {
        mesh_.positions.push_back(mesh_.positions[i] * kFlip);
        mesh_.normals.push_back(mesh_.normals[i] * kFlip);
        mesh_.uvs.push_back(mesh_.uvs[i]);
        mesh_.colors.push_back(mesh_.colors[i]);
        mesh_.boneWeights.push_back(mesh_.boneWeights[i]);
        for (std::uint8_t& bone : mesh_.boneWeights.back().bones) bone = Mirrored(bone);
    }
    for (std::vector<std::uint32_t>& indices : mesh_.subMeshes) {
        // `end` is read before the loop because the copies go into the same list. Corners two and
        // three swap places, since mirroring would otherwise turn the triangles inside out.
        for (std::size_t i = 0, end = indices.size(); i < end; i += 3) {
            if (indices[i] < first) continue;
            indices.insert(indices.end(), {indices[i] + count, indices[i + 2] + count, indices[i + 1] + count});
        }
    }
}

std::shared_ptr<Mesh> Sculptor::finish() {
    mesh_.bindPoses = BindPoses();
    // Leaves an empty mesh behind, while `material`, `weigh` and `place` keep their values.
    return std::make_shared<Mesh>(std::exchange(mesh_, {}));
}

void Sculptor::addVertex(const Stitch& stitch) {
    const Vec3 position = place.transformPoint(stitch.position);
    mesh_.positions.push_back(position);
    mesh_.normals.emplace_back();
    mesh_.uvs.push_back(stitch.uv);
    mesh_.colors.push_back(kWhite * stitch.shade);
    // The weigher gets the placed position, in the figure's space, not the shape's own.
    mesh_.boneWeights.push_back(weigh(position));
}

// Leaves out the slivers where a row has shrunk to a point.
void Sculptor::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    constexpr float kSmallestArea = 1e-7f;
    // The cross product's length is twice the triangle's area. Adding it unnormalized lets large
    // triangles count for more in a vertex's normal.
    const Vec3 area = cross(mesh_.positions[b] - mesh_.positions[a], mesh_.positions[c] - mesh_.positions[a]);
    if (length(area) < kSmallestArea) return;
    mesh_.subMeshes.resize(std::max<std::size_t>(mesh_.subMeshes.size(), material + 1));
    for (const std::uint32_t corner : {a, b, c}) {
        mesh_.subMeshes[material].push_back(corner);
        mesh_.normals[corner] += area;
    }
}

// Vertices in one place, at a seam or a pole, share their normal.
void Sculptor::smoothNormalsFrom(std::size_t first) {
    // The sums must read the normals as they were, so they come from a copy while the loop
    // overwrites the originals. Every vertex is compared with every other in the sheet, so the
    // cost grows with the square of their number.
    const std::vector<Vec3> own(mesh_.normals.begin() + first, mesh_.normals.end());
    for (std::size_t i = first; i < mesh_.positions.size(); ++i) {
        Vec3 sum;
        for (std::size_t other = first; other < mesh_.positions.size(); ++other) {
            if (nearlyEqual(mesh_.positions[i], mesh_.positions[other])) sum += own[other - first];
        }
        // A vertex whose triangles were all left out has no sum to normalize and gets `kUp`.
        mesh_.normals[i] = lengthSquared(sum) > 0 ? sum / length(sum) : kUp;
    }
}

}  // namespace velmora
