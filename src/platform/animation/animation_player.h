#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace velmora {

struct AnimationClip;
struct ClipSet;

/// How far one clip has run on one player, and how fast it runs there.
class AnimationState {
public:
    explicit AnimationState(const AnimationClip& clip) : clip_(&clip) {}

    /// Kept while the clip is stopped; 0 freezes it.
    float speed = 1;

    /// Passes through the clip so far. It keeps growing after the end, while the clip loops or holds its last pose.
    float normalizedTime() const;
    void setNormalizedTime(float passes);

private:
    friend class AnimationPlayer;

    const AnimationClip* clip_;
    float seconds_ = 0;
};

/// Plays named clips on a model. Time and events advance every frame, but the bones are posed only when the scene is
/// drawn, on `pose`, and at the moment the player is disabled, after which it leaves them alone.
class AnimationPlayer : public Component {
public:
    /// Sets the bones from one value for each channel of the clips.
    using Poser = std::function<void(std::span<const float> channels)>;

    AnimationPlayer(std::shared_ptr<const ClipSet> clips, Poser poser);

    /// Hears the events of the clip started last, each once a pass. It may start another clip.
    std::function<void(std::string_view event)> onEvent;

    /// Plays the clip alone, from its beginning. An unknown name changes nothing.
    void play(std::string_view name);
    /// Fades the clip in and stops all others when it is in. A stopped clip starts from its beginning, and one that
    /// still plays goes on. An unknown name changes nothing.
    void crossFade(std::string_view name, float seconds);
    /// Also while the clip fades out or holds its last pose.
    bool isPlaying(std::string_view name) const;
    /// Null for an unknown name.
    AnimationState* state(std::string_view name);

    /// Puts the bones where the clips have them now.
    void pose();
    /// Called once a frame by the engine.
    void advance(float seconds);

    void awake() override;
    void onDisable() override;

private:
    /// A clip that is laid over the ones before it.
    struct Layer {
        const AnimationClip* clip;
        /// Null once the clip has been stopped; the layer stays at the second `shownAt`.
        AnimationState* state;
        float shownAt = 0;
        float weight = 0;
        float fadeSeconds = 0;

        void sample(std::span<float> channels) const;
    };

    void addLayer(AnimationState& state, float fadeSeconds);
    void fadeLayers(float seconds);
    static void stop(Layer& layer);
    void fireEvents(const AnimationState& state, float from, float to);

    std::shared_ptr<const ClipSet> clips_;
    Poser poser_;
    std::map<const AnimationClip*, AnimationState> states_;
    std::vector<Layer> layers_;
};

}  // namespace velmora
