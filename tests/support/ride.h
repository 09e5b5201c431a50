#pragma once

#include <set>
#include <vector>

#include "park/park_layout.h"
#include "playtest/playtest.h"
#include "rider/skater.h"
#include "rider/skater_state.h"

namespace velmora {

/// A playtest that is ready to ride, with the moves of a player's thumbs and a log of what the rider did.
class Ride : public Playtest {
public:
    using State = SkaterState::State;

    /// What has happened since the rider was last placed.
    struct Log {
        std::set<State> states;
        float highest = 0;
        float fastest = 0;
        /// Degrees turned about the rider's own right and up axes.
        float flipped = 0;
        float spun = 0;
        /// Metres travelled while grinding.
        float ground = 0;

        bool saw(State state) const { return states.contains(state); }
    };

    /// Starts in the seed's starter park, with its bots.
    explicit Ride(std::uint64_t seed = 1);
    /// Starts alone among these objects.
    explicit Ride(std::vector<Jib> objects);

    /// Takes the bots away, and puts these objects in the park's place.
    void build(std::vector<Jib> objects);
    /// Stands the rider there, lets it settle, starts a new log, and sets it rolling.
    void place(Vec3 position, float heading, float speed = 0);

    State riderState() { return rider().skst->state; }
    Vec3 position();
    bool untilState(State state, float seconds = 5);
    /// Until a jump has been scored, or the rider has fallen.
    bool untilDown(float seconds = 6);

    /// Sets the push stick for this frame: pushes when the point lies ahead, and turns towards it when not.
    void steerTowards(Vec3 point);
    /// Steers until the rider is within `reach` of the point on the map, and lets go. False when time ran out.
    bool rideTo(Vec3 point, float reach = 2, float seconds = 30);
    /// Holds the ollie button until `release` holds, but long enough for a full jump, and lets go with that flick.
    void ollie(Vec2 flick = {}, const std::function<bool()>& release = {});

    Log log;

private:
    void record();

    Vec3 lastPosition_;
    Quat lastRotation_;
};

}  // namespace velmora
