/*
 * Dresses, poses and photographs one figure that is reused from picture to picture. Dressing or
 * showing a person ends in stand(), which undoes what pose() and showOnly() left behind, so those
 * two come after it. Taking a picture turns the figure and then sets it straight again.
 */
#include "gallery/mannequin.h"

#include "content/figures/look.h"
#include "content/rig/skeleton.h"
#include "gallery/studio.h"
#include "platform/animation/animation_player.h"
#include "platform/render/mesh_renderer.h"
#include "rider/look/skins.h"

namespace velmora {

Mannequin::Mannequin(Studio& studio) : studio_(studio), look_(AddPreviewLook(studio.scene().create("Mannequin"))) {
    look_->SetSkater();
}

void Mannequin::dress(const Outfit& outfit) {
    look_->SetAllTex(outfit);
    stand();
}

void Mannequin::show(int person) {
    if (IsHuman(person))
        look_->SetAllTex({.Persons = person, .TexHeads = person == kMan ? 2 : 4, .TexPants = 2 - person});
    look_->ChangePersons(person, SkaterEdit::kKeep);
    stand();
}

// Enables all meshes, which brings back what showOnly() hid, and stops the player so that it
// cannot overwrite the bones set below. The arms are then lowered from their spread by mirrored
// angles.
void Mannequin::stand() {
    constexpr float kArmsLowered = 24;
    for (MeshRenderer* mesh : look_->object().getAllInChildren<MeshRenderer>()) mesh->setEnabled(true);
    look_->GetComponentByModel<AnimationPlayer>()->setEnabled(false);
    MeshOf(*look_->goPerson, "bmx").object().setActive(false);
    const auto& bones = look_->GetSkins().PersonBody->bones;
    for (int bone = 0; bone < kBoneCount; ++bone) {
        const BoneRest rest = RestOf(static_cast<Bone>(bone));
        bones[bone]->setPose(rest.position, rest.rotation);
    }
    bones[BoneIndex(Bone::UpperArmL)]->setEulerAngles({0, 0, kArmsLowered - kArmSpread});
    bones[BoneIndex(Bone::UpperArmR)]->setEulerAngles({0, 0, kArmSpread - kArmsLowered});
}

// The part's object is made active as well, since an enabled mesh in an inactive object would not
// be drawn.
void Mannequin::showOnly(const SkinnedMeshRenderer& part) {
    for (MeshRenderer* mesh : look_->object().getAllInChildren<MeshRenderer>()) mesh->setEnabled(mesh == &part);
    part.object().setActive(true);
}

void Mannequin::pose(std::string_view clip, float normalizedTime) {
    MeshOf(*look_->goPerson, "bmx").object().setActive(true);
    auto& player = look_->goPerson->require<AnimationPlayer>();
    player.setEnabled(true);
    // The clip has to be playing before its state can be moved to the wanted time.
    player.play(clip);
    player.state(clip)->setNormalizedTime(normalizedTime);
}

// The figure turns and the camera stays, so that the sun lights every side alike.
Image Mannequin::shoot(const FigureView& view, float yaw) const {
    constexpr float kFieldOfView = 22;
    constexpr float kCameraYaw = 20;
    const Quat turn = Quat::euler(0, kCameraYaw - yaw, 0);
    // Turned with the figure, so that a centre off the axis stays on the same spot of the body.
    const Vec3 target = turn * view.centre;
    // The distance at which `span` just fills the picture's height: 1.85 metres need 0.925 / tan
    // 11° = 4.76.
    const float away = view.span / 2 / std::tan(kFieldOfView / 2 * kDegToRad);
    look_->transform().setRotation(turn);
    Image picture = studio_.shoot({.eye = target - Quat::euler(view.pitch, kCameraYaw, 0) * kForward * away,
                                   .target = target,
                                   .width = view.width,
                                   .height = view.height,
                                   .fieldOfView = kFieldOfView,
                                   .background = view.background});
    look_->transform().setRotation({});
    return picture;
}

// Goes by active objects, not enabled meshes: a part hidden by showOnly() still counts, while the
// scooter counts only when it is active, as after pose().
int Mannequin::triangleCount() const {
    int count = 0;
    for (const MeshRenderer* part : look_->object().getAllInChildren<MeshRenderer>()) {
        if (part->object().activeInHierarchy()) count += part->mesh->triangleCount();
    }
    return count;
}

}  // namespace velmora
