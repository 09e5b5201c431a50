// The solid shapes of MeshBuilder.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "content/kit/mesh_builder.h"

namespace velmora {
namespace {

constexpr Vec3 kAxes[] = {kRight, kUp, kForward};

Vec3 Middle(const Path& ring) {
    return std::accumulate(ring.begin(), ring.end(), Vec3{}) / static_cast<float>(ring.size());
}

/// Whether a sheet over these rings would face away from their middles.
bool FacesOutward(const std::vector<Path>& rings) {
    // Summed over all cells, so that the few which face the middle in a hollow outline do not
    // decide. The rings need equally many points.
    float sum = 0;
    for (std::size_t band = 0; band + 1 < rings.size(); ++band) {
        const Path& near = rings[band];
        const Path& far = rings[band + 1];
        const Vec3 middle = (Middle(near) + Middle(far)) / 2.0f;
        for (std::size_t i = 0; i < near.size(); ++i) {
            const std::size_t next = (i + 1) % near.size();
            // The cross product of the diagonals is the normal that surface() will give this cell;
            // the other vector runs from the middle of the band to the cell, at twice its length.
            sum += dot(cross(far[next] - near[i], far[i] - near[next]), near[i] + far[next] - 2.0f * middle);
        }
    }
    return sum >= 0;
}

/// The direction nearest to `wish` that is square to `direction`.
Vec3 SquareTo(Vec3 direction, Vec3 wish) {
    // Takes away the part of `wish` that runs along `direction`, which must have length 1.
    const Vec3 rest = wish - direction * dot(wish, direction);
    if (length(rest) > 1e-3f) return normalized(rest);
    // `wish` runs along `direction`, so any square vector will do. The axis is switched before it
    // could be parallel as well.
    return normalized(cross(direction, std::abs(direction.x) < 0.9f ? kAxes[0] : kAxes[2]));
}

/// A point on the level ring of that radius, turning so that a rising lathe faces outward.
Vec3 Turned(Vec2 profilePoint, int side, int sides) {
    // Side 0 lies toward +z and a quarter turn later comes +x.
    const Vec2 direction = OnCircle(360.0f * static_cast<float>(side) / static_cast<float>(sides));
    return {direction.y * profilePoint.x, profilePoint.y, direction.x * profilePoint.x};
}

}  // namespace

void MeshBuilder::box(Vec3 centre, Vec3 size, float bevel) {
    // The corner in the octant `signs`, on the face that is square to `axis`.
    const auto corner = [&](Vec3 signs, Vec3 axis) { return centre + signs * (size / 2 - (kOne - axis) * bevel); };
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 a = kAxes[axis];
        const Vec3 b = kAxes[(axis + 1) % 3];
        const Vec3 c = kAxes[(axis + 2) % 3];
        for (const Vec3 out : {a, -a}) {
            // face() turns the corners to suit `out`, so their order here only has to go round the
            // figure.
            face({corner(out + b + c, a), corner(out - b + c, a), corner(out - b - c, a), corner(out + b - c, a)}, out);
            if (bevel <= 0) continue;
            // Two edges for each of the six sides make all twelve, each of them once.
            for (const Vec3 edge : {out + b, out - b}) {
                face({corner(edge + c, a), corner(edge - c, a), corner(edge - c, b), corner(edge + c, b)}, edge);
                // The sides across the first axis already touch all eight corners; the other axes
                // would repeat them.
                if (axis != 0) continue;
                for (const Vec3 tip : {edge + c, edge - c}) face({corner(tip, a), corner(tip, b), corner(tip, c)}, tip);
            }
        }
    }
}

void MeshBuilder::loft(std::vector<Path> rings, Ends ends) {
    if (!FacesOutward(rings)) {
        // The first point stays in place, so the seam does not move, and all rings turn alike, so
        // their points still pair up.
        for (Path& ring : rings) std::reverse(ring.begin() + 1, ring.end());
    }
    surface(rings, true);
    if (ends == Ends::Open) return;
    // The rings now run so that they face along the loft.
    face(rings.front(), -AreaVector(rings.front()));
    face(rings.back(), AreaVector(rings.back()));
}

void MeshBuilder::extrude(const Outline& outline, float fromZ, float toZ, Ends ends) {
    std::vector<Path> rings(2);
    for (const Vec2 point : outline) {
        rings[0].push_back({point.x, point.y, fromZ});
        rings[1].push_back({point.x, point.y, toZ});
    }
    // The two depths may come in either order, since loft() turns the rings outward.
    loft(std::move(rings), ends);
}

