#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velmora {

class Button;
class Label;
class RectTransform;

/// One advertisement, with the life cycle of a real network's: loaded for a unit, shown, closed. What it shows is a
/// card of the game's own. It outlives scene loads, until its object is destroyed.
class Ad : public Component {
public:
    enum class Format { Interstitial, RewardedVideo, Banner };

    /// Any may be empty.
    struct Events {
        Action loaded;
        Action failedToLoad;
        /// A video has played to its end. It comes before `closed`.
        Action rewarded;
        Action closed;
    };

    static constexpr float kVideoSeconds = 5;

    /// Ends in `loaded` or, for an empty unit or application identifier, `failedToLoad`, a moment later.
    void load(const std::string& unit);
    bool isLoaded() const { return loaded_; }
    /// A banner appears as soon as it is loaded. Any other must be loaded already, and is used up.
    void show();
    void hide();
    bool isOnScreen() const;

    Format format = Format::Interstitial;
    Events events;

    Ref<GameObject> card;
    /// Not on a banner.
    Ref<Button> btnCloseAd;
    // On a video only.
    Ref<RectTransform> progress;
    Ref<Label> txSecondsLeft;
    Ref<GameObject> goRewarded;

private:
    void awake() override;

    Routine answerLoad(bool isFilled);
    Routine play();
    void close();

    bool loaded_ = false;
    bool bannerWanted_ = true;
};

}  // namespace velmora
