#pragma once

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

    // Design mode

    /// Marks the selection and shows the move gizmo.
    void marking();
    /// Sizes the gizmos that are shown, or all of them, for a camera that far away.
    void CursorScaling(float dis, bool all);

    Ref<JibList> jibList;
    Ref<ParkGenerator> generator;
    Ref<CameraController> cameraController;
    /// Drawn between the gates of a selected warp pair.
    Ref<LineRenderer> warpLine;

    Ref<GameObject> goGround;
    /// The paving that shows the ground's texture beyond the ground itself.
    Ref<GameObject> goGroundBF;
    Ref<GameObject> goCity;
    Ref<GameObject> goSea;
    /// What keeps riders from leaving the ground, sideways or downward.
    Ref<GameObject> goFallguard;
    /// The land round the ground, out to the horizon.
    Ref<GameObject> goFloor;

    /// The mean position of the objects of the last build; spawn points are drawn around it.
    Vec3 TempCenter;
    Ref<Transform> SelectTransform;
    /// The selection's kind.
    int SelectIdp = 0;
    bool OnDesign = false;
    /// The current press began on the screen's UI.
    bool onUiPush = false;

private:
    void initOwnPark();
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

    /// The second gate of the pair last made, until a build gives it its place.
    Ref<Transform> pendingWarp;
    bool runPlatesShown_ = false;
    int groundId_ = kDefaultGround;
};

}  // namespace velmora
