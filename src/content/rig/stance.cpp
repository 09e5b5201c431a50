/*
 * Translates the flat list of channel values into a `Stance`. Each control is found by name in the
 * clip set, which gives the place of its first channel; three readers share the same values and
 * differ only in the side they add to a name. The result holds plain numbers and does not refer
 * back to `channels`.
 */
#include "content/rig/stance.h"

#include "platform/animation/clip.h"

namespace velmora {
namespace {

/// Reads controls by name; those of a limb end in the letter of its side.
struct Controls {
    const ClipSet& clips;
    std::span<const float> channels;
    const char* side = "";

    // `name` is a copy, so the side can be appended to it: "grip" for the left arm is looked up as
    // "gripL". The span runs on to the end of all channels, not just to the end of this control.
    std::span<const float> from(std::string name) const {
        return channels.subspan(clips.controls.at(name += side).first);
    }
    float number(const char* name) const { return from(name).front(); }
    // The control must have three channels in a row, for x, y and z.
    Vec3 vector(const char* name) const {
        const std::span<const float> values = from(name);
        return {values[0], values[1], values[2]};
    }
};

// The values are matched to the fields of `Arm` by position, so a reordered struct needs the same
// order here.
Stance::Arm ArmOf(const Controls& c) {
    return {c.number("grip"), c.number("hold"), c.vector("spot"), c.vector("hand"), c.number("elbow")};
}

Stance::Leg LegOf(const Controls& c) {
    return {c.number("stand"), c.vector("step"), c.vector("foot"), c.vector("ankle"), c.number("knee")};
}

}  // namespace

Stance StanceOf(const ClipSet& clips, std::span<const float> channels) {
    const Controls c{clips, channels};
    const Controls left{clips, channels, "L"};
    const Controls right{clips, channels, "R"};
    return {.shift = c.vector("shift"),
            .lean = c.vector("lean"),
            .tumble = c.number("tumble"),
            .bars = c.vector("bars"),
            .tilt = c.vector("tilt"),
            .flip = c.number("flip"),
            .pivot = c.number("pivot"),
            .wheelie = c.number("wheelie"),
            .bar = c.number("bar"),
            .deck = c.number("deck"),
            .orbit = c.number("orbit"),
            .hips = c.vector("hips"),
            .pelvis = c.vector("pelvis"),
            .spine = c.vector("spine"),
            .look = c.vector("look"),
            .arms = {ArmOf(left), ArmOf(right)},
            .legs = {LegOf(left), LegOf(right)}};
}

}  // namespace velmora
