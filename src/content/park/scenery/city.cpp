/*
 * Builds the city as one root object that carries a solid slab, with the streets and one child of
 * houses for each side of the front line. The streets come from a grid of kerbs, in which even
 * strips are blocks and odd strips are roadway. Each side of houses is drawn along a straight x
 * axis and then turned into place as a whole. One random generator with a fixed seed passes
 * through all the sides in order, so a further draw in one side changes whatever is built after
 * it.
 */
#include "content/park/scenery/scenery.h"
#include "content/park/shapes/greenery.h"
#include "content/park/surface_patterns.h"
#include "park/jib_kinds.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace velmora {
namespace {

/// The line of house fronts as (x, z), running from +x toward +z: a large square, and an avenue to the west of it.
/// The lengths of its sides are multiples of `kStorey`.
constexpr Vec2 kFrontLine[] = {{-100, 28}, {268, 28}, {268, 220}, {28, 220}, {28, 104}, {-100, 104}};

constexpr float kStreetHalfWidth = 8;
/// The middles of the streets that run along z, and of those that run along x.
constexpr float kStreetsAtX[] = {69, 200};
constexpr float kStreetsAtZ[] = {67, 187};

constexpr float kHouseDepth = 24;
constexpr float kShopHeight = 5;
constexpr Color kWalls[] = {Color::hex(0xf6e7cb), Color::hex(0xe9a384), Color::hex(0xc9dcea), Color::hex(0xf7f4ee),
                            Color::hex(0xd07f66), Color::hex(0xf3d488), Color::hex(0xa9cdbf)};
constexpr Color kAwnings[] = {Color::hex(0xe8483c), Color::hex(0x2b9fd0), Color::hex(0x2fa562), Color::hex(0xffb92e)};

// The values index the material lists given to AddBackdrop, so both enums must keep the order of
// those lists.
enum StreetMesh { kPavingMesh, kAsphaltMesh, kMarkingMesh };
enum HouseMesh { kPaintMesh, kFacadeMesh };

/// From one side of the ground to the other: pavement, street, pavement and so on.
std::vector<float> Kerbs(std::span<const float> streets) {
    // For the streets along z this gives -kGroundReach, 61, 77, 192, 208, kGroundReach: strip 1,
    // from 61 to 77, is the first street.
    std::vector<float> kerbs = {-kGroundReach};
    for (const float middle : streets)
        kerbs.insert(kerbs.end(), {middle - kStreetHalfWidth, middle + kStreetHalfWidth});
    kerbs.push_back(kGroundReach);
    return kerbs;
}

/// The markings of a stretch of street along the pen's z axis, between two crossings.
void AddMarkings(MeshBuilder& mesh, float from, float to) {
    constexpr float kCrossingDepth = 4;
    constexpr float kEdge = kStreetHalfWidth - 0.6f;
    mesh.pen.subMesh = kMarkingMesh;
    // Between kerbs at 75 and 179 the crossings cover 76 to 80 and 174 to 178. The edge lines run
    // from 82 to 172, and the last dash ends at 169, so nothing runs into the crossings.
    for (const float z : {from + 1, to - 1 - kCrossingDepth}) {
        // Seven stripes, a metre wide and a metre apart, from -6.5 to 6.5, which centres them on
        // the street.
        for (float x = -6.5f; x < 7; x += 2) AddPatch(mesh, {x, z}, {x + 1, z + kCrossingDepth});
    }
    for (const float x : {-kEdge, kEdge}) AddPatch(mesh, {x - 0.12f, from + 7}, {x + 0.12f, to - 7});
    for (float z = from + 9; z < to - 12; z += 9) AddPatch(mesh, {-0.15f, z}, {0.15f, z + 4});
}

void AddStreets(GameObject& city, const MaterialPtr& paving) {
    const std::vector<float> xs = Kerbs(kStreetsAtX);
    const std::vector<float> zs = Kerbs(kStreetsAtZ);
    MeshBuilder mesh;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        for (std::size_t j = 0; j + 1 < zs.size(); ++j) {
            // Restores the pen after each cell; otherwise the moves and turns for the markings
            // would add up.
            const auto scope = mesh.scope();
            mesh.pen.subMesh = i % 2 == 0 && j % 2 == 0 ? kPavingMesh : kAsphaltMesh;
            AddPatch(mesh, {xs[i], zs[j]}, {xs[i + 1], zs[j + 1]});
            // Odd i with even j is a street along z between two crossings. Where both are odd, two
            // streets cross, and the asphalt stays unmarked.
            if (i % 2 > j % 2) AddMarkings(mesh.translate({xs[i] + kStreetHalfWidth, 0, 0}), zs[j], zs[j + 1]);
            // The quarter turn lays the pen's z axis along x, so the same function can mark the
            // streets that run the other way.
            if (j % 2 > i % 2)
                AddMarkings(mesh.translate({0, 0, zs[j] + kStreetHalfWidth}).rotate({0, 90, 0}), xs[i], xs[i + 1]);
        }
    }
    const Material asphalt{.name = "street",
                           .mainTexture = PatternTexture(256, Mottled(Color::hex(0x686c75), 0.09f)),
                           .tiling = {0.2f, 0.2f}};
    // The markings lie at the same height as the asphalt; this is the only one of the three
    // materials set up as a decal.
    const Material marking{.name = "marking", .color = Color::hex(0xf2f0e8), .decal = true};
    AddBackdrop(city, "streets", mesh,
                {paving, std::make_shared<Material>(asphalt), std::make_shared<Material>(marking)});
}

