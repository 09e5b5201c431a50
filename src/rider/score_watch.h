#pragma once

#include "platform/rooms/room_types.h"
#include "platform/scene/component.h"
#include "rider/score_bound.h"

namespace velmora {

class Skater;

/// Sits on a battle copy and holds its total to what its relayed motion showed (`ScoreBound`). A copy that breaks
/// the bound counts for nothing in this battle, with one line in the log.
class ScoreWatch : public Component {
public:
    explicit ScoreWatch(TrickLimits limits);

    /// The owner's take-off, with the points that it announced.
    void takeOff(int trickId, int points);
    /// A clip that the owner played.
    void playClip(std::string_view clip);
    /// The owner's battle total.
    void claim(float total);

    bool isForged() const { return forged_; }
    const ScoreBound& bound() const { return bound_; }

    void awake() override;
    void update() override;

private:
    float heightAt(Vec3 position) const;
    void observe(const RoomPose& pose);
    void judge(ScoreBound::Verdict verdict);

    Ref<Skater> skater_;
    ScoreBound bound_;
    bool racing_ = false;
    bool forged_ = false;
};

}  // namespace velmora
