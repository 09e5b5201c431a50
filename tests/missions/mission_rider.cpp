/*
 * Steers the rider along the legs of a line, frame by frame, with the sticks and the ollie button.
 * start() has to come first, since it opens the run and stores the mission that record() reads.
 * ride() then hands each leg to follow(), which steers, brakes or calls jump() until the leg's end
 * is passed or the run stops.
 */
#include "mission_rider.h"

#include "flow/missions/mission_manager.h"
#include "flow/missions/ui_pop_mission_park.h"
#include "flow/ui_controller.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "state/db.h"

namespace velmora {
namespace {

using Phase = MissionManager::PhaseMission;

constexpr float kCrouchSeconds = 0.22f;
constexpr Vec2 kBrake{0, -1};
constexpr float kSharpTurn = 60;
constexpr float kCorneringSpeed = 11;
constexpr float kLeastLookAhead = 4;
constexpr float kLookAheadSeconds = 0.4f;
constexpr float kHopSeconds = 1.5f;
/// Every jump of a timed run adds speed; beyond this there is no steering round a park.
constexpr float kFastestHop = 28;
constexpr float kSurfaceProbe = 4;

/// Folded into 0..90: a board that rolls backwards along its travel is as straight as one that rolls forwards.
float Folded(float degrees) {
    // For example, 170 degrees becomes 10.
    return degrees > 90 ? 180 - degrees : degrees;
}

}  // namespace

void MissionRider::start(int mission) {
    mission_ = mission;
    DBMission& missions = DB::instance().dbMis;
    for (int earlier = 0; earlier < mission; ++earlier)
        missions.SaveRecord(earlier, missions.GetMissionInfo(earlier)->MissionScore);
    UIController& hub = *rider().uiController;
    tap("BtnMenu");
    hub.OpenMission(true);
    hub.uiPopMisPark->Show(mission);
    wait(0.5f);
    tap(canTap("btnDblMis") ? "btnDblMis" : "btnGoMis");
    until([this] { return canTap("btnOllie") && isRunOn(); }, 5);
}

void MissionRider::ride(const std::vector<Leg>& line, const std::vector<Leg>& lap) {
    legStart_ = horizontal(position());
    for (const Leg& leg : line) follow(leg);
    while (!lap.empty() && isRunOn()) {
        // The rest of a lap needs no check here: follow() returns without steering once the run is
        // over.
        for (const Leg& leg : lap) follow(leg);
    }
    stick(Stick::Push, {});
}

int MissionRider::record() {
    until([this] { return rider().uiController->missionManager->CurrentPhase == Phase::RECORD; }, 110);
    return DB::instance().dbMis.Records[mission_];
}

bool MissionRider::isRunOn() {
    const Phase phase = rider().uiController->missionManager->CurrentPhase;
    return phase == Phase::COUNT || phase == Phase::ONTIME;
}

bool MissionRider::isRolling() {
    return !rider().skst->isIn(State::OLLIE, State::AIR, State::FALLOVER);
}

void MissionRider::follow(const Leg& leg) {
    const Vec3 end{leg.x, 0, leg.z};
    // The exchange stores this end as the next leg's start. Progress is measured along the leg, so
    // a rider who passes its end wide has still finished it.
    const Vec3 along = normalized(end - std::exchange(legStart_, end));
    const auto distanceLeft = [&] { return dot(end - position(), along); };
    // The floor of 1 keeps a standing rider from dividing by zero.
    const auto secondsLeft = [&] { return distanceLeft() / std::max(rider().speed(), 1.0f); };
    const auto isOnCourse = [&] { return angleBetween(horizontal(rider().Rigi->velocity()), along) < 4; };
    const auto aim = [&] {
        // A point on the leg's line, ahead of the rider by the look-ahead, which draws him back to
        // the line. At speed 20 that is 8 m: with 10 m left he aims 2 m before the end, with 3 m
        // left 5 m beyond it.
        return end + along * (std::max(kLeastLookAhead, rider().speed() * kLookAheadSeconds) - distanceLeft());
    };

    while (isRunOn() && distanceLeft() > 0) {
        // At speed 10 the crouch begins about 3.2 m before the end, and the button goes up as the
        // end is passed.
        if (leg.move == Leg::Move::Jump && isRolling() && secondsLeft() < kCrouchSeconds + 0.1f) {
            landings.push_back(jump(aim, [&] { return distanceLeft() <= 0; }, leg.flick));
            return;
        }
        // A hop needs 1.9 s of the leg left, 19 m at speed 10. Its landing is not kept, so
        // landings stays in step with the jump legs.
        if (leg.move == Leg::Move::Hop && isRolling() && isOnCourse() && secondsLeft() > kHopSeconds + 0.4f &&
            rider().speed() > 8) {
            if (rider().speed() > kFastestHop) {
                stick(Stick::Push, kBrake);
                frame();
            } else {
                jump(aim, [] { return true; });
            }
            continue;
        }
        steer(aim());
    }
}

void MissionRider::steer(Vec3 point) {
    const bool isSharpTurn =
        angleBetween(horizontal(rider().Rigi->velocity()), horizontal(point - position())) > kSharpTurn;
    if (!isRolling() || riderState() == State::GRIND) {
        stick(Stick::Push, {});
    } else if (isSharpTurn && rider().speed() > kCorneringSpeed) {
        stick(Stick::Push, kBrake);
    } else {
        steerTowards(point);
    }
    frame();
}

Landing MissionRider::jump(const std::function<Vec3()>& aim, const std::function<bool()>& release, Vec2 flick) {
    const double pressedAt = game().time().now;
    press("btnOllie");
    stick(Stick::Trick, flick);
    while (isRunOn() && (game().time().now - pressedAt < 0.05 || !release())) steer(aim());
    // Qualified because the parameter of the same name hides the member.
    Playtest::release("btnOllie");

    Landing landing;
    Skater& skater = rider();
    landing.speed = skater.speed();
    const double releasedAt = game().time().now;
    bool isDown = false;
    // Captures locals by reference, so it has to be cleared before this method returns. Only the
    // first touch-down counts, and none after a fall.
    skater.ActRanding = [&] {
        if (std::exchange(isDown, true)) return;
        landing.seconds = static_cast<float>(game().time().now - releasedAt);
        landing.skid = Folded(angleBetween(skater.Tra->forward(), horizontal(skater.Rigi->velocity())));
        const auto surface =
            game().service<Physics>().raycast(skater.GetCenterOfBodyPosition(), kDown, kSurfaceProbe, &skater.object());
        if (surface) landing.tilt = angleBetween(skater.Tra->up(), surface->normal);
    };
    stick(Stick::Trick, {});
    stick(Stick::Push, {});
    // Gives the rider time to leave the ground; the wait below would otherwise end at once, while
    // he still counts as rolling.
    wait(0.1f);
    until(
        [&] {
            if (riderState() == State::FALLOVER) {
                landing.fell = true;
                if (!std::exchange(isDown, true)) landing.seconds = static_cast<float>(game().time().now - releasedAt);
            }
            return isRolling() || !isRunOn();
        },
        15);
    skater.ActRanding = {};
    return landing;
}

}  // namespace velmora