// The functions below draw along the pen's x axis: house fronts stand at z = 0 and face -z.

void AddShopFront(MeshBuilder& mesh, float left, float right, Color awning) {
    // Sets no sub-mesh itself: it relies on AddHouse having left the pen on the painted one.
    constexpr float kPier = 0.7f;
    // Divides the front into equal shops of about 8 m. A front of 28 m gives round(3.5) = 4 shops
    // of 7 m.
    const float width = (right - left) / std::round((right - left) / 8);
    // Stopping a metre short keeps a rounding error in x from adding another shop at the end.
    for (float x = left; x < right - 1; x += width) {
        const float from = x + kPier;
        const float to = x + width - kPier;
        mesh.pen.color = Color::hex(0x41648a);
        mesh.face({{from, 0.5f, -0.15f}, {to, 0.5f, -0.15f}, {to, 3.6f, -0.15f}, {from, 3.6f, -0.15f}}, -kForward);
        mesh.pen.color = awning;
        mesh.loft({{{from, 4.3f, 0}, {from, 3.3f, -1.6f}, {from, 3.3f, 0}},
                   {{to, 4.3f, 0}, {to, 3.3f, -1.6f}, {to, 3.3f, 0}}});
    }
}

// `base` is the middle of the footprint at street level, and `size.y` counts the window storeys
// alone. The shop floor adds 5 m below them and the roof slab 1 m above, so the house is size.y +
// 6 high.
void AddHouse(MeshBuilder& mesh, Vec3 base, Vec3 size, Color wall) {
    mesh.pen.color = wall;
    mesh.pen.subMesh = kFacadeMesh;
    AddFacades(mesh, base + kUp * kShopHeight, size);
    mesh.pen.subMesh = kPaintMesh;
    mesh.pen.color = wall * 0.8f;
    mesh.box(base + kUp * (kShopHeight / 2), withY(size, kShopHeight));
    mesh.pen.color = lerp(wall, kWhite, 0.5f);
    mesh.box(base + kUp * (kShopHeight + size.y + 0.5f), {size.x + 0.8f, 1, size.z + 0.8f});
}

float Bays(Random& random, int least, int most) {
    return kStorey * static_cast<float>(random.integer(least, most));
}

