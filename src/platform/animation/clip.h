#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

namespace velmora {

/// One number over the length of a clip: a smooth curve through its keys that never overshoots one.
class Curve {
public:
    struct Key {
        float time;  ///< Share of the clip's length.
        float value;
        float slope = 0;
    };

    /// The keys, at least one, are sorted and at different times. A curve that does not loop rests before its first
    /// key and after its last.
    Curve(std::vector<Key> keys, bool loops);

    float valueAt(float time) const;

private:
    std::vector<Key> keys_;
};

struct AnimationEvent {
    float time;  ///< Share of the clip's length.
    std::string name;
};

struct AnimationClip {
    std::string name;
    float length = 1;  ///< Seconds.
    bool loops = false;
    /// One for each channel of the set.
    std::vector<Curve> curves;
    /// In order of time.
    std::vector<AnimationEvent> events;

    /// Past its end a clip starts over or holds its last pose.
    void sample(float seconds, std::span<float> channels) const;
};

/// One number that clips animate. What it moves is up to whoever poses the bones.
struct Channel {
    float rest = 0;
    /// Degrees: a fade between two clips takes the short way round.
    bool isAngle = false;
};

/// Clips that animate the same channels.
struct ClipSet {
    /// Neighbouring channels under one name, such as the x, y and z of a position.
    struct Control {
        int first;
        int count;
    };

    std::vector<Channel> channels;
    std::map<std::string, Control, std::less<>> controls;
    std::map<std::string, AnimationClip, std::less<>> clips;
};

}  // namespace velmora
