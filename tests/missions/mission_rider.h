#pragma once

#include <vector>

#include "support/ride.h"

namespace velmora {

/// One leg of a line through a park, which ends at a place on the map.
struct Leg {
    enum class Move {
        Roll,
        /// Take off at the end of the leg.
        Jump,
        /// One jump after another on the way.
        Hop,
    };

    Move move = Move::Roll;
    float x = 0;
    float z = 0;
    /// Where the trick stick is thrown as the ollie button is let go.
    Vec2 flick{};
};

/// How the rider came down from one jump of a line.
struct Landing {
    /// At the release of the ollie button.
    float speed = 0;
    /// From the release of the ollie button to the touch-down, or to the fall.
    float seconds = 0;
    /// Degrees between the rider's up and the surface under it, at the touch-down.
    float tilt = 0;
    /// Degrees between the board and its travel, forwards or backwards, at the touch-down.
    float skid = 0;
    bool fell = false;
};

/// Rides a timed mission with the push stick, the ollie button and a throw of the trick stick at take-off.
class MissionRider : public Ride {
public:
    /// Counts the earlier missions as cleared, starts the run and waits for the countdown.
    void start(int mission);
    /// Follows the line, then the lap for as long as the run lasts.
    void ride(const std::vector<Leg>& line, const std::vector<Leg>& lap);
    /// Waits for the verdict, and gives the record that was saved.
    int record();

    /// One for each jump leg ridden, in order.
    std::vector<Landing> landings;

private:
    bool isRunOn();
    bool isRolling();
    void follow(const Leg& leg);
    void steer(Vec3 point);
    Landing jump(const std::function<Vec3()>& aim, const std::function<bool()>& release, Vec2 flick = {});

    int mission_ = 0;
    Vec3 legStart_;
};

}  // namespace velmora
