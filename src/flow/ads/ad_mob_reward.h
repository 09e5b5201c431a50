#pragma once

#include "platform/scene/component.h"

namespace velmora {

/// Keeps the rewarded video loaded and follows it through a showing. The screen hub pays the reward.
class AdMobReward : public Component {
public:
    enum class AdPhase { WAIT, LOADING, LOADED, ONSHOW, ENDSHOW };

    void Init() { RequestRewardBasedVideo(); }
    void RequestRewardBasedVideo();
    /// Stops listening to the video, which outlives this scene.
    static void ResetHandle();
    static bool IsLoaded();
    void Show();
    /// Requests a video unless one is loaded or on its way.
    void ReLoad();

    AdPhase Phase = AdPhase::WAIT;
    /// The video has played to its end, and the reward is not yet paid.
    bool OnReward = false;

private:
    void onLoaded();
    void onFailedToLoad();

    int cntLoadFailed = 0;
};

}  // namespace velmora
