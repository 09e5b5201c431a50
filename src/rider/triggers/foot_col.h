#pragma once

#include <bitset>

#include "platform/scene/component.h"

namespace velmora {

enum class FootArea : std::size_t { CENTER, FRONTRIGHT, FRONTLEFT, BACKRIGHT, BACKLEFT };

/// Which areas under a rider's deck touch something. All do at first.
class SkaterFootColliders : public Component {
public:
    void SetTriggerEnter(FootArea area) { areas.set(static_cast<std::size_t>(area)); }
    void SetTriggerExit(FootArea area) { areas.reset(static_cast<std::size_t>(area)); }
    int GetFootNum() const { return static_cast<int>(areas.count()); }
    bool IsFoot(FootArea area) const { return areas.test(static_cast<std::size_t>(area)); }

private:
    std::bitset<5> areas{0b11111};
};

/// The trigger of one area under the deck.
class FootCol : public Component {
public:
    FootCol(SkaterFootColliders& collector, FootArea area) : sfc(collector), footArea(area) {}

    void onTriggerEnter(Collider& /*other*/) override { sfc->SetTriggerEnter(footArea); }
    void onTriggerExit(Collider& /*other*/) override { sfc->SetTriggerExit(footArea); }

private:
    Ref<SkaterFootColliders> sfc;
    FootArea footArea;
};

}  // namespace velmora
