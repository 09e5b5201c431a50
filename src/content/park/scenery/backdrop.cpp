/*
 * Supplies the drawing steps that the land, the sea and the city share: level patches, walls with
 * windows, faceted hills, and the materials and child objects that show them. The shape functions
 * append to the caller's builder with the pen as it stands. AddBackdrop then turns what has been
 * gathered into a renderer, so it comes last, and its materials must stand in the order of the
 * pen's sub-mesh numbers.
 */
#include "content/kit/noise.h"
#include "content/park/scenery/scenery.h"
#include "content/park/surface_patterns.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

namespace velmora {
namespace {

constexpr float kBaysPerTile = 4;

/// The wall is white, so that each building can tint it.
Color FacadeAt(Vec2 at) {
    // For example, at.x = 0.3 gives bay.x = 1.2: the second bay, 0.2 across it and 0.3 from its
    // middle, which is still glass, as the frame begins at 0.31.
    const Vec2 bay = at * kBaysPerTile;
    const Vec2 within{bay.x - std::floor(bay.x), bay.y - std::floor(bay.y)};
    const Vec2 off{std::abs(within.x - 0.5f), std::abs(within.y - 0.48f)};
    if (off.x > 0.34f || off.y > 0.29f) return kWhite * (within.y > 0.96f ? 0.84f : 0.95f);
    if (off.x > 0.31f || off.y > 0.26f || off.x < 0.012f) return kWhite;
    // The hash takes the bay's whole numbers, so each pane has one shade of its own, under a
    // gradient that darkens as within.y grows.
    const float sheen = 0.5f * Hash(static_cast<int>(bay.x), static_cast<int>(bay.y)) + 0.7f * (0.75f - within.y);
    return lerp(Color::hex(0x39597e), Color::hex(0x9fcdf5), sheen);
}

}  // namespace

// Callers go on to draw the next object with the same builder, starting from a new rotation, so
// they count on finish() to leave it empty and its pen reset.
MeshRenderer& AddBackdrop(GameObject& parent, std::string name, MeshBuilder& mesh, std::vector<MaterialPtr> materials) {
    auto& renderer = parent.createChild(std::move(name)).add<MeshRenderer>(mesh.finish(), std::move(materials));
    renderer.castsShadows = false;
    return renderer;
}

MaterialPtr MakeBackdropMaterial(float haze) {
    return std::make_shared<Material>(Material{.name = "backdrop", .haze = haze});
}

// With a storey of 4 m and 4 bays to a tile, the texture repeats every 16 m; texture coordinates
// have to be in metres.
MaterialPtr MakeFacadeMaterial(float haze) {
    return std::make_shared<Material>(Material{.name = "facade",
                                               .mainTexture = PatternTexture(256, FacadeAt),
                                               .tiling = Vec2{1, 1} / (kStorey * kBaysPerTile),
                                               .haze = haze});
}

void AddPatch(MeshBuilder& mesh, Vec2 from, Vec2 to, float height) {
    mesh.face({{from.x, height, from.y}, {to.x, height, from.y}, {to.x, height, to.y}, {from.x, height, to.y}}, kUp);
}

void AddFacades(MeshBuilder& mesh, Vec3 base, Vec3 size) {
    const Outline plan = RectangleOutline({size.x, size.z});
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const Vec2 from = plan[i];
        const Vec2 to = plan[(i + 1) % plan.size()];
        const Path foot = {base + Vec3{from.x, 0, from.y}, base + Vec3{to.x, 0, to.y}};
        // A sheet's texture starts at its first corner, so the windows fit the wall.
        mesh.sheet({{foot[0] + kUp * size.y, foot[1] + kUp * size.y}, foot});
    }
}

void AddFacetedHill(MeshBuilder& mesh, Vec3 radii, Color foot, Color peak, Random& random) {
    constexpr int kSides = 9;
    const auto scope = mesh.scope();
    mesh.pen.creaseAngle = MeshBuilder::kFlat;
    mesh.pen.paint = [=](Vec3 point) { return lerp(foot, peak, point.y / radii.y); };
    std::vector<Path> rings;
    for (const Vec2 level : Outline{{1, 0}, {0.66f, 0.45f}, {0.33f, 0.84f}}) {
        Path& ring = rings.emplace_back();
        for (const Vec2 around : EllipseOutline({level.x, level.x}, kSides)) {
            const float bulge = random.real(0.85f, 1.15f);
            ring.push_back(Vec3{around.y * bulge, level.y * random.real(0.85f, 1.1f), around.x * bulge} * radii);
        }
        // Repeats the first point itself, since a newly jittered one would leave a gap in the
        // side.
        ring.push_back(ring.front());
    }
    // The tip is a ring of equal points, as many as in the other rings. The ring below reaches at
    // most 0.84 * 1.1 = 0.924 of the height, so the tip stays the highest point.
    rings.emplace_back(kSides + 1, kUp * radii.y);
    mesh.sheet(rings);
}

}  // namespace velmora
