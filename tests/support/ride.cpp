/*
 * Drives a playtest's rider for tests and logs what happens. Once the rider is ready, record()
 * runs after every frame and adds to the log, whatever move is under way. The moves set the sticks
 * and buttons and let frames pass until a condition holds or time runs out; place() starts a fresh
 * log.
 */
#include "support/ride.h"

#include "flow/ui_controller.h"
#include "park/park_editor.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr float kFullHoldSeconds = 0.25f;

PlaytestOptions Seeded(std::uint64_t seed) {
    PlaytestOptions options;
    options.seed = seed;
    return options;
}

}  // namespace

Ride::Ride(std::uint64_t seed) : Playtest(Seeded(seed)) {
    waitForRiding();
    afterFrame = [this] { record(); };
}

Ride::Ride(std::vector<Jib> objects) : Ride() {
    build(std::move(objects));
}

void Ride::build(std::vector<Jib> objects) {
    ParkEditor& park = *rider().uiController->parkEditor;
    DB::instance().RemoveBots();
    park.HidePark();
    int deployId = 0;
    for (Jib& object : objects) object.idDeploy = ++deployId;
    // The own park takes only what the player has in stock.
    const DB::GameMode mode = std::exchange(DB::instance().gameMode, DB::GameMode::OTHERPARK);
    // The mode is changed only for this call and put back right after it.
    park.deployPark(WriteLayout({.parkInfo = std::move(objects)}));
    DB::instance().gameMode = mode;
}

void Ride::place(Vec3 position, float heading, float speed) {
    stick(Stick::Push, {});
    Skater& skater = rider();
    // Pins the rider again at each check, so nothing drifts while the state changes to IDLE.
    const auto standsStill = [&] {
        skater.yy = heading;
        skater.Tra->setPose(position, Quat::euler(0, heading, 0));
        skater.halt();
        skater.IsFakie = false;
        if (riderState() == State::FAKIE) skater.skst->ToState(State::IDLE);
        return riderState() == State::IDLE;
    };
    until(standsStill, 5);
    wait(0.5f);
    // The rider may have moved during the free half second, so it is pinned once more.
    until(standsStill, 5);
    skater.Rigi->setVelocity(skater.Tra->forward() * speed);
    // Takes the new pose as the last one before the log is cleared. Otherwise the first frame
    // would count the move here as a turn.
    record();
    log = {};
}

Vec3 Ride::position() {
    return rider().Tra->position();
}

bool Ride::untilState(State state, float seconds) {
    return until([&] { return riderState() == state; }, seconds);
}

bool Ride::untilDown(float seconds) {
    return until([this] { return rider().skst->isIn(State::RANDING, State::FALLOVER); }, seconds);
}

void Ride::steerTowards(Vec3 point) {
    const float off = signedAngle(horizontal(rider().Tra->forward()), horizontal(point - position()));
    // A point 5 degrees off gives 40, mostly forward. Beyond 11.25 degrees the angle passes 90 and
    // the stick points backward, which turns without pushing.
    const float angle = std::clamp(off * 8, -140.0f, 140.0f);
    stick(Stick::Push, {sinDeg(angle), cosDeg(angle)});
}

bool Ride::rideTo(Vec3 point, float reach, float seconds) {
    const double deadline = game().time().now + seconds;
    const auto hasArrived = [&] { return length(horizontal(point - position())) <= reach; };
    while (!hasArrived() && game().time().now < deadline) {
        steerTowards(point);
        frame();
    }
    // Checked again, since the last frame may have arrived just as time ran out.
    const bool arrived = hasArrived();
    stick(Stick::Push, {});
    return arrived;
}

void Ride::ollie(Vec2 flick, const std::function<bool()>& release) {
    press("btnOllie");
    stick(Stick::Trick, flick);
    wait(kFullHoldSeconds);
    if (release) until(release, 10);
    // The parameter hides the method of the same name, hence the qualifier. The flick is still
    // held when the button comes up.
    Playtest::release("btnOllie");
    stick(Stick::Trick, {});
}

void Ride::record() {
    const Skater* skater = findRider();
    if (!skater) return;
    const Vec3 place = skater->Tra->position();
    const Quat rotation = skater->Tra->rotation();
    log.states.insert(skater->skst->state);
    log.highest = std::max(log.highest, place.y);
    log.fastest = std::max(log.fastest, skater->speed());
    if (skater->skst->state == State::GRIND) log.ground += distance(place, lastPosition_);

    // For a turn this small, twice the quaternion's vector part is the angle about each axis.
    const Quat turn = inverse(lastRotation_) * rotation;
    // A quaternion and its negative are the same rotation, so the sign of w decides the direction.
    // A turn of 6 degrees has a part of 0.0523, which doubled is 0.1047 radians.
    log.flipped += std::copysign(2.0f, turn.w) * turn.x * kRadToDeg;
    log.spun += std::copysign(2.0f, turn.w) * turn.y * kRadToDeg;
    lastPosition_ = place;
    lastRotation_ = rotation;
}

}  // namespace velmora
