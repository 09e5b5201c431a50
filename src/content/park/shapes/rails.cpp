/*
 * Builds rails and guard rails out of simple pieces and sorts them into several meshes of one
 * JibShape: drawn parts by finish, obstacle, solid, and grind lines. The rails run along z and are
 * centred on 0, and a height constant names the top of a bar, so its axis is set lower by its
 * radius or half its thickness. The level rails finish with AddLevelGrind, which lays the grind
 * line and the beam under it at that same top height. Posts are spread by passing the result of
 * Bays to Stations.
 */
#include "content/park/shapes/rails.h"

#include <cmath>

namespace velmora {
namespace {

constexpr float kHandrailHeight = 1.5f;
constexpr float kFlatBarHeight = 0.65f;
constexpr float kBoostRailHeight = 0.5f;
constexpr float kRailRadius = 0.065f;
constexpr float kPostRadius = 0.045f;
constexpr float kPostSpacing = 4;
constexpr float kFootingDepth = 2.3f;
constexpr Color kPostShade{0.72f, 0.72f, 0.75f, 1};
constexpr auto kOpen = MeshBuilder::Ends::Open;

/// `count` + 1 evenly spaced places along a length that is centred on 0.
std::vector<float> Stations(float length, int count) {
    // A length of 8 with a count of 2 gives -4, 0 and 4. The count must not be 0, because it is
    // the divisor.
    std::vector<float> places;
    for (int i = 0; i <= count; ++i)
        places.push_back(length * ((static_cast<float>(i) / static_cast<float>(count)) - 0.5f));
    return places;
}

// Rounds to the nearest whole number of bays, so the real spacing can differ from the one asked
// for: 10 / 4 = 2.5 becomes 3 bays. At least 1 comes back, which gives a short rail a post at both
// ends and keeps Stations from dividing by 0.
int Bays(float length, float spacing) {
    return std::max(1, static_cast<int>(std::lround(length / spacing)));
}

/// Wider than the rail and flat on top, so that a wheel rests on it.
void AddBeamCollider(JibShape& shape, const Path& top) {
    constexpr float kHalfWidth = 0.12f;
    constexpr float kThickness = 0.14f;
    // The section hangs down from y = 0, so the top of the beam lies exactly on the path.
    shape.solid.sweep({{-kHalfWidth, 0}, {-kHalfWidth, -kThickness}, {kHalfWidth, -kThickness}, {kHalfWidth, 0}}, top);
}

/// The collider ends short of the line, so that a rider who comes in low is lifted on before hitting it.
void AddLevelGrind(JibShape& shape, GrindLine::Type type, float length, float height) {
    const float leadIn = type == GrindLine::Type::Boost ? 0.75f : 0.35f;
    // With a length of 8, a plain rail has its line from -4 to 4 and its beam from -3.65 to 3.65;
    // a boost rail's beam stops at 3.25. The length has to exceed twice the lead-in, or the two
    // ends of the beam would change places.
    const float end = length / 2;
    shape.addGrind(type, {0, height, -end}, {0, height, end});
    AddBeamCollider(shape, {{0, height, leadIn - end}, {0, height, end - leadIn}});
}

void AddFootPlate(MeshBuilder& mesh, float z) {
    mesh.cone({0, 0, z}, {0, 0.07f, z}, 0.17f, kPostRadius, 6, kOpen);
}

}  // namespace

void AddHandrail(JibShape& shape, float length) {
    // Both are pulled in by the radius, so that the outside of the tube, not its axis, meets the
    // length and the height.
    const float end = (length / 2) - kRailRadius;
    const float y = kHandrailHeight - kRailRadius;
    const Path bar = BentPath({{0, 0, -end}, {0, y, -end}, {0, y, end}, {0, 0, end}}, 0.3f, 3);
    shape.in(Finish::Rail).tube(bar, kRailRadius, 7, kOpen);
    shape.obstacle.tube(bar, kRailRadius, 6, kOpen);
    MeshBuilder& posts = shape.in(Finish::Rail, kPostShade);
    // At least two bays, so that a short rail still has one post in the middle.
    for (const float z : Stations(2 * end, std::max(2, Bays(length, kPostSpacing)))) {
        // At the two outer stations the bent bar itself comes down to the ground, so they get a
        // foot plate but no post.
        if (std::abs(z) < end - 0.1f) {
            posts.cylinder({0, 0, z}, {0, y, z}, kPostRadius, 5, kOpen);
            shape.obstacle.cylinder({0, 0, z}, {0, y, z}, kPostRadius, 5, kOpen);
        }
        AddFootPlate(posts, z);
    }
    AddLevelGrind(shape, GrindLine::Type::Rail, length, kHandrailHeight);
}

void AddFlatBar(JibShape& shape, float length) {
    constexpr Vec2 kSection{0.16f, 0.11f};
    const float y = kFlatBarHeight - (kSection.y / 2);
    shape.in(Finish::Rail).box({0, y, 0}, {kSection.x, kSection.y, length}, 0.02f);
    MeshBuilder& posts = shape.in(Finish::Rail, kPostShade);
    // The outer posts stand 0.4 in from the ends of the bar. They are drawn only; what a rider
    // meets is the beam from AddLevelGrind.
    for (const float z : Stations(length - 0.8f, Bays(length, kPostSpacing))) {
        posts.cylinder({0, -kFootingDepth, z}, {0, y, z}, kPostRadius, 5, kOpen);
    }
    AddLevelGrind(shape, GrindLine::Type::Rail, length, kFlatBarHeight);
}

void AddTrussRail(JibShape& shape, float length) {
    constexpr float kPipeRadius = 0.11f;
    constexpr float kChordHeight = 0.85f;
    constexpr int kTrestleBays = 4;
    const float y = kHandrailHeight - kPipeRadius;
    const float span = length - 1;
    shape.in(Finish::Rail).cylinder({0, y, -length / 2}, {0, y, length / 2}, kPipeRadius, 8);
    shape.obstacle.cylinder({0, y, -length / 2}, {0, y, length / 2}, kPipeRadius, 8);

    MeshBuilder& frame = shape.in(Finish::Rail, kPostShade);
    frame.cylinder({0, kChordHeight, -span / 2}, {0, kChordHeight, span / 2}, kPostRadius, 4);
    shape.obstacle.cylinder({0, kChordHeight, -span / 2}, {0, kChordHeight, span / 2}, kPostRadius, 4);
    // Six lattice pieces to a trestle bay make 24 pieces, so the trestles stand at joints 0, 6,
    // 12, 18 and 24. Those are even joints, where the lattice touches the lower chord. Another
    // factor should stay even to keep this.
    const std::vector<float> joints = Stations(span, kTrestleBays * 6);
    for (std::size_t i = 1; i < joints.size(); ++i) {
        // Odd pieces climb from the chord to the pipe and even ones come back down, so that one
        // zigzag runs through without a gap.
        const bool rising = i % 2 == 1;
        frame.cylinder({0, rising ? kChordHeight : y, joints[i - 1]}, {0, rising ? y : kChordHeight, joints[i]}, 0.03f,
                       3, kOpen);
    }
    for (const float z : Stations(span, kTrestleBays)) {
        for (const float x : {-0.9f, 0.9f}) {
            frame.cylinder({x, -1.5f, z}, {0, y, z}, 0.06f, 5, kOpen);
            shape.obstacle.cylinder({x, -1.5f, z}, {0, y, z}, 0.06f, 5, kOpen);
        }
    }
    AddLevelGrind(shape, GrindLine::Type::Rail, length, kHandrailHeight);
}

void AddBoostRail(JibShape& shape, float length) {
    constexpr float kRadius = 0.1f;
    const float y = kBoostRailHeight - kRadius;
    // The rounded cap adds the radius again, which brings the tip to half the length.
    const float end = (length / 2) - kRadius;
    shape.in(Finish::Boost).capsule({0, y, -end}, {0, y, end}, kRadius, kRadius, 8);
    for (const float z : Stations(length - 1, Bays(length, kPostSpacing / 2))) {
        shape.in(Finish::Paint, kDarkSteel)
            .extrude({{-0.3f, 0}, {0.3f, 0}, {0.07f, y}, {-0.07f, y}}, z - 0.08f, z + 0.08f);
    }
    AddLevelGrind(shape, GrindLine::Type::Boost, length, kBoostRailHeight);
}

void AddShapedRail(JibShape& shape, const Outline& top) {
    constexpr float kLeastPostHeight = 0.3f;
    Path line;
    Path axis;
    for (const Vec2 point : top) {
        // The outline's x becomes z. The line keeps the top of the rail, while the axis runs one
        // radius below it.
        line.push_back({0, point.y, point.x});
        axis.push_back({0, point.y - kRailRadius, point.x});
    }
    shape.in(Finish::Rail).tube(axis, kRailRadius, 7);
    shape.obstacle.tube(axis, kRailRadius, 6);
    MeshBuilder& posts = shape.in(Finish::Rail, kPostShade);
    for (const Vec3 point : axis) {
        // Where the rail comes close to the ground there is no room for a post.
        if (point.y < kLeastPostHeight) continue;
        // Draws the posts a little toward the middle, from 4 to 3.8 for example, so that the outer
        // ones do not stand at the very tip. A post keeps the height of its own point and stops
        // half a radius under the axis, which hides its open top inside the tube.
        const float z = point.z * 0.95f;
        posts.cylinder({0, 0, z}, {0, point.y - (kRailRadius / 2), z}, kPostRadius, 5, kOpen);
        shape.obstacle.cylinder({0, 0, z}, {0, point.y - (kRailRadius / 2), z}, kPostRadius, 5, kOpen);
        AddFootPlate(posts, z);
    }
    for (std::size_t i = 1; i < line.size(); ++i) shape.addGrind(GrindLine::Type::Rail, line[i - 1], line[i]);
    // Unlike on the level rails, the beam runs the whole length of the line here.
    AddBeamCollider(shape, line);
}

void AddGuardRail(JibShape& shape, Vec3 from, Vec3 to) {
    constexpr float kRadius = 0.04f;
    constexpr Vec3 kHeight{0, 1.1f, 0};
    for (MeshBuilder* mesh : {&shape.in(Finish::Steel, kBrightSteel), &shape.obstacle}) {
        for (const float share : {0.5f, 1.0f})
            mesh->cylinder(from + kHeight * share, to + kHeight * share, kRadius, 4, kOpen);
        // Stations around 0 with a length of 1 become shares from 0 to 1 once 0.5 is added. Over a
        // distance of 9 there are 4 bays, with posts at 0, 0.25, 0.5, 0.75 and 1.
        for (const float share : Stations(1, Bays(distance(from, to), 2.5f))) {
            const Vec3 post = lerp(from, to, share + 0.5f);
            mesh->cylinder(post, post + kHeight, kRadius, 4, kOpen);
        }
    }
}

}  // namespace velmora
