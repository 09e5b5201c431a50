#pragma once

#include "platform/scene/component.h"

namespace velmora {

class Ad;

/// Keeps one interstitial loaded. The first one made lives on across scene loads; later ones remove themselves.
class AdMobInterstitial : public Component {
public:
    /// Throws `MissingObjectError` when no scene has made one.
    static AdMobInterstitial& instance();

    void RequestInterstitial();
    bool IsLoaded() const;
    void Show();

    /// Game time of the last interstitial.
    float TimeAtShow = 0;

private:
    void awake() override;

    Ref<Ad> interstitial_;
    int cntLoadFailed = 0;
};

}  // namespace velmora
