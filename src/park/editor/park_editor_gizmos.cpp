/*
 * Shows the handles around the selected object and turns a drag on one of them into a new
 * position, rotation or scale. beginDrag notes the object's starting state and lays a long
 * cylinder along the handle's axis; dragTo then measures how far the finger has moved along that
 * cylinder, and applyDrag applies the whole distance to the starting state, not to the last
 * frame's result. endDrag hides the cylinders and labels and hands the result to jibList. Between
 * these calls modeCursor holds the handle in use, and the axis and the kind of change are both
 * read from it.
 */
#include "park/editor/gizmo_rules.h"
#include "park/editor/ui_edit_park.h"
#include "park/park_editor.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "rider/camera/camera_controller.h"

namespace velmora {
namespace {

using ModeCursor = ParkEditor::ModeCursor;

/// The camera distance at which a gizmo has its own size.
constexpr float kGizmoDistance = 20;
constexpr float kCylinderLength = 100;
/// From a cylinder's own long axis to a drag.
constexpr float kDragPerLocalUnit = 200;

// In the order of the ModeCursor values from MOVE_X on, because beginDrag turns a place in this
// list into a mode. A handle that can be dragged must have its name here.
constexpr std::array kHandleNames{"colMoveX", "colMoveY",  "colMoveZ",  "colRotX",  "colRotY",
                                  "colRotZ",  "colScaleX", "colScaleY", "colScaleZ"};
constexpr std::array kAxes{kRight, kUp, kForward};
/// The x cylinder lies along the negative axis.
constexpr std::array kCylinderAxes{-kRight, kUp, kForward};

/// For the mode of a handle: 0, 1 or 2.
std::size_t AxisOf(ModeCursor mode) {
    // Holds for the nine handle modes only, which run in threes. ROT_Y is 4 after MOVE_X, and 4 %
    // 3 gives 1, the y axis.
    return (static_cast<std::size_t>(mode) - static_cast<std::size_t>(ModeCursor::MOVE_X)) % kAxes.size();
}

bool IsMove(ModeCursor mode) {
    return mode >= ModeCursor::MOVE_X && mode <= ModeCursor::MOVE_Z;
}

bool IsRotation(ModeCursor mode) {
    return mode >= ModeCursor::ROT_X && mode <= ModeCursor::ROT_Z;
}

Vec3 Eye() {
    return Camera::main()->transform().position();
}

/// A handle is touched well outside of what is seen of it. This is the point behind the touch that is as far from the
/// camera as the handle's own axis.
Vec3 PointWithin(const Transform& handle, Vec3 touched) {
    // The touch is projected onto the handle's axis, then moved along the line of sight until it
    // is as deep as that projection. It therefore stays at the same place on the screen.
    const Vec3 onAxis = handle.position() + handle.up() * dot(touched - handle.position(), handle.up());
    const Vec3 sight = normalized(touched - Eye());
    return touched + sight * dot(onAxis - touched, sight);
}

}  // namespace

std::array<GameObject*, 5> ParkEditor::gizmos() const {
    return {&*cursorMove, &*cursorRot, &*cursorRotHoriz, &*cursorScale, &*cursorScaleAll};
}

std::array<GameObject*, 3> ParkEditor::cylinders() const {
    return {&*goCyXinc, &*goCyYinc, &*goCyZinc};
}

// Shows one gizmo at most; a mode not named here, such as NONE, hides them all. The choice between
// the full and the restricted gizmo reads SelectIdp, which must be set before. modeCursor is not
// changed here.
void ParkEditor::setCursor(ModeCursor m) {
    cursorMove->setActive(m == ModeCursor::DIRECT || m == ModeCursor::MOVE_X);
    cursorRot->setActive(m == ModeCursor::ROT_X && !isRestrictRotate(SelectIdp));
    cursorRotHoriz->setActive(m == ModeCursor::ROT_X && isRestrictRotate(SelectIdp));
    cursorScale->setActive(m == ModeCursor::SCALE_X && !isRestrictScale(SelectIdp));
    cursorScaleAll->setActive(m == ModeCursor::SCALE_X && isRestrictScale(SelectIdp));
    uiEditPark->showTool(m);
    // Comes after the gizmos are switched on, because the scaling passes over inactive ones.
    if (m != ModeCursor::NONE && SelectTransform) fitGizmosToSelection();
}

void ParkEditor::fitGizmosToSelection() {
    for (GameObject* gizmo : gizmos()) {
        // The move gizmo keeps to the world's axes, as DraggedPosition expects; the others turn
        // with the object.
        gizmo->transform().setPose(SelectTransform->position(),
                                   cursorMove == gizmo ? Quat{} : SelectTransform->rotation());
    }
    CursorScaling(cameraController->GetCamDist(), false);
}

// Each arm's own y axis points along it.
void ParkEditor::offerArrows() {
    // During a drag the arms stay as they were, so that the held one does not vanish under the
    // finger.
    if (isDragging()) return;
    for (GameObject* gizmo : {&*cursorMove, &*cursorScale, &*cursorScaleAll}) {
        for (GameObject* arm : gizmo->children()) {
            if (!arm->hasTag(kCursorTag)) continue;
            arm->setActive(!IsSeenEndOn(Eye(), gizmo->transform().position(), arm->transform().up()));
        }
    }
}

void ParkEditor::CursorScaling(float dis, bool all) {
    for (GameObject* gizmo : gizmos()) {
        // Growing with the distance keeps a gizmo about equally large on the screen: at a camera
        // distance of 40 its scale is 2.
        if (all || gizmo->activeSelf()) gizmo->transform().setLocalScale(kOne * dis / kGizmoDistance);
    }
}

void ParkEditor::cursorScalingCys() {
    const Vec3 pivot = SelectTransform ? SelectTransform->position() : Vec3{};
    // Only the width follows the camera: 40 away, it is 10. The length stays fixed because dragTo
    // measures in the cylinder's local units, which would otherwise change with the distance.
    const float width = distance(Camera::main()->transform().position(), pivot) / 4;
    for (GameObject* cylinder : cylinders()) cylinder->transform().setLocalScale({width, kCylinderLength, width});
}

void ParkEditor::beginDrag(const GameObject& handle, Vec3 point) {
    const auto place = std::ranges::find(kHandleNames, handle.name()) - kHandleNames.begin();
    modeCursor = static_cast<ModeCursor>(static_cast<int>(ModeCursor::MOVE_X) + place);
    // Every step of the drag is worked out from these three, so they must not change until it
    // ends.
    defPos = SelectTransform->position();
    defRot = SelectTransform->eulerAngles();
    defScale = SelectTransform->localScale();

    // Moves run along the world's axes, turns and scalings along the object's own.
    goCys->transform().setPose(PointWithin(handle.transform(), point),
                               IsMove(modeCursor) ? Quat{} : SelectTransform->rotation());
    cursorScalingCys();
    // A cylinder is met on a sheet through its axis. With that sheet turned to the camera, the point under the finger
    // lies as far away as the handle does, and a moved object keeps pace with the finger.
    GameObject& cylinder = *cylinders()[AxisOf(modeCursor)];
    const Vec3 axis = goCys->transform().rotation() * kCylinderAxes[AxisOf(modeCursor)];
    const Vec3 sight = point - Eye();
    // Taking away the part of the sight that runs along the axis leaves the direction square to
    // it, which the sheet is turned to face. The axis is passed as the up direction, so the
    // cylinder's y still runs along it.
    cylinder.transform().setRotation(Quat::lookRotation(sight - axis * dot(sight, axis), axis));
    cylinder.setActive(true);
    // The start is taken from the first hit on the cylinder, not from the touch on the handle. The
    // first drag is thus zero and the object does not jump.
    localStartPoint.reset();
}

Vec3 ParkEditor::dragTo(Vec3 point) {
    const std::size_t axis = AxisOf(modeCursor);
    const Vec3 localHitPoint = cylinders()[axis]->transform().inverseTransformPoint(point);
    if (!localStartPoint) localStartPoint = localHitPoint;
    // Only movement along the cylinder counts. A local change of 0.01 gives a drag of 2; on the x
    // cylinder, which points the other way, that is -2 along x.
    return kCylinderAxes[axis] * ((localHitPoint.y - localStartPoint->y) * kDragPerLocalUnit);
}

// Expects the whole drag since the press. A zero drag, which hold sends when the finger has left
// the cylinder, takes the object back to its starting state, within the limits of height and
// scale.
void ParkEditor::applyDrag(Vec3 drag) {
    const Vec3 axis = kAxes[AxisOf(modeCursor)];
    if (IsMove(modeCursor)) {
        moveSelection(DraggedPosition(defPos, axis, dot(drag, axis), Eye()));
    } else if (IsRotation(modeCursor)) {
        SelectTransform->setEulerAngles(DraggedAngles(defRot, drag));
        const Vec3 angles = SelectTransform->eulerAngles();
        // The angles are reordered to match DraggedAngles: the x handle changes the yaw, so its
        // label shows angles.y.
        showLabel(cursorRotHoriz->activeSelf() ? *txAngleHoriz : *txAngle,
                  AngleLabel(dot({angles.y, angles.z, angles.x}, axis)));
    } else {
        const bool even = cursorScaleAll->activeSelf();
        SelectTransform->setLocalScale(DraggedScale(defScale, drag, even));
        showLabel(even ? *txScaleAll : *txScale, ScaleLabel(dot(SelectTransform->localScale(), axis)));
    }
}

void ParkEditor::moveSelection(Vec3 position) {
    // The height limits and the snap to the ground apply to the y handle alone; a sideways move
    // leaves the height as it is.
    if (modeCursor == ModeCursor::MOVE_Y) position.y = DraggedHeight(position.y, defRot, SelectIdp);
    SelectTransform->setPosition(position);
    fitGizmosToSelection();
    showWarpLine();
}

void ParkEditor::showLabel(TextMesh& label, std::string text) {
    constexpr float kAboveGizmo = 6;
    const Transform& camera = Camera::main()->transform();
    // The label's parent is scaled with the camera distance, so at a scale of 2 the label stands
    // 12 above the object instead of 6.
    const float height = kAboveGizmo * label.transform().parent()->localScale().y;
    label.transform().setPose(SelectTransform->position() + camera.up() * height, camera.rotation());
    label.text = std::move(text);
    label.object().setActive(true);
}

void ParkEditor::endDrag() {
    // abandonPress also calls this for a press that only panned the camera, when there is nothing
    // to finish.
    if (!isDragging()) return;
    modeCursor = ModeCursor::NONE;
    for (GameObject* cylinder : cylinders()) cylinder->setActive(false);
    for (const auto& label : {txAngle, txAngleHoriz, txScale, txScaleAll}) label->object().setActive(false);
    jibList->SetInfo(*SelectTransform);
    // A turn does not refit the gizmos while it lasts, so they take on the object's new rotation
    // here.
    fitGizmosToSelection();
    uiEditPark->showHistoryButtons();
}

}  // namespace velmora
