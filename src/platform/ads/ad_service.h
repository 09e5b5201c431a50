#pragma once

#include <string>

#include "platform/ads/ad.h"
#include "platform/scene/application.h"

namespace velmora {

/// The advertising client. It reaches no network and collects nothing: each `Ad` is a template of the game's own.
class AdService : public Service {
public:
    static const char* templatePath(Ad::Format format);

    void initialise(const std::string& applicationId) { initialised_ = !applicationId.empty(); }
    bool isInitialised() const { return initialised_; }

    /// The caller destroys its object.
    static Ad& create(Ad::Format format);
    /// There is only the one.
    Ad& rewardedVideo();
    /// An interstitial or a video is up, and the back key is its own.
    bool coversScreen() const { return fullScreen_ && fullScreen_->isOnScreen(); }

private:
    friend class Ad;

    bool initialised_ = false;
    Ref<Ad> rewardedVideo_;
    Ref<Ad> fullScreen_;
};

}  // namespace velmora
