#pragma once

#include <array>

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace velmora {

class ParticleSystem;
class Skater;
struct TrickInfo;

/// The heading in degrees with which a rider stalled on a rail leaves it: 30 degrees off the rail's angle, on the
/// side of the half turn that follows that angle, with the heading brought into 0..360 first.
float PopOffHeading(float heading, float railAngle);

/// A rider's side of a grind; `GrindCol` is the rail's. Every step ends the grind and the rail's trigger renews it, so
/// it lasts as long as the rider stays on the rail.
class SkaterGrind : public Component {
public:
    enum class GrindType { NONE, EDGE, PIPE, RAIL, BOOST };

    void Init();

    /// Whether the rider's approach allows a grind. `railAngle` is the heading that points across the rail.
    bool IsGrind(float railAngle, GrindType type);
    /// Starts a grind: the trick, the snap onto the rail, the entry speed and the score.
    void SetRailContactPoint(Vec3 point, GrindType type);
    void OnRail(GrindType type);
    void ExitRail(GrindType type);
    /// The rider's physics step while it grinds.
    void OnGrind();
    void StopSparks();

    bool isGrinding() const { return grindType != GrindType::NONE; }

    void update() override;

    GrindType grindType = GrindType::NONE;
    /// How long the rider has stalled on a rail. No grind starts until a stick or button clears it.
    float railSlowTime = 0;
    /// Set on the template: the small sparks, then the large ones.
    std::array<Ref<ParticleSystem>, 2> sparksCenter;

private:
    bool isBarred() const;
    void chooseTrick();
    void giveEntrySpeed(GrindType type);
    void showSparks();
    void popOffWhenStalled();
    void alignWithRail();

    Ref<Skater> skater;
    const TrickInfo* currentTrick = nullptr;
    Vec3 sideDir;  ///< Level, across the rail.
    float railRot = 0;
    float absGap = 0;  ///< 0 when the rider points along the rail, 1 across it.
    float timeNoGrind = 0;
    float timeBufRailExit = 0;
    float timeBufAccelRail = 0;
};

}  // namespace velmora
