#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "park/jib_kinds.h"
#include "park/jib_list.h"
#include "platform/scene/component.h"

namespace velmora {

class CameraController;
class LineRenderer;
class ParkGenerator;
class TextMesh;
class UIEditPark;

/// A gizmo's handle.
inline constexpr char kCursorTag[] = "Cursor";
/// The axis along which a handle is dragged.
inline constexpr char kCursorCysTag[] = "CursorCys";

/// Builds parks from their layout documents and lets the player change the own one. Its object stands at the origin
/// and is the parent of every park object. Objects that are no longer needed go into a pool and are used again.
class ParkEditor : public Component {
public:
    /// A warp pair may bring it to one more.
    static constexpr int NumJibMax = 200;
    /// How often the ground's texture repeats across it.
    static constexpr float kRidingGroundTiling = 100;
    static constexpr float kDesignGroundTiling = 10;

    // Building (park_editor_build.cpp)

    /// At the start of a scene: builds the battle's park, or the own one, which is generated when there is none. An
    /// own file that cannot be used is set aside first.
    void Init();
    /// Replaces the park by that of `DB::ParkID`, with its scenery. Returns false, leaving the standing park as it is,
    /// when that document does not parse.
    bool ChangePark();
    /// Puts every object into the pool.
    void HidePark();
    /// Builds the park of `DB::ParkID` again after `HidePark`.
    void AppearPark();
    /// Adds the objects of a document to the scene. Returns false, doing nothing, when it does not parse.
    bool deployPark(std::string_view json);
    /// Saves the own park. On failure the old file stays and the result is false.
    bool ReservePark();

    /// Where the warp gates without a fixed partner stand, by deploy id.
    std::vector<Vec3> GetAllWarps() const;
    /// The largest |x| or |z| of any placed object. Also switches their touch colliders on.
    float GetDistancePark();

    // Objects and their pool (park_editor_pool.cpp)

    /// Shows one object of a kind, or a pair of warp gates, and makes it the selection. In the own park it takes one
    /// unit of stock; the caller checks stock and limit. In design mode the object appears in front of the camera.
    void AppearJib(int idp, bool zoom);
    /// Puts an object into the pool, a warp gate with its partner, as one step of the history. Stock is the caller's.
    void removeJib(Transform& t);
    /// Takes one step through the history: moves, shows or pools its objects and keeps the stock. Returns the first of
    /// them, which is inactive when it has been pooled; null at the end of the history.
    GameObject* stepHistory(bool isUndo);
    static std::string getJibName(int idd, int idp) { return JibName(idd, idp); }
    static bool IsGlowPrefab(int idp) { return IsGlowKind(idp); }
    /// Touch colliders make thin and hollow objects easy to pick in design mode.
    static void activateTouchSingle(GameObject& go, bool ist);
    void activateTouch(bool ist);
    /// Shows or hides the slopes that let a runner climb stairs, also on the objects that are placed from now on.
    void ActivateRunPlate(bool isa);
    /// Narrows the edge triggers of the selection, of kind `jaid`, so that scaling it does not widen them.
    void setColScale(int jaid);

    // Materials and ground (park_editor_materials.cpp)

    /// Tab 0 sets the ground; tabs 1 to 4 set one slot of the selection or, without one, of every placed object.
    void ToChangeTex(int tab, int id);
    /// Applies ids to a placed object, part by part for a section.
    void toChangeTexEach(int idp, Transform& tra, const MaterialIds& ids);
    /// Applies ids to the renderer on this very object.
    void setMatToTra(int idp, Transform& tra, const MaterialIds& matIds);
    void changeGround(int id);
    void changeGroundTilling(float s);
    int groundId() const { return groundId_; }

    // Design mode and its selection (editor/park_editor_selection.cpp)

    /// Which handle is being dragged. `DIRECT` stands for an object that has only just been selected.
    enum class ModeCursor { NONE, DIRECT, MOVE_X, MOVE_Y, MOVE_Z, ROT_X, ROT_Y, ROT_Z, SCALE_X, SCALE_Y, SCALE_Z };

    void InitDesign();
    void End();
    /// Marks the selection and shows the move gizmo.
    void marking();
    void SelectEnd();
    /// Puts a copy beside the selection and selects it. For a kind of limited stock it only ends the selection, and
    /// returns false.
    bool Duplicate();
    /// Pools the selection and gives its unit of stock back.
    void ToRemove();
    /// Takes one step through the history and selects its object, if that is still there.
    void ToUnRedo(bool isUndo);

