#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/quat.h"

namespace velmora {

class DBTrick;

/// How much one rider's tricks can be worth: the highest level it may hold a trick at, and its highest factor.
struct TrickLimits {
    int highestLevel = 1;
    float highestFactor = 1;

    /// A bot of that class holds its tricks at most at the level that the class draws, and scores them times the
    /// highest factor of the class.
    static TrickLimits OfBot(std::string_view battleClass);
    /// A player scores a trick at most as the best bot does: level 20 at 3.2 times, which is a player's level 83.
    static TrickLimits OfPlayer();
};

/// What a remote copy's battle total may have reached, by what the copy's own relayed motion showed.
///
/// The total may rise only at a landing that the poses showed: the copy was more than a little above what lies
/// under it, and came down. Each landing adds what the rules can score for the jump that it ends:
/// - the richest trick taken off with since the landing before, at most at the points that the owner announced for
///   it and no more than it scores at the rider's highest level, times the rider's highest factor;
/// - the grinds whose clips came since then and one more, which a rider scores by flying through a rail's trigger
///   without a clip: 400 points (the richest grind) at level 1 for the first, a half of it for the second, a third
///   for the third, and so on, times the rider's highest factor;
/// - times a smooth landing's bonus for the flight that the poses showed since the landing before: the turn seen
///   in the air counted as flips, which weigh most; the fastest speed around the jump's first trick; the farthest
///   distance and the height range.
/// A flight counts only as the rules and the physics could have made it. A jump holds one take-off's trick, and
/// one more when it went into a grind, from which a rider takes off again; further take-offs announced count for
/// nothing, and landings count take-offs no more often than a jump from level ground can land, a few at once. A
/// rider flies through a rail's trigger only on a jump or off a rail. A copy that moves faster than a rider's top
/// speed was put where it went, as a rider who fell is put back: a new flight starts there, at rest. A flight that
/// rises faster than a rider leaves the ground, or falls from its top faster than gravity, scores nothing. The turn
/// counts no faster than a rider turns, and the speed no faster than its top speed.
/// A total is shown once the landings cover it, and one that falls is not shown. Poses trail calls, so a total may
/// wait `kPatience` for its landing; one that waits longer was not scored by the rules.
class ScoreBound {
public:
    enum class Verdict { Shown, Waiting, Forged };
    /// Seconds that a total may run ahead of the poses of its landing.
    static constexpr double kPatience = 2;
    /// Above this the copy is in the air, and below the next it is on the ground again.
    static constexpr float kAirborneHeight = 0.2f;
    static constexpr float kGroundedHeight = 0.1f;
    /// The fastest that a rider goes in a battle: off the end of a 12 m boost rail, entered at 15 m/s and gaining
    /// 4 % a step, it leaves at about 45 m/s; a drop beyond adds to that.
    static constexpr float kTopSpeed = 60;
    /// The fastest that a rider leaves the ground upward: its top speed straight up an upright quarter pipe, and a
    /// full jump's push on top.
    static constexpr float kFastestRise = kTopSpeed + 6.6f;

    ScoreBound(const DBTrick& tricks, TrickLimits limits) : tricks_(tricks), limits_(limits) {}

    /// The owner announced a take-off with that trick, worth `points` before any factor.
    void takeOff(double now, int trickId, int points);
    /// A grind's clip began.
    void grind(double now);
    /// A pose of the copy, and how high above what lies under it that is.
    void observe(double now, Vec3 position, Quat rotation, float height);
    /// The race began: from here on the total counts from 0, with what landed just before.
    void startRace(double now);

    /// Judges a total that the owner reported.
    Verdict claim(double now, float total);
    /// Judges again the total that waits, if one does.
    Verdict recheck(double now);

    /// The most that the total may be now.
    float allowance() const { return allowance_; }
    /// The last total that was shown.
    float shown() const { return shown_; }
    /// The last total that the owner reported.
    float claimed() const { return claimed_; }

private:
    struct Sample {
        double time;
        Vec3 position;
        Quat rotation;
        bool airborne;
    };

    void noteFirstTrick(double now);
    bool movedTooFast(double now, Vec3 position) const;
    bool fliesAgainstGravity(double now, Vec3 position) const;
    void putSomewhere(const Sample& pose, float height);
    void endFlight();
    void land(double now, Vec3 position);
    float flightFactor(Vec3 landing) const;
    float spinSeen() const;
    float entrySpeed() const;
    void forgetOldSamples(double now);

    const DBTrick& tricks_;
    TrickLimits limits_;

    bool airborne_ = false;
    /// The poses since the landing before, and a little before it.
    std::deque<Sample> flight_;
    /// When the jump's first trick or grind came: its speed is the jump's entry speed.
    std::optional<double> firstTrickAt_;
    struct Credit {
        double time;
        float points;
    };
    /// The points of the take-offs announced since the landing before, the richest first: the jump in the air,
    /// and the next one, whose call may come before the poses of this landing.
    std::vector<Credit> takeOffs_;
    int grinds_ = 0;
    /// How many jumps' take-offs the landings may still count, as time goes by.
    static constexpr double kJumpsAtOnce = 3;
    double jumpsDue_ = kJumpsAtOnce;
    double lastLanding_ = 0;
    /// Where the copy left the ground and the highest that it flew since then; a flight that broke the rules.
    std::optional<Sample> leftGround_;
    std::optional<Sample> apex_;
    /// The flight began where the copy was put, at rest.
    bool putInTheAir_ = false;
    bool broken_ = false;
    /// The latest poses, whatever became of the flight, to tell how fast the copy moves.
    std::deque<Sample> recentPoses_;

    /// Before the race, the landings of the last moments, which may fall within the owner's race.
    std::vector<Credit> recent_;
    bool racing_ = false;
    float allowance_ = 0;
    float shown_ = 0;
    float claimed_ = 0;
    struct Wait {
        double since;
        float total;
    };
    std::optional<Wait> waiting_;
};

}  // namespace velmora
