#pragma once

#include <functional>
#include <vector>

#include "content/rig/skeleton.h"
#include "platform/render/mesh.h"

namespace velmora {

/// A rectangle of a texture.
struct Patch {
    Vec2 from{0, 0};
    Vec2 to{1, 1};

    constexpr Vec2 at(Vec2 share) const { return from + (to - from) * share; }
    /// Only its middle: a flat colour.
    constexpr Patch spot() const { return {at({0.5f, 0.5f}), at({0.5f, 0.5f})}; }
};

/// A level slice through a rounded form. Angles round it are 0 at the front and grow toward the figure's left, which
/// is the way that a texture reads from outside.
struct Ring {
    float y = 0;
    // From the centre.
    float width = 0;
    float front = width;
    float back = front;
    float x = 0;
    float z = 0;
    /// Darkens folds and openings.
    float shade = 1;

    /// A `squareness` of 0 is an ellipse, and toward 1 it becomes a rectangle.
    Vec3 point(float degrees, float squareness = 0) const;
    Ring grown(float margin) const;
    Ring shaded(float brightness) const;
    Ring at(float height) const;
};

/// From the top down.
using Profile = std::vector<Ring>;

/// The slice at any height; beyond an end, that end's slice.
Ring SliceOf(const Profile& profile, float y);
/// The part between two heights.
Profile CutOf(const Profile& profile, float top, float bottom);

/// A vertex in the making.
struct Stitch {
    Vec3 position;
    Vec2 uv;
    float shade = 1;
};
using StitchRow = std::vector<Stitch>;

/// A point on the middle line of a strand.
struct Knot {
    Vec3 position;
    float radius = 0;
};

/// The bones that move a point of a figure at rest.
using Weigher = std::function<BoneWeights(Vec3)>;
Weigher Rigid(Bone bone);

/// Models the soft, skinned forms of figures. Unlike the shape kit, it leaves every vertex's texture coordinate and
/// shade to the caller, mirrors bones along with shapes, and can thin the same model out for low detail.
class Sculptor {
public:
    enum class Detail { Full, Low };

    struct Loft {
        int sides = 8;
        /// The front lies in the middle of the patch, and the rings are spread evenly down it.
        Patch patch{};
        float squareness = 0;
        /// May move each vertex or place it in the texture.
        std::function<void(Stitch&, float degrees)> tailor{};
    };

    struct Strand {
        int sides = 4;
        Patch patch{};
        /// The strand is `flatness` times as thick along `face` as across it.
        float flatness = 1;
        Vec3 face = kForward;
    };

    explicit Sculptor(Detail detail = Detail::Full) : detail_(detail) {}

    // What follows is made with these.
    int material = 0;
    Weigher weigh = Rigid(Bone::Head);
    /// From the shapes' space into the figure's.
    Mat4 place;

    bool isDetailed() const { return detail_ == Detail::Full; }
    /// How many of `sides` the level of detail keeps.
    int kept(int sides) const;

    /// A smooth surface. Seen from its front, the rows run from left to right and follow each other downward.
    void sheet(const std::vector<StitchRow>& rows);
    void loft(const Profile& profile, const Loft& style);
    /// `squareness` also flattens the top and the bottom, so that it gives a rounded box.
    void ball(Vec3 centre, Vec3 radii, int bands, const Loft& style);
    void strand(const std::vector<Knot>& knots, const Strand& style);
    /// Adds what `rightSide` makes, and its mirror image on the bones of the left side.
    void pair(const std::function<void()>& rightSide);

    std::shared_ptr<Mesh> finish();

private:
    void addVertex(const Stitch& stitch);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void smoothNormalsFrom(std::size_t first);

    Detail detail_;
    Mesh mesh_;
};

}  // namespace velmora
