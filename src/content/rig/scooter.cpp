/*
 * Models the scooter in code at two levels of detail and attaches it to a rig as a skinned mesh.
 * RegisterScooter ties the resource paths to the mesh builder and the deck painter, and must run
 * before AddScooter loads them. ScooterShape binds deck, bar and wheels to their own bones, so
 * that the steering and the wheels can move, and picks a texture patch before it adds a surface.
 */
#include "content/rig/scooter.h"

#include "content/kit/mesh_builder.h"
#include "content/rig/deck_paint.h"
#include "content/rig/rig.h"
#include "content/rig/skeleton.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/application.h"

namespace velmora {
namespace {

constexpr std::string_view kFullMesh = "Mesh/scooter";
constexpr std::string_view kLowMesh = "Mesh/scooter_low";
constexpr std::string_view kFirstDeck = "Texture/decks/bike_blue";

constexpr float kDeckHalfWidth = 0.075f;
constexpr float kDeckBottom = 0.04f;
constexpr float kDeckFront = 0.2f;
constexpr float kDeckRear = -0.275f;
constexpr float kBarHalfWidth = 0.295f;
constexpr float kGripHalfLength = 0.07f;
constexpr float kTubeRadius = 0.018f;

constexpr auto kOpen = MeshBuilder::Ends::Open;

/// The point of the steering axis at a height.
Vec3 OnStem(float height) {
    // Height is turned into a share of the way from axle to bar, so parts placed by height follow
    // the stem's slant.
    return lerp(kFrontAxle, kBarCentre, inverseLerp(kFrontAxle.y, kBarCentre.y, height));
}

class ScooterShape {
public:
    explicit ScooterShape(ScooterDetail detail) : full_(detail == ScooterDetail::Full), sides_(full_ ? 7 : 4) {}

    // Meant for one call per object, since take() hands over what the builder has gathered.
    std::shared_ptr<Mesh> build() {
        addDeck();
        addBar();
        addWheel(Bone::FrontWheel);
        addWheel(Bone::RearWheel);
        auto mesh = std::make_shared<Mesh>(shape_.take());
        // The vertices are laid out in the rest pose; the bind poses let the renderer carry them
        // along with the moved bones.
        mesh->bindPoses = BindPoses();
        return mesh;
    }

private:
    void use(DeckPatch patch) {
        const DeckPatchArea area = AreaOf(patch);
        shape_.pen.region = MeshBuilder::UvRegion{area.from, area.to};
    }

    void addDeck() {
        shape_.bindTo(BoneIndex(Bone::Deck));
        use(DeckPatch::Paint);
        // Lowered by 0.002, which with the offsets of the two deck faces leaves them 0.003 clear
        // of the box. Surfaces at the same height would flicker.
        shape_.box({0, (kDeckTop + kDeckBottom) / 2 - 0.002f, (kDeckFront + kDeckRear) / 2},
                   {2 * kDeckHalfWidth, kDeckTop - kDeckBottom, kDeckFront - kDeckRear}, full_ ? 0.01f : 0);
        shape_.sweep(RectangleOutline({0.046f, 0.05f}), {{0, 0.062f, kDeckFront - 0.03f}, OnStem(0.215f)}, kOpen);
        addDeckFace(DeckPatch::GripTape, kDeckTop + 0.001f, 1);
        if (!full_) return;
        addDeckFace(DeckPatch::Underside, kDeckBottom - 0.005f, -1);
        use(DeckPatch::Paint);
        shape_.cylinder(OnStem(0.165f), OnStem(0.27f), 0.03f, sides_);
        for (const float side : {-1.0f, 1.0f}) shape_.box({side * 0.04f, 0.064f, -0.315f}, {0.03f, 0.042f, 0.1f});
        use(DeckPatch::Steel);
        shape_.sweep(RectangleOutline({0.042f, 0.007f}),
                     {{0, kDeckTop, -0.235f}, {0, 0.132f, -0.3f}, {0, 0.142f, -0.35f}, {0, 0.125f, -0.39f}}, kOpen);
    }

    // `facing` is 1 for a sheet seen from above and -1 for one seen from below: it swaps left and
    // right, which reverses the winding.
    void addDeckFace(DeckPatch patch, float height, float facing) {
        constexpr float kMargin = 0.012f;
        const float x = (kDeckHalfWidth - kMargin) * facing;
        const float front = kDeckFront - kMargin;
        const float rear = kDeckRear + kMargin;
        use(patch);
        shape_.sheet({{{-x, height, front}, {x, height, front}}, {{-x, height, rear}, {x, height, rear}}});
    }

