#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace velmora {

class Button;
class UIController;

/// The list of the fifteen missions, which marks the next one to clear.
class UIMissionPark : public Component {
public:
    void ShowMissionParks(bool isshow);
    bool IsActive() const;

    Ref<UIController> uiController;
    Ref<GameObject> goMission;
    /// By mission id, as are the marks on them.
    std::vector<Ref<Button>> btns;
    std::vector<Ref<GameObject>> crowns, locks;
    /// Fills the button that it is put on.
    Ref<GameObject> rectRedMarker;

private:
    void start() override;
};

/// Whether the best record reaches the target.
bool IsMissionCleared(int id);
/// Missions open in order.
bool IsMissionOpen(int id);

}  // namespace velmora
