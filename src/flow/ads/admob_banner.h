#pragma once

#include "platform/scene/component.h"

namespace velmora {

class Ad;

/// The banner at the top left of the riding view. It is requested when it is first wanted, and goes with its scene.
class AdmobBanner : public Component {
public:
    void Show(bool isshow);
    void RequestBanner();

    /// It is meant to be visible, though it may not have loaded.
    bool OnShow = false;

private:
    void onDestroy() override;

    Ref<Ad> banner_;
};

}  // namespace velmora
