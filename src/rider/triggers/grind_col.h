#pragma once

#include <vector>

#include "rider/skater_grind.h"

namespace velmora {

/// The trigger along a rail or an edge, whose line is its own z axis. A rider that starts a grind is put on that line,
/// so the object's origin belongs on the rail's top, half-way along.
class GrindCol : public Component {
public:
    /// Keeps the designed width on an object that has been enlarged.
    void SetEdgeScale();

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    SkaterGrind::GrindType type = SkaterGrind::GrindType::RAIL;
    bool IsScaleAdjust = false;
    Vec3 OriginalScale = kOne;  ///< The trigger's local scale as designed.

private:
    /// The verdict on one rider inside the trigger. Kept for each rider, since a battle's bots are local riders too and
    /// one rider's verdict would otherwise let the next grind at any angle.
    struct Contact {
        Ref<Skater> rider;
        bool grindable = false;
        float waitJudge = 0;
    };

    Contact* contactWith(const Collider& other);
    void setDir();
    bool tryToStartGrind(Skater& rider);
    Vec3 contactPoint(const Skater& rider) const;

    std::vector<Contact> contacts_;
    Vec3 dir;              ///< The rail's line as Euler angles: the trigger's x axis turned a quarter about y.
    bool isSlope = false;  ///< Tilted about its x axis once, and so a sloped rail for good.
};

}  // namespace velmora