    void addBar() {
        shape_.bindTo(BoneIndex(Bone::Bar));
        use(DeckPatch::Stem);
        // The full model stops at 0.27, where the deck's head tube ends. The low one has no fork
        // or head tube, so its stem runs on down to 0.1.
        shape_.cylinder(kBarCentre, OnStem(full_ ? 0.27f : 0.1f), kTubeRadius * 1.1f, sides_, kOpen);
        use(full_ ? DeckPatch::Paint : DeckPatch::Rubber);
        // In the full model the painted bar ends where the rubber grips begin. The low model has
        // no separate grips, so one rubber bar spans the whole width.
        const Vec3 halfBar = kRight * (full_ ? kGripOffset - kGripHalfLength : kBarHalfWidth);
        shape_.cylinder(kBarCentre - halfBar, kBarCentre + halfBar, kTubeRadius, sides_, kOpen);
        if (!full_) return;
        use(DeckPatch::Steel);
        shape_.cylinder(OnStem(0.275f), OnStem(0.35f), 0.029f, sides_);
        for (const float side : {-1.0f, 1.0f}) addForkLegAndGrip(kRight * side);
    }

    void addForkLegAndGrip(Vec3 outward) {
        use(DeckPatch::Steel);
        // At the axle the leg's centre is 0.03 out and its radius is 0.012, so its inner side is
        // at 0.018, just clear of the wheel's half width of 0.017.
        shape_.tube({OnStem(0.175f) + outward * 0.01f, OnStem(0.135f) + outward * 0.03f,
                     kFrontAxle + outward * 0.03f + kDown * 0.012f},
                    0.012f, 4, kOpen);
        use(DeckPatch::Rubber);
        shape_.cylinder(kBarCentre + outward * (kGripOffset - kGripHalfLength), kBarCentre + outward * kBarHalfWidth,
                        0.023f, sides_ - 1);
    }

    void addWheel(Bone wheel) {
        constexpr float kHalfWidth = 0.017f;
        constexpr float kShoulder = kWheelRadius - 0.008f;
        // Ends the move and turn below with this call; otherwise the rear wheel would be placed
        // relative to the front one.
        const auto scope = shape_.scope();
        shape_.bindTo(BoneIndex(wheel));
        // The lathe's axis is turned by 90 degrees about z so that it lies across the scooter, as
        // an axle does.
        shape_.translate(RestOf(wheel).position).rotate({0, 0, 90});
        use(full_ ? DeckPatch::Wheel : DeckPatch::Rubber);
        if (full_) {
            shape_.lathe(
                {{0, -0.01f}, {kShoulder, -kHalfWidth}, {kWheelRadius, 0}, {kShoulder, kHalfWidth}, {0, 0.01f}}, 12);
        } else {
            // Two cones, base to base. They are 1.5 times as wide at the hub as the full wheel's
            // shoulders, which keeps some bulk with few faces.
            shape_.lathe({{0, -kHalfWidth * 1.5f}, {kWheelRadius, 0}, {0, kHalfWidth * 1.5f}}, 8);
        }
    }

    bool full_;
    int sides_;
    MeshBuilder shape_;
};

void ProvideMesh(Resources& resources, std::string_view path, ScooterDetail detail) {
    resources.provide<Mesh>(std::string(path), [detail](std::string_view rest) {
        // `rest` is what follows the registered path. The full mesh's path is also the start of
        // the low one's, so "_low" must yield null here and not the full mesh.
        return rest.empty() ? ScooterShape(detail).build() : nullptr;
    });
}

}  // namespace

SkinnedMeshRenderer& AddScooter(GameObject& model, const Rig& rig, ScooterDetail detail) {
    Resources& resources = app().resources();
    // A new material per scooter, so that changing the deck on one leaves the others as they are.
    const auto material = std::make_shared<Material>();
    material->mainTexture = resources.load<Texture>(kFirstDeck);
    material->gloss = 0.25f;
    auto& renderer = model.createChild("bmx").add<SkinnedMeshRenderer>(
        resources.load<Mesh>(detail == ScooterDetail::Full ? kFullMesh : kLowMesh), std::vector{material});
    renderer.rootBone = rig.bones.front();
    // Same order as `Bone`, which the mesh's bone indices and bind poses rely on.
    renderer.bones = rig.bones;
    return renderer;
}

void RegisterScooter(Resources& resources) {
    ProvideMesh(resources, kFullMesh, ScooterDetail::Full);
    ProvideMesh(resources, kLowMesh, ScooterDetail::Low);
    // The colour name is the remainder of the path: "bike_blue" asks DeckTexture for "blue".
    resources.provide<Texture>("Texture/decks/bike_", DeckTexture);
}

}  // namespace velmora
