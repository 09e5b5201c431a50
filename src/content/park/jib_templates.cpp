/*
 * Turns a template name, the number of a kind, into a builder that furnishes a game object with
 * its renderer, colliders and triggers. `BuildSingle` and `BuildSection` both rely on `AddBody`,
 * the first for the object itself and the second for a child per part. Meshes and materials come
 * from the `JibModels` service, which must therefore be there before a template is built. What
 * serves for picking is kept apart from what riders collide with, by role.
 */
#include "content/park/jib_templates.h"

#include <charconv>

#include "content/park/jib_models.h"
#include "content/park/jib_sections.h"
#include "content/park/park_surfaces.h"
#include "content/park/shapes/props.h"
#include "flow/entry_point.h"
#include "park/jib_kinds.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "rider/triggers/grind_col.h"
#include "rider/triggers/jump_col.h"
#include "rider/triggers/warp_col.h"

namespace velmora {
namespace {

using Role = Collider::Role;
using GrindType = SkaterGrind::GrindType;

/// The width and height of the space in which a rider catches a rail or an edge.
constexpr Vec2 kRailReach{0.9f, 0.5f};
constexpr Vec2 kEdgeReach{0.6f, 0.5f};
/// An object whose collider is narrower than this gets a box of this width to be picked by.
constexpr float kLeastTouchWidth = 1.2f;
constexpr float kBounceDepth = 0.9f;

const JibModel& ModelOf(int kind) {
    return app().service<JibModels>().modelOf(kind);
}

GameObject& AddChild(GameObject& parent, std::string name, std::string tag) {
    GameObject& child = parent.createChild(std::move(name));
    child.setTag(std::move(tag));
    return child;
}

void AddGrindTrigger(GameObject& jib, int kind, const GrindLine& line) {
    const bool edge = line.type == GrindLine::Type::Edge;
    const Vec2 reach = edge ? kEdgeReach : kRailReach;
    const Vec3 scale{reach.x, reach.y, distance(line.from, line.to)};
    GameObject& trigger = AddChild(jib, line.name, kGrindTriggerTag);
    trigger.transform().setLocalPose((line.from + line.to) / 2, Quat::lookRotation(line.to - line.from));
    trigger.transform().setLocalScale(scale);
    trigger.add<BoxCollider>(kOne, Vec3{}, Role::Trigger);

    auto& grind = trigger.add<GrindCol>();
    grind.type = edge ? GrindType::EDGE : line.type == GrindLine::Type::Rail ? GrindType::RAIL : GrindType::BOOST;
    grind.IsScaleAdjust = HasFittedEdges(kind);
    grind.OriginalScale = scale;
}

void AddCirclingLights(GameObject& jib, const MeshPtr& mesh) {
    GameObject& lights = jib.createChild("lights");
    lights.setLayer(Layer::Glow);
    lights.add<MeshRenderer>(mesh, std::vector{app().service<JibModels>().glow()}).castsShadows = false;
    lights.add<EntryPoint>();
}

/// What a kind is, whether it stands alone or in a section.
void AddBody(GameObject& jib, int kind) {
    const JibModel& model = ModelOf(kind);
    jib.setLayer(IsGlowKind(kind) ? Layer::Glow : Layer::Default);
    jib.add<MeshRenderer>(model.look, model.materials);
    // Asks for textures only of materials from the catalogue, compared by pointer. The fixed ones
    // are complete as made: the boost rail brings its own texture and the others have none.
    for (const MaterialPtr& material : model.materials) {
        if (std::ranges::count(app().service<JibModels>().catalogue(), material) > 0) LoadJibTexture(*material);
    }
    if (model.solid) jib.add<MeshCollider>(model.solid);
    for (const GrindLine& line : model.grinds) AddGrindTrigger(jib, kind, line);
    if (model.runPlate) AddChild(jib, kRunPlateName, kRunPlateTag).add<MeshCollider>(model.runPlate);
    if (model.obstacle) jib.createChild(kObstacleName).add<MeshCollider>(model.obstacle, Role::Obstacle);
    if (model.circling) AddCirclingLights(jib, model.circling);
}

// Widens the box evenly about its centre in x and z and leaves the height alone: a rail 0.1 wide
// and 6 long gets a box of 1.2 by 6.
BoxCollider& AddTouchBox(GameObject& object, const Bounds& bounds) {
    return object.add<BoxCollider>(maxEach(bounds.size(), {kLeastTouchWidth, 0, kLeastTouchWidth}), bounds.center(),
                                   Role::QueryOnly);
}

void AddTouchChild(GameObject& jib, int kind) {
    GameObject& touch = AddChild(jib, kTouchColliderName, kJibRailTag);
    // The child starts inactive, so its box does nothing until something switches it on.
    touch.setActive(false);
    AddTouchBox(touch, ModelOf(kind).bounds);
}

// Needs a kind with a solid mesh. `BuildSingle` asks after the warp gate has returned, and the
// trampoline's own test comes first in the condition, so neither gets here.
bool IsHardToTouch(const JibModel& model) {
    const Vec3 size = model.solid->bounds().size();
    return std::min(size.x, size.z) < kLeastTouchWidth;
}

void AddWarpParts(GameObject& gate) {
    // 1.6 times the radius is 80% of the gate's width, so the trigger keeps clear of the sides.
    // Its centre at half height sets it on the ground.
    constexpr Vec3 kOpening{1.6f * kWarpGateRadius, kWarpGateHeight, 1.6f * kWarpGateRadius};
    AddTouchBox(gate, ModelOf(kWarpGateKind).bounds).setEnabled(false);
    GameObject& trigger = gate.createChild("colWarp");
    trigger.add<BoxCollider>(kOpening, kUp * (kWarpGateHeight / 2), Role::Trigger);
    trigger.add<WarpCol>();
}

/// The riders know both parts by their names.
void AddTrampolineParts(GameObject& trampoline) {
    constexpr float kMatWidth = 2 * kTrampolineMatRadius;
    MeshBuilder mat;
    // A profile from the rim to the axis at one height, spun round, makes a flat disc.
    mat.lathe({{kTrampolineMatRadius, kTrampolineMatHeight}, {0, kTrampolineMatHeight}}, kTrampolineSides);
    AddChild(trampoline, kTrampolineMatName, kGroundTag).add<MeshCollider>(mat.finish());

    GameObject& trigger = AddChild(trampoline, kTrampolineTriggerName, kGroundTag);
    // Lifted by half its depth, the trigger rests on the mat and reaches `kBounceDepth` above it.
    trigger.transform().setLocalPosition(kUp * (kTrampolineMatHeight + kBounceDepth / 2));
    trigger.add<BoxCollider>(Vec3{kMatWidth * 0.85f, kBounceDepth, kMatWidth * 0.85f}, Vec3{}, Role::Trigger);
    trigger.add<JumpCol>();
}

// The extras for gate and trampoline are added here and not in `AddBody`, so a part of a section
// never gets them.
void BuildSingle(GameObject& jib, int kind) {
    AddBody(jib, kind);
    if (kind == kWarpGateKind) {
        AddWarpParts(jib);
        return;
    }
    if (kind == kTrampolineKind) AddTrampolineParts(jib);
    if (kind == kTrampolineKind || IsHardToTouch(ModelOf(kind))) AddTouchChild(jib, kind);
}

void BuildSection(GameObject& jib, int kind) {
    Bounds bounds;
    // The loop refers to a member of the returned section, which keeps that temporary alive until
    // the loop ends.
    for (const SectionPart& part : SectionOf(kind).parts) {
        const Quat rotation = Quat::euler(part.pitch, part.yaw, 0);
        GameObject& child = AddChild(jib, JibName(0, part.kind), kJibChildTag);
        child.transform().setLocalPose(part.position, rotation);
        child.transform().setLocalScale(part.scale);
        AddBody(child, part.kind);
        // Uses the same place, turn and scale as the child above, so that the box on the parent
        // encloses the parts as they stand.
        bounds =
            bounds.including(ModelOf(part.kind).bounds.transformed(Mat4::trs(part.position, rotation, part.scale)));
    }
    AddTouchBox(jib, bounds).setEnabled(false);
}

std::shared_ptr<Template> FindTemplate(std::string_view name) {
    int kind = -1;
    const char* end = name.data() + name.size();
    // The whole name must be a number, so "12a" is turned down. An empty name, or a number too
    // large for an int, also stops at `end` but leaves `kind` at -1, and then `IsJibKind` has to
    // reject it.
    if (std::from_chars(name.data(), end, kind).ptr != end || !IsJibKind(kind)) return nullptr;
    // Captures the number and not the name, whose characters may be gone by the time the template
    // is used.
    return std::make_shared<Template>([kind](GameObject& jib) {
        jib.setTag(kJibTag);
        (IsSection(kind) ? BuildSection : BuildSingle)(jib, kind);
    });
}

}  // namespace

void RegisterParkObjects(Resources& resources) {
    resources.provide<Template>(kJibTemplateFolder, FindTemplate);
    RegisterParkSurfaces(resources);
}

}  // namespace velmora
