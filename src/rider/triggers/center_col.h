#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace velmora {

class GameObject;
class ParticleSystem;
class Skater;

/// The trigger round a rider's centre: meets obstacles and other riders. In a battle the better trick wins a bump, or
/// else the better place. Each client judges for the riders that it simulates.
class CenterCol : public Component {
public:
    void onTriggerEnter(Collider& other) override;

    Ref<Skater> skater;
    Ref<ParticleSystem> effImpact;

private:
    void bumpInBattle(Skater& opponent);
    void compareTricks(Skater& opponent);
    void compareRanks(Skater& opponent);
    /// The own rider loses by a gap above 0 and wins by one below.
    void settle(Skater& opponent, int gap);
    void fly(const Skater& opponent, int strength);
    /// Level, from the other rider's object to this trigger.
    Vec3 awayFrom(const GameObject& other) const;
};

}  // namespace velmora
