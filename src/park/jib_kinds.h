#pragma once

#include <string>
#include <string_view>

/// What the rules know about the kinds of park object ("jib"), and how a placed one is recognised in the scene.
namespace velmora {

/// Kinds from here on are sections: several single objects that are placed as one.
inline constexpr int kFirstSectionKind = 500;
inline constexpr int kWarpGateKind = 59;
inline constexpr int kTrampolineKind = 72;

/// The park's ground reaches this far from the origin along x and z.
inline constexpr float kParkReach = 400;

/// A name has three digits for the deploy id.
inline constexpr int kDeployIdCount = 1000;

/// The resource folder of the templates, by kind.
inline constexpr char kJibTemplateFolder[] = "Prefab/jib/";

inline constexpr char kJibTag[] = "Jib";
/// A part of a section.
inline constexpr char kJibChildTag[] = "JibChild";
/// A child that stands for its parent when it is touched.
inline constexpr char kJibRailTag[] = "JibRail";
inline constexpr char kRunPlateTag[] = "RunPlate";
inline constexpr char kGroundTag[] = "Ground";
inline constexpr char kGrindTriggerTag[] = "GrindCollider";

/// The unseen walls round the park.
inline constexpr char kWallGuardName[] = "wallguard";
inline constexpr char kTrampolineMatName[] = "072trampoline";
inline constexpr char kTrampolineTriggerName[] = "colJump";
inline constexpr char kTouchColliderName[] = "touchCol";
inline constexpr char kRunPlateName[] = "runPlate";
/// What a rider's body runs into above the wheels.
inline constexpr char kObstacleName[] = "obstacle";

constexpr bool IsJibKind(int kind) {
    return (kind >= 0 && kind <= 44) || kind == 56 || kind == 57 || (kind >= 59 && kind <= 99) ||
           (kind >= kFirstSectionKind && kind <= 549);
}

constexpr bool IsSection(int kind) {
    return kind >= kFirstSectionKind;
}

/// Warp gates and boost rails.
constexpr bool IsGlowKind(int kind) {
    return kind >= kWarpGateKind && kind <= 62;
}

constexpr bool IsRepaintable(int kind) {
    return !(kind >= kWarpGateKind && kind <= 64) && !(kind >= 67 && kind <= 69);
}

/// The boxes and furniture whose edge triggers keep their width when the object is built larger.
constexpr bool HasFittedEdges(int kind) {
    return kind == 3 || kind == 4 || (kind >= 41 && kind <= 44) || kind == 70;
}

/// The scene name of a placed object: "007_059" for deploy id 7 of kind 59.
std::string JibName(int deployId, int kind);
/// These give -1 for a name of another form.
int DeployIdOf(std::string_view name);
int KindOf(std::string_view name);

}  // namespace velmora