// The path needs at least two points, and `scales` is either empty or has one entry for each of
// them.
void MeshBuilder::sweep(const Outline& outline, const Path& path, Ends ends, const std::vector<Vec2>& scales, Vec3 up) {
    const auto heading = [&](std::size_t leg) { return normalized(path[leg + 1] - path[leg]); };
    std::vector<Path> rings;
    Vec3 top = up;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 in = heading(i == 0 ? 0 : i - 1);
        // The normal of the plane that halves the bend. At both ends the two headings are the same
        // leg, so the cut there is square.
        const Vec3 mitre = normalized(in + heading(std::min(i, path.size() - 2)));
        top = SquareTo(in, top);
        const Vec3 side = cross(top, in);
        Path& ring = rings.emplace_back();
        for (const Vec2 point : outline) {
            const Vec2 sized = scales.empty() ? point : point * scales[i];
            const Vec3 offset = side * sized.x + top * sized.y;
            // Slides the point along the incoming leg into the mitre plane, which keeps the leg's
            // thickness up to the bend. Going from +x to +y, the offset (0, 1) slides back by 1 to
            // (-1, 1).
            ring.push_back(path[i] + offset - in * (dot(offset, mitre) / dot(in, mitre)));
        }
        // Mirroring in the mitre plane carries `top` over to the next leg, still square to it, so
        // that the outline does not twist along the path.
        top -= 2.0f * mitre * dot(top, mitre);
    }
    loft(std::move(rings), ends);
}

void MeshBuilder::shadeRound() {
    // A pen set to flat keeps its facets. This changes the pen itself, so callers take a scope
    // first.
    if (pen.creaseAngle != kFlat) pen.creaseAngle = kSmooth;
}

void MeshBuilder::tube(const Path& path, float radius, int sides, Ends ends) {
    const Scope restore = scope();
    shadeRound();
    sweep(EllipseOutline(Vec2{radius, radius}, sides), path, ends);
}

void MeshBuilder::cylinder(Vec3 from, Vec3 to, float radius, int sides, Ends ends) {
    tube({from, to}, radius, sides, ends);
}

void MeshBuilder::cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Ends ends) {
    const Scope restore = scope();
    shadeRound();
    // The outline has radius 1, so the scales are the radii. With a radius of 0 the ring shrinks
    // to a point, and face() skips its cap.
    sweep(EllipseOutline(Vec2{1, 1}, sides), {from, to}, ends,
          {Vec2{fromRadius, fromRadius}, Vec2{toRadius, toRadius}});
}

// Goes straight to surface(), without the turning and the caps of loft(): the profile must rise
// where the surface should face away from the axis.
void MeshBuilder::lathe(const Outline& profile, int sides) {
    std::vector<Path> rings;
    for (const Vec2 point : profile) {
        Path& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) ring.push_back(Turned(point, side, sides));
    }
    surface(rings, true);
}

void MeshBuilder::torus(float radius, float thickness, int sides, int tubeSides) {
    const Scope restore = scope();
    shadeRound();
    // Starts at the bottom and rises along the outer side, then falls along the inner one, which
    // thus faces the hole. The last point repeats the first, because lathe() does not close a
    // profile.
    lathe(ArcOutline({radius, 0}, Vec2{thickness, thickness} / 2, -90, 270, tubeSides), sides);
}

void MeshBuilder::sphere(Vec3 centre, Vec3 radii, int sides, int rings) {
    const Scope restore = scope();
    shadeRound();
    // Turned at its mean size, so that its texture coordinates are about metres.
    const float radius = (radii.x + radii.y + radii.z) / 3;
    // Stretches the round ball to its radii: (1, 2, 3) is turned at radius 2 and scaled by (0.5,
    // 1, 1.5).
    translate(centre).scale(radii / radius);
    lathe(ArcOutline({0, 0}, Vec2{radius, radius}, -90, 90, rings), sides);
}

void MeshBuilder::capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const int capRings = std::max(2, sides / 4);
    Outline profile = ArcOutline({0, 0}, Vec2{fromRadius, fromRadius}, -90, 0, capRings);
    const Outline top = ArcOutline({0, distance(from, to)}, Vec2{toRadius, toRadius}, 0, 90, capRings);
    // No rows are needed between the caps: the band from the last point of the lower one to the
    // first of the upper one is the wall, which tapers if the radii differ.
    profile.insert(profile.end(), top.begin(), top.end());

    const Scope restore = scope();
    shadeRound();
    // The profile starts from the origin along kUp, so this moves it to `from` and tilts it toward
    // `to`, within the pen's own space.
    pen.transform = pen.transform * Mat4::trs(from, Quat::fromTo(kUp, to - from));
    lathe(profile, sides);
}

}  // namespace velmora
