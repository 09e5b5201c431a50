#include "content/editor/gizmos.h"

#include "content/kit/mesh_builder.h"
#include "park/park_editor.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/scene.h"
#include "rider/blink_cursor.h"

namespace velmora {
namespace {

constexpr Color kXColor = Color::hex(0xff3b47);
constexpr Color kYColor = Color::hex(0x35d94b);
constexpr Color kZColor = Color::hex(0x2f86ff);
constexpr Color kEvenColor = Color::hex(0xffd21f);
constexpr Color kWarpColor = Color::hex(0x3fe6ff);

// One unit of a gizmo is about a twenty-third of the screen's height, so a grip is as wide as a thumb.
constexpr float kArm = 4.2f;
constexpr float kStem = 0.12f;
constexpr float kGripRadius = 1.35f;
constexpr int kSides = 14;

/// At this scale, a drag along a cylinder comes out in metres.
constexpr float kCylindersScale = 2;

GameObject& Hidden(GameObject& parent, const char* name) {
    GameObject& object = parent.createChild(name);
    object.setActive(false);
    return object;
}

void Show(GameObject& object, MeshBuilder& shape, Color color) {
    const auto paint =
        std::make_shared<Material>(Material{.color = color * 0.65f, .emission = color * 0.42f, .onTop = true});
    object.add<MeshRenderer>(shape.finish(), std::vector{paint}).castsShadows = false;
}

/// A handle whose own y axis points along `outward`, and its z along `across`.
GameObject& AddHandle(GameObject& gizmo, const char* name, Vec3 outward, Vec3 across) {
    GameObject& handle = gizmo.createChild(name);
    handle.setTag(kCursorTag);
    handle.transform().setLocalRotation(Quat::lookRotation(across, outward));
    handle.add<SphereCollider>(kGripRadius, kUp * kArm, Collider::Role::QueryOnly);
    return handle;
}

/// A handle that can be held by its stem too.
GameObject& AddArm(GameObject& gizmo, const char* name, Vec3 outward, MeshBuilder& shape) {
    GameObject& handle = AddHandle(gizmo, name, outward, outward.z == 0 ? kForward : kUp);
    handle.add<CapsuleCollider>(0.6f, kArm - 1, CapsuleCollider::Axis::Y, kUp * (kArm + 1) / 2,
                                Collider::Role::QueryOnly);
    shape.cylinder({}, kUp * kArm, kStem, kSides);
    return handle;
}

void AddArrow(GameObject& gizmo, const char* name, Vec3 outward, Color color) {
    MeshBuilder shape;
    shape.cone(kUp * (kArm - 0.7f), kUp * (kArm + 0.9f), 0.6f, 0.01f, kSides);
    Show(AddArm(gizmo, name, outward, shape), shape, color);
}

void AddScaleArm(GameObject& gizmo, const char* name, Vec3 outward, Color color) {
    MeshBuilder shape;
    shape.box(kUp * kArm, kOne * 1.05f, 0.1f);
    Show(AddArm(gizmo, name, outward, shape), shape, color);
}

/// A ring with a knob at `outward`, whose two arrowheads show that it is dragged along `drag`.
void AddRing(GameObject& gizmo, const char* name, Vec3 outward, Vec3 drag, Color color) {
    MeshBuilder shape;
    const Vec3 knob = kUp * kArm;
    shape.sphere(knob, kOne * 0.58f, kSides, 8);
    for (const Vec3 side : {kForward, -kForward})
        shape.cone(knob + side * 0.7f, knob + side * 1.55f, 0.45f, 0.01f, kSides);
    shape.rotate({0, 0, 90}).torus(kArm, kStem, 48, 6);
    Show(AddHandle(gizmo, name, outward, drag), shape, color);
}

GameObject& AddGizmo(GameObject& root, const char* name) {
    GameObject& gizmo = Hidden(root, name);
    MeshBuilder hub;
    hub.sphere({}, kOne * 0.45f, kSides, 8);
    const auto pulse =
        std::make_shared<Material>(Material{.unlit = true, .blend = Material::Blend::Transparent, .onTop = true});
    gizmo.add<MeshRenderer>(hub.finish(), std::vector{pulse});
    gizmo.add<BlinkCursor>(pulse);
    return gizmo;
}

TextMesh& AddLabel(GameObject& gizmo) {
    TextMesh& label = Hidden(gizmo, "label").add<TextMesh>();
    label.style.size = 1.7f;
    label.style.outlineWidth = 0.16f;
    label.onTop = true;
    return label;
}

/// Seen as a thin line; met by the finger on a wide sheet that faces -z.
GameObject& AddCylinder(GameObject& parent, const char* name) {
    GameObject& cylinder = Hidden(parent, name);
    cylinder.setTag(kCursorCysTag);
    MeshBuilder shape;
    // One triangle, since a ray can slip between two.
    shape.face({{-8, -1, 0}, {0, 3, 0}, {8, -1, 0}}, -kForward);
    cylinder.add<MeshCollider>(shape.finish(), Collider::Role::QueryOnly);
    shape.cylinder(kDown, kUp, 0.003f, 6);
    Show(cylinder, shape, kWhite);
    return cylinder;
}

void BuildMoveGizmo(ParkEditor& editor, GameObject& root) {
    editor.cursorMove = AddGizmo(root, "cursorMove");
    AddArrow(*editor.cursorMove, "colMoveX", kRight, kXColor);
    AddArrow(*editor.cursorMove, "colMoveY", kUp, kYColor);
    AddArrow(*editor.cursorMove, "colMoveZ", kForward, kZColor);
}

// A ring is named after the axis of its drag, and coloured after the axis that it turns about.
void BuildRotateGizmos(ParkEditor& editor, GameObject& root) {
    editor.cursorRot = AddGizmo(root, "cursorRot");
    AddRing(*editor.cursorRot, "colRotX", kForward, kRight, kYColor);
    AddRing(*editor.cursorRot, "colRotY", kRight, kUp, kZColor);
    AddRing(*editor.cursorRot, "colRotZ", kUp, kForward, kXColor);
    editor.txAngle = AddLabel(*editor.cursorRot);

    editor.cursorRotHoriz = AddGizmo(root, "cursorRotHoriz");
    AddRing(*editor.cursorRotHoriz, "colRotX", kForward, kRight, kYColor);
    editor.txAngleHoriz = AddLabel(*editor.cursorRotHoriz);
}

void BuildScaleGizmos(ParkEditor& editor, GameObject& root) {
    editor.cursorScale = AddGizmo(root, "cursorScale");
    AddScaleArm(*editor.cursorScale, "colScaleX", kRight, kXColor);
    AddScaleArm(*editor.cursorScale, "colScaleY", kUp, kYColor);
    AddScaleArm(*editor.cursorScale, "colScaleZ", -kForward, kZColor);
    editor.txScale = AddLabel(*editor.cursorScale);

    editor.cursorScaleAll = AddGizmo(root, "cursorScaleAll");
    AddScaleArm(*editor.cursorScaleAll, "colScaleX", kRight, kEvenColor);
    editor.txScaleAll = AddLabel(*editor.cursorScaleAll);
}

void BuildCylinders(ParkEditor& editor, GameObject& root) {
    editor.goCys = root.createChild("goCys");
    editor.goCys->transform().setLocalScale(kOne * kCylindersScale);
    editor.goCyXinc = AddCylinder(*editor.goCys, "goCyXinc");
    editor.goCyYinc = AddCylinder(*editor.goCys, "goCyYinc");
    editor.goCyZinc = AddCylinder(*editor.goCys, "goCyZinc");
}

}  // namespace

void BuildGizmos(ParkEditor& editor) {
    GameObject& root = editor.object().scene().create("Gizmos");
    BuildMoveGizmo(editor, root);
    BuildRotateGizmos(editor, root);
    BuildScaleGizmos(editor, root);
    BuildCylinders(editor, root);

    editor.warpLine = Hidden(root, "warpLine").add<LineRenderer>();
    editor.warpLine->width = 0.35f;
    editor.warpLine->material = std::make_shared<Material>(Material{.color = kWarpColor, .unlit = true, .onTop = true});
}

}  // namespace velmora
