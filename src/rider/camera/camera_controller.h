#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/math/quat.h"
#include "platform/scene/component.h"

namespace velmora {

class Camera;
class Renderable;
class ParkEditor;
class Skater;
class Slider;

/// Drives a scene's main camera: the chase while riding, fixed framings in the menus, a free camera in park design.
/// It rests until it is bound to a rider.
class CameraController : public Component {
public:
    enum class ModeCamera { SKATE, TABPARK, TABTRICK, TABTOP, DESIGN, GACHA, BATTLEPAUSE };

    /// Binds the camera to the local rider. Outside the riding mode it frames the menu.
    void Init(Skater& rider);
    void SetMode(ModeCamera next) { mode = next; }
    void SetSkatePosition() { mode = ModeCamera::SKATE; }

    // Framings

    void SetMenuPosition();
    void SetTabTrickPosition();
    void SetTabParkPosition();
    void SetGachaPosition();
    /// The outfit close-ups and the face picture leave the mode as it is.
    void SetWearHeads();
    void SetWearTops();
    void SetWearPants();
    void SetWearDecks();
    void SetCaptureFacePosition(int person);
    /// A short shake.
    void Bump();

    // Park design. The pivot is the selected object, or else the ground straight ahead.

    /// Enters park design, far enough back for a park that reaches `extent` from the origin.
    void SetDesignPosition(float extent);
    void SetCameraDrag();
    void DragCameraUpdate();
    /// How far the pan moved the camera; 0 when none was started.
    float EndCameraDrag();
    /// The distance to the pivot.
    float GetCamDist();
    /// Where a new object goes. With `isNoJib` the camera first steps aside until it looks at no park object.
    Vec3 GetFrontPosition(bool isNoJib);
    /// Raises and tilts a view that is too flat to add an object in.
    void PreparePosAddJib();
    /// Eases the camera to within 20 of that distance from the pivot.
    void SetAutoZoom(float distance);
    void SetSlider(bool isShown);
    void SetGlow(bool isGlowing);
    void sliderHChange(float value);
    void sliderVChange(float value);

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;

    // Set in a scene that has the park editor
    Ref<ParkEditor> parkEditor;
    Ref<Slider> sliderH;  ///< Yaw, -1 to 1.
    Ref<Slider> sliderV;  ///< Pitch, up to 1.

    Ref<Camera> mainCam;
    ModeCamera mode = ModeCamera::SKATE;
    float WaitSkateUpdate = 0;  ///< Seconds for which the chase holds still.
    float OnGachaEnterSec = 0;  ///< Seconds left of the gacha's entry.

private:
    // camera_controller.cpp
    /// Screen pixels to one of a screen 1920 wide.
    static float screenRatio();
    /// Where the first finger is, when it is free to move the view.
    static std::optional<Vec2> freePointer();
    void dragToLook();
    void dragToTurnRider();
    void shake(std::size_t step);

    // camera_chase.cpp
    void chase();
    void aimInAir();
    void aimOnFoot();
    void aimOnGround();
    void riseAtAltitude();
    const Transform* fixedChasePoint();
    void pullTowards(const Transform& point);
    void turnTowardsAim();
    Vec3 pointBehindRider() const;
    Vec3 grindShift();
    void moveTo(Vec3 position);
    bool isOnRailOrEdge() const;

    // camera_clearance.cpp
    struct OpenSide {
        float angle;
        float free;
    };
    Vec3 headPosition() const;
    /// The radius of the sphere that is swept from the head to the camera.
    float sightRadius(Vec3 head) const;
    void takeBackClearance();
    /// Moves a menu's framing in front of whatever solid stands between it and the rider.
    void clearFraming();
    float swingToOpenSide(Vec3 head, float radius);
    OpenSide nearestOpenSide(Vec3 head, float radius, Vec3 sight) const;
    float nearPlaneReach() const;
    float clearance(Vec3 from, float radius, Vec3 direction, float reach) const;
    bool framesRider() const;

    // camera_see_through.cpp
    /// Fades what stands between the camera and the rider, and brings back what no longer does.
    void seeThroughToRider(bool isRiding);
    std::vector<Renderable*> inTheWay() const;

    // camera_framings.cpp
    void closeUp(Vec3 offset);
    void frameGacha();
    void circleGachaEntry();
    void frameBattleEntry();

    // camera_design.cpp
    void bindSliders();
    Vec3 pivot();
    void pinch();
    void zoomFrom(Vec3 start, float spreadPixels);
    void autoZoom();

    Ref<Skater> skater;
    Ref<Transform> locator;
    Ref<Transform> locatorFakie;
    Ref<Transform> menuLocator;
    Ref<Transform> gachaLocator;
    Ref<Transform> gachaNLocator;

    // The chase
    float velocityAngle = 0;
    float addHeight = 1;
    float addRotVertical = 7;
    float addRightOnGrind = 0;
    float timeInertiaLocator = 1;  ///< Below 1 while the camera eases back from a fixed chase point.
    bool onTunnel = false;
    Vec3 ZureFor;  ///< The lift of a steep drop.
    std::optional<Vec2> startPos;
    Vec2 addRotDrag;

    // Clear of walls
    struct Pose {
        Vec3 position;
        Quat rotation;
    };
    Pose clearWanted_;                 ///< Where the mode put the camera.
    std::optional<Pose> clearPlaced_;  ///< Where it was put in front of a wall; empty once a framing moved it.
    float clearReach_ = std::numeric_limits<float>::infinity();  ///< How far from the head it may stand now.
    std::optional<Pose> facePose_;                               ///< Where the face picture's framing put it.
    struct Faded {
        Ref<Renderable> renderable;
        float held;  ///< Seconds for which it stays faded.
    };
    std::vector<Faded> faded_;  ///< What stands, or stood a moment ago, between the camera and the rider.

    // The menu
    Vec3 posMenuLocator;
    Quat rotMenuLocator_;
    float defRotSkaterY = 0;
    std::optional<float> startPosX;

    // Park design
    std::optional<Vec3> defPosCamera;
    Vec2 defPosMouse;
    int bufPinch = 0;  ///< Frames for which a pan is ignored after a pinch.
    float disPinchStart = 0;
    Vec3 posCamPinchStart;
    std::optional<float> disAutoZoom;
};

}  // namespace velmora
