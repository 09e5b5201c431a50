#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "content/kit/mesh_outline.h"
#include "platform/render/mesh.h"

namespace velmora {

/// Builds a mesh shape by shape. Each shape is drawn with the `pen` as it stands at that moment. Solid shapes
/// face outward whichever way their outlines run, also under a mirroring transform.
///
///     MeshBuilder shape;
///     shape.pen.color = kSteel;
///     {
///         const auto scope = shape.scope();
///         shape.translate({0, 1, 0}).rotate({0, 0, 90});
///         shape.cylinder({0, -1, 0}, {0, 1, 0}, 0.05f, 8);
///     }
///     MeshPtr mesh = shape.finish();
class MeshBuilder {
public:
    /// Values for Pen::creaseAngle.
    static constexpr float kFlat = 0;
    static constexpr float kSmooth = 180;

    /// A rectangle of a texture.
    struct UvRegion {
        Vec2 from{0, 0};
        Vec2 to{1, 1};

        Vec2 at(Vec2 share) const { return from + (to - from) * share; }
    };

    struct Pen {
        Mat4 transform{};
        Color color{1, 1, 1, 1};
        int subMesh = 0;
        /// Neighbouring faces of a curved shape that meet at less than this many degrees are shaded as one.
        float creaseAngle = 50;
        /// When set, each shape is spread over this region: u round its rings, v from its first ring to its
        /// last. Otherwise texture coordinates are metres along the surface.
        std::optional<UvRegion> region{};
        /// When set, gives the colour at a point of the finished mesh, in place of `color`.
        std::function<Color(Vec3)> paint{};
        /// When set, gives the bones that move a point of the finished mesh, and makes the mesh a skinned one.
        std::function<BoneWeights(Vec3)> weigh{};
    };

    /// Puts the pen back as it was when it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(Pen& pen) : pen_(&pen), saved_(pen) {}
        ~Scope() { *pen_ = std::move(saved_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        Scope(Scope&&) = delete;
        Scope& operator=(Scope&&) = delete;

    private:
        Pen* pen_;
        Pen saved_;
    };

    enum class Ends { Open, Capped };

    Pen pen;

    Scope scope() { return Scope(pen); }
    /// These move the pen within its own space, as a child is placed within its parent.
    MeshBuilder& translate(Vec3 offset);
    MeshBuilder& rotate(Vec3 eulerDegrees);
    MeshBuilder& scale(Vec3 factors);
    /// What follows moves rigidly with one bone.
    void bindTo(int bone);

    /// One flat face, convex or not, seen from the side that `outward` points to.
    void face(const Path& corners, Vec3 outward);
    /// A surface through rows of equally many points. It faces cross(along a row, toward the next row).
    void sheet(const std::vector<Path>& rows);

    void box(Vec3 centre, Vec3 size, float bevel = 0);
    /// A skin over closed rings of equally many points.
    void loft(std::vector<Path> rings, Ends ends = Ends::Capped);
    /// An outline in x and y, drawn out along z.
    void extrude(const Outline& outline, float fromZ, float toZ, Ends ends = Ends::Capped);
    /// An outline carried along a path without twisting, mitred at the bends. At the start its y points as near
    /// to `up` as it can. `scales` is empty or gives the outline's size at each point.
    void sweep(const Outline& outline, const Path& path, Ends ends = Ends::Capped, const std::vector<Vec2>& scales = {},
               Vec3 up = {0, 1, 0});
    void tube(const Path& path, float radius, int sides, Ends ends = Ends::Capped);
    void cylinder(Vec3 from, Vec3 to, float radius, int sides, Ends ends = Ends::Capped);
    void cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Ends ends = Ends::Capped);
    /// A profile of (radius, height) turned about the y axis. Where it rises it faces away from the axis; end it
    /// at radius 0 to close the shape.
    void lathe(const Outline& profile, int sides);
    /// A ring lying round the y axis.
    void torus(float radius, float thickness, int sides, int tubeSides);
    /// `rings` counts the bands from pole to pole.
    void sphere(Vec3 centre, Vec3 radii, int sides, int rings);
    /// Two half spheres about the given centres and the skin between them.
    void capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides);
    /// Every triangle of another mesh, into the pen's sub-mesh, its colours multiplied by the pen's.
    void append(const Mesh& other);

    /// Hands over what was built, with equal vertices shared, and starts afresh. The caller of a skinned mesh
    /// adds the bind poses.
    Mesh take();
    MeshPtr finish() { return std::make_shared<const Mesh>(take()); }

private:
    /// In the pen's space.
    struct Corner {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Color tint{1, 1, 1, 1};
    };
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Color color;
        BoneWeights bones;
    };

    /// Round shapes are shaded as round however few their sides, unless the pen is flat.
    void shadeRound();
    void surface(const std::vector<Path>& rows, bool closed);
    void triangle(const Corner& a, const Corner& b, const Corner& c);
    Vertex placed(const Corner& corner) const;

    /// For each sub-mesh, three vertices to a triangle.
    std::vector<std::vector<Vertex>> triangles_;
    bool skinned_ = false;
};

}  // namespace velmora
