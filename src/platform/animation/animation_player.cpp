/*
 * Plays clips as a stack of layers, each mixed over those below it by its weight, with the clip
 * started last on top. AnimationClock advances each running player once a frame: weights grow,
 * covered layers go, clip times move and the top clip's events fire. Bones are written separately
 * by pose(), from the renderer's hook or on disabling. Clip times and speeds live in states_, so
 * they outlast the layers that point to them.
 */
#include "platform/animation/animation_player.h"

#include "platform/animation/clip.h"
#include "platform/render/renderer.h"
#include "platform/scene/application.h"

namespace velmora {
namespace {

/// Even a clip that is played at once eases out of the pose before it for this long, so that no cut shows.
constexpr float kCutSeconds = 0.09f;

/// Advances the game's players in the animation phase of a frame.
class AnimationClock : public Service {
public:
    void add(AnimationPlayer& player) { players_.emplace_back(player); }

    void animate() override {
        std::erase_if(players_, [](const Ref<AnimationPlayer>& player) { return !player; });
        // By place, because an event may add players.
        for (std::size_t i = 0, count = players_.size(); i < count; ++i) {
            // The count was taken before the loop, so a player added by an event waits for the
            // next frame. An event may also have destroyed this one, hence the null check.
            AnimationPlayer* player = players_[i].get();
            if (player && player->isRunning()) RunGuarded(*player, [player] { player->advance(app().time().delta); });
        }
    }

private:
    std::vector<Ref<AnimationPlayer>> players_;
};

// Angles take the short way round: from 350 to 10 the gap of -340 counts as 20.
void Mix(std::span<const Channel> channels, std::span<float> values, std::span<const float> over, float weight) {
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const float gap = over[i] - values[i];
        values[i] += (channels[i].isAngle ? signedDegrees(gap) : gap) * weight;
    }
}

}  // namespace

float AnimationState::normalizedTime() const {
    return seconds_ / clip_->length;
}

void AnimationState::setNormalizedTime(float passes) {
    seconds_ = passes * clip_->length;
}

AnimationPlayer::AnimationPlayer(std::shared_ptr<const ClipSet> clips, Poser poser)
    : clips_(std::move(clips)), poser_(std::move(poser)) {}

void AnimationPlayer::awake() {
    app().service<AnimationClock>().add(*this);
    app().service<Renderer>().addPoseHook(this, [this] {
        if (enabled()) pose();
    });
}

void AnimationPlayer::onDisable() {
    // The pose hook does nothing once the player is disabled, so the bones get their last pose
    // here.
    if (!enabled()) pose();
}

AnimationState* AnimationPlayer::state(std::string_view name) {
    const auto found = clips_->clips.find(name);
    if (found == clips_->clips.end()) return nullptr;
    // A std::map does not move its nodes, so the pointers held by layers stay valid as states are
    // added.
    return &states_.try_emplace(&found->second, found->second).first->second;
}

bool AnimationPlayer::isPlaying(std::string_view name) const {
    return std::ranges::any_of(layers_, [name](const Layer& layer) { return layer.state && layer.clip->name == name; });
}

void AnimationPlayer::play(std::string_view name) {
    AnimationState* next = state(name);
    if (!next) return;
    // The old layers stay, frozen at their `shownAt`, to give the new clip something to ease from,
    // even when it is the same clip starting again.
    for (Layer& layer : layers_) stop(layer);
    next->seconds_ = 0;
    addLayer(*next, kCutSeconds);
}

void AnimationPlayer::crossFade(std::string_view name, float seconds) {
    AnimationState* next = state(name);
    if (!next || (!layers_.empty() && layers_.back().state == next)) return;
    // A clip that is fading out comes back on top; what it still shows below stands still meanwhile.
    for (Layer& layer : layers_) {
        // Not done with stop(), which would rewind the clip. Without this, two layers would share
        // the state and advance it twice a frame.
        if (layer.state == next) layer.state = nullptr;
    }
    addLayer(*next, std::max(seconds, kCutSeconds));
}

void AnimationPlayer::addLayer(AnimationState& state, float fadeSeconds) {
    // A clip that had no time to show is not worth fading from.
    if (!layers_.empty() && !layers_.back().state && layers_.back().weight == 0) layers_.pop_back();
    // The weight starts at 0 even for the first clip, which still shows in full because pose()
    // ignores the lowest layer's weight.
    layers_.push_back({state.clip_, &state, state.seconds_, 0, fadeSeconds});
}

void AnimationPlayer::stop(Layer& layer) {
    if (AnimationState* stopped = std::exchange(layer.state, nullptr)) stopped->seconds_ = 0;
}

void AnimationPlayer::advance(float seconds) {
    if (layers_.empty()) return;
    fadeLayers(seconds);
    // The top layer always has a state here: play() and crossFade() clear states only before they
    // add a layer, and fadeLayers() stops only layers below another.
    const AnimationState& current = *layers_.back().state;
    const float from = current.normalizedTime();
    for (Layer& layer : layers_) {
        if (layer.state) layer.shownAt = layer.state->seconds_ += seconds * layer.state->speed;
    }
    // Events come last because a handler may start a clip and so change layers_. `current` lives
    // in states_ and stays valid.
    fireEvents(current, from, current.normalizedTime());
}

// Everything below the topmost layer of full weight is hidden, so it is rewound and dropped.
// Weights of 1, 0.4, 1 and 0.2 leave the last two layers.
void AnimationPlayer::fadeLayers(float seconds) {
    for (Layer& layer : layers_) layer.weight = clamp01(layer.weight + seconds / layer.fadeSeconds);
    const auto opaque = std::find_if(layers_.rbegin(), layers_.rend(), [](const Layer& l) { return l.weight == 1; });
    if (opaque == layers_.rend()) return;
    const auto firstSeen = std::prev(opaque.base());
    std::for_each(layers_.begin(), firstSeen, stop);
    layers_.erase(layers_.begin(), firstSeen);
}

void AnimationPlayer::fireEvents(const AnimationState& state, float from, float to) {
    const AnimationClip& clip = *state.clip_;
    if (!onEvent) return;
    // A step from 1.9 to 2.1 in a looping clip checks passes 1 and 2, so events at 0.95 and 0.05
    // both fire. A clip that does not loop has only pass 0, so its events do not repeat while its
    // time runs on.
    const int firstPass = clip.loops ? static_cast<int>(from) : 0;
    const int lastPass = clip.loops ? static_cast<int>(to) : 0;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : clip.events) {
            const float time = static_cast<float>(pass) + event.time;
            // The end is excluded, so an event exactly at `to` fires on the next step and not
            // twice. The second test drops the remaining events once a handler has started another
            // clip.
            if (from <= time && time < to && layers_.back().state == &state) onEvent(event.name);
        }
    }
}

void AnimationPlayer::pose() {
    if (layers_.empty()) return;
    std::vector<float> values(clips_->channels.size());
    std::vector<float> over(values.size());
    layers_.front().sample(values);
    for (const Layer& layer : std::span(layers_).subspan(1)) {
        layer.sample(over);
        // The weight grows linearly and is eased only here: 0.25 mixes in about 0.16.
        Mix(clips_->channels, values, over, smoothStep(0, 1, layer.weight));
    }
    poser_(values);
}

void AnimationPlayer::Layer::sample(std::span<float> channels) const {
    clip->sample(state ? state->seconds_ : shownAt, channels);
}

}  // namespace velmora