void AddTerrace(MeshBuilder& mesh, MeshBuilder& solid, float from, float to, Random& random) {
    for (float left = from; left < to;) {
        float width = Bays(random, 4, 8);
        // Gives a remainder of less than four bays to this house. With 44 m left and a draw of 32
        // m, the 12 m over would be too narrow, so the house takes all 44 m. This also makes the
        // row end exactly at `to`.
        if (to - left - width < 4 * kStorey) width = to - left;
        const Vec3 base{left + width / 2, 0, kHouseDepth / 2};
        const Vec3 size{width, Bays(random, 2, 8), kHouseDepth};
        AddHouse(mesh, base, size, random.pick(kWalls));
        AddShopFront(mesh, left, left + width, random.pick(kAwnings));
        // One plain box from the street to the top of the roof slab; window panes, awnings and the
        // roof's overhang are not solid.
        solid.box(base + kUp * ((kShopHeight + size.y + 1) / 2), size + kUp * (kShopHeight + 1));
        left += width;
    }
}

void AddTowers(MeshBuilder& mesh, float from, float to, Random& random) {
    // A tower is at most 36 m wide, so steps of at least 42 m keep neighbours apart, and the 20 m
    // margins keep it within the row.
    for (float x = from + 20; x < to - 20; x += random.real(42, 70)) {
        const Vec3 size{Bays(random, 6, 9), Bays(random, 11, 24), Bays(random, 6, 7)};
        // The nearest middle is 42 m back and the greatest half depth is 14 m, so a tower starts
        // at 28 m or more, behind the 24 m deep terrace.
        AddHouse(mesh, {x, 0, kHouseDepth + random.real(18, 26)}, size,
                 lerp(random.pick(kWalls), Color::hex(0xc9dcea), 0.5f));
    }
}

void AddStreetTrees(MeshBuilder& mesh, float length, Random& random) {
    for (float x = 14; x < length - 10; x += 30) {
        const Vec3 foot{x, 0, -4.5f};
        mesh.pen.color = Color::hex(0x7a5638);
        mesh.cone(foot, foot + kUp * 4, 0.3f, 0.2f, 5, MeshBuilder::Ends::Open);
        AddFoliage(mesh, foot + kUp * 5.8f, {2.6f, 2.8f, 2.6f}, kLeafGreen, random);
    }
}

/// The houses of one side of the front line. Where the line turns away from the square, the next side's houses
/// already fill the corner.
void AddSide(GameObject& city, std::size_t index, const std::vector<MaterialPtr>& materials, Random& random) {
    const auto corner = [index](std::size_t step) {
        const Vec2 point = kFrontLine[(index + step) % std::size(kFrontLine)];
        return Vec3{point.x, 0, point.y};
    };
    // The pen's x axis runs backwards along the line, from corner(1) to corner(0), which makes the
    // fronts face the square and the houses extend away from it.
    const Vec3 along = corner(0) - corner(1);
    const float side = length(along);
    // Of the six corners this holds only at (28, 104), for the side that comes down from (28,
    // 220).
    const bool jutsOut = cross(corner(1) - corner(0), corner(2) - corner(1)).y > 0;
    MeshBuilder mesh;
    MeshBuilder solid;
    // At an ordinary corner the row starts 24 m early, to fill the gap outside the corner. At the
    // other kind it starts 24 m late, because the next side's row already stands there.
    AddTerrace(mesh, solid, jutsOut ? kHouseDepth : -kHouseDepth, side, random);
    // The next side's towers reach up to 64 m back, so here the towers wait until 72 m.
    AddTowers(mesh, jutsOut ? 3 * kHouseDepth : 0, side, random);
    AddStreetTrees(mesh, side, random);

    MeshRenderer& houses = AddBackdrop(city, "houses", mesh, materials);
    houses.transform().setPose(corner(1), Quat::euler(0, headingOf(along) - 90, 0));
    houses.object().setTag(kGroundTag);
    houses.object().add<MeshCollider>(solid.finish());
}

}  // namespace

GameObject& AddCity(Scene& scene, const MaterialPtr& paving) {
    GameObject& city = scene.create("city");
    AddSlab(city, 0);
    AddStreets(city, paving);
    const std::vector materials = {MakeBackdropMaterial(0.8f), MakeFacadeMaterial(0.8f)};
    Random random(5);
    for (std::size_t side = 0; side < std::size(kFrontLine); ++side) AddSide(city, side, materials, random);
    return city;
}

}  // namespace velmora