    // Gizmos (editor/park_editor_gizmos.cpp)

    /// Shows the gizmo of `DIRECT`, `MOVE_X`, `ROT_X` or `SCALE_X` that suits the selection; otherwise none.
    void setCursor(ModeCursor m);
    void ToMove() { setCursor(ModeCursor::MOVE_X); }
    void ToRot() { setCursor(ModeCursor::ROT_X); }
    void ToScale() { setCursor(ModeCursor::SCALE_X); }
    /// Sizes the gizmos that are shown, or all of them, for a camera that far away.
    void CursorScaling(float dis, bool all);

    /// In design mode, follows one finger or the mouse (editor/park_editor_touch.cpp).
    void update() override;

    Ref<JibList> jibList;
    Ref<ParkGenerator> generator;
    Ref<CameraController> cameraController;
    /// Drawn between the gates of a selected warp pair.
    Ref<LineRenderer> warpLine;
    Ref<UIEditPark> uiEditPark;

    Ref<GameObject> cursorMove;
    Ref<GameObject> cursorRot;
    Ref<GameObject> cursorRotHoriz;
    Ref<GameObject> cursorScale;
    Ref<GameObject> cursorScaleAll;
    Ref<TextMesh> txAngle;
    Ref<TextMesh> txAngleHoriz;
    Ref<TextMesh> txScale;
    Ref<TextMesh> txScaleAll;
    /// The parent of the three axis cylinders, one of which is shown while a handle is dragged.
    Ref<GameObject> goCys;
    Ref<GameObject> goCyXinc;
    Ref<GameObject> goCyYinc;
    Ref<GameObject> goCyZinc;

    Ref<GameObject> goGround;
    /// The paving that shows the ground's texture beyond the ground itself.
    Ref<GameObject> goGroundBF;
    Ref<GameObject> goCity;
    Ref<GameObject> goSea;
    /// What keeps riders from leaving the ground, sideways or downward.
    Ref<GameObject> goFallguard;
    /// The land round the ground, out to the horizon.
    Ref<GameObject> goFloor;
    /// In a battle, the four walls that keep the riders in its park; the park's own extent places them.
    Ref<GameObject> goParkBounds;

    /// The mean position of the objects of the last build; spawn points are drawn around it.
    Vec3 TempCenter;
    Ref<Transform> SelectTransform;
    /// The selection's kind.
    int SelectIdp = 0;
    bool OnDesign = false;
    ModeCursor modeCursor = ModeCursor::NONE;

private:
    void initOwnPark();
    void fenceIn();
    void build(const JibListForJson& layout);
    bool hasRoomFor(int kind) const;
    bool selectObjectFor(int kind);
    void arrangeSelection(const Jib& entry);
    void setScenery();

    GameObject& showObject(int kind, std::optional<Vec3> position);
    void wake(GameObject& jib);
    void setWarpTwin();
    void presentSelection();
    void pool(Transform& jib);

    void select(GameObject& jib);
    void showWarpLine();

    void press(Vec2 point);
    void hold(Vec2 point);
    void release(Vec2 point);
    bool endsSelection(Vec2 point) const;
    /// Ends a press without a tap. What a handle has changed so far stays, and goes into the history.
    void abandonPress();

    std::array<GameObject*, 5> gizmos() const;
    std::array<GameObject*, 3> cylinders() const;
    void fitGizmosToSelection();
    /// Hides the arrows that point nearly at the camera or away from it, and shows the others again.
    void offerArrows();
    void cursorScalingCys();
    bool isDragging() const { return modeCursor >= ModeCursor::MOVE_X; }
    void beginDrag(const GameObject& handle, Vec3 point);
    /// How far a point of the shown cylinder lies along it from where the finger first met it in this drag.
    Vec3 dragTo(Vec3 point);
    void applyDrag(Vec3 drag);
    void moveSelection(Vec3 position);
    void showLabel(TextMesh& label, std::string text);
    void endDrag();

    /// What the running press began on; empty when there is none, or when it began on the screen's UI.
    Ref<GameObject> startHit;
    Vec3 defPointGround;
    /// Where the finger first met the shown cylinder, in its own space; empty until it has.
    std::optional<Vec3> localStartPoint;
    /// The selection as it was when its handle was pressed.
    Vec3 defPos;
    Vec3 defRot;
    Vec3 defScale;

    /// The second gate of the pair last made, until a build gives it its place.
    Ref<Transform> pendingWarp;
    bool runPlatesShown_ = false;
    int groundId_ = kDefaultGround;
};

}  // namespace velmora
