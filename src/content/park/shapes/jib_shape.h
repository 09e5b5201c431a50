#pragma once

#include <string>
#include <vector>

#include "content/kit/mesh_builder.h"
#include "park/jib_materials.h"

namespace velmora {

/// What a face of a park object is made of. The first four are the slots that the player can repaint; since only an
/// object's first two materials count as slots, and a rail or container only when nothing else comes with it, an
/// object uses Bank with Edge, Bank with Rail, Rail alone or Container alone.
enum class Finish { Bank, Edge, Rail, Container, Boost, Steel, Paint, Glow, Beam };

/// The top of a rail or an edge, which a rider slides along.
struct GrindLine {
    enum class Type { Edge, Rail, Boost };

    std::string name;
    Type type = Type::Edge;
    Vec3 from{};
    Vec3 to{};
};

constexpr Color kBrightSteel = Color::hex(0xdfe5ea);
constexpr Color kDullSteel = Color::hex(0x9aa4ad);
constexpr Color kDarkSteel = Color::hex(0x3d4650);

/// A kind of park object on the drawing board. Its pivot is the centre of its base; ramps rise and rails run along +z.
struct JibShape {
    /// What is seen. Its sub-meshes are numbered by Finish.
    MeshBuilder look;
    /// What is ridden: plainer than the look, but with finer curves.
    MeshBuilder solid;
    /// The slope that lets a runner climb stairs.
    MeshBuilder runPlate;
    /// What stands higher than the wheels ride and stops the rider's body: posts, bars at chest height, crowns.
    MeshBuilder obstacle;
    /// Lights that keep circling the pivot.
    MeshBuilder circling;
    std::vector<GrindLine> grinds;
    /// The materials that a new object of the kind comes in.
    MaterialIds materials = kDefaultMaterials;

    /// The look, ready to draw in that finish.
    MeshBuilder& in(Finish finish, Color tint = kWhite);
    /// The same, a little darker toward the ground, as walls are.
    MeshBuilder& wallIn(Finish finish);

    /// Adds a line named "col", "col (1)", "col (2)" and so on.
    void addGrind(GrindLine::Type type, Vec3 from, Vec3 to);
    /// Moves the pens of the look, the solid, the run plate and the obstacles.
    void place(Vec3 position, float yaw);
};

/// Colliders have this many pieces of a curve for each one that is drawn: every kink costs the rider speed.
constexpr int kSolidDetail = 3;

}  // namespace velmora
