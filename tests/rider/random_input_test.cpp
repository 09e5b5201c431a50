/*
 * Sends random stick and button input through one ride for 600 simulated seconds and checks after
 * each move that the listed riders still have finite poses within fixed bounds. After sixty moves
 * the input is let go and the rider has 20 seconds to roll again, forward or backward. The test
 * parameter goes to the ride, to the input and, by its parity, to the automatic manual switch.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "state/db.h"
#include "support/ride.h"

namespace velmora {
namespace {

using enum SkaterState::State;

/// Thumbs that do anything the riding display allows.
class Monkey {
public:
    Monkey(Ride& ride, std::uint64_t seed) : ride_(ride), random_(seed) {}

    void act() {
        // One draw decides the move, so the limits add up: a draw of 0.6 passes 0.25 and 0.55 and
        // pushes straight ahead, which happens in 15 of 100 moves.
        const float draw = random_.value();
        if (draw < 0.25f) {
            ride_.stick(Ride::Stick::Push, anyDirection());
        } else if (draw < 0.55f) {
            ride_.steerTowards({random_.real(-30, 30), 0, random_.real(-30, 30)});
        } else if (draw < 0.7f) {
            ride_.stick(Ride::Stick::Push, {0, 1});
        } else if (draw < 0.95f) {
            workOllieButton();
        } else {
            tapAButton();
        }
        ride_.wait(random_.real(0.02f, 0.7f));
    }

    void letGo() {
        ride_.stick(Ride::Stick::Push, {});
        // Going through workOllieButton() keeps holdsOllie_ in step with the button; a plain
        // release would make the next move release it again.
        if (holdsOllie_) workOllieButton();
        if (canTap("btnSkateBack")) ride_.tap("btnSkateBack");
    }

private:
    Vec2 anyDirection() {
        const float angle = random_.real(0, 360);
        return Vec2{sinDeg(angle), cosDeg(angle)} * random_.value();
    }

    bool canTap(std::string_view name) { return ride_.canTap(name); }

    void workOllieButton() {
        ride_.stick(Ride::Stick::Trick, anyDirection() * 2.1f);
        holdsOllie_ ? ride_.release("btnOllie") : ride_.press("btnOllie");
        holdsOllie_ = !holdsOllie_;
    }

    void tapAButton() {
        constexpr std::string_view kButtons[] = {"btnRun", "btnCoffin", "btnTailManual", "btnNoseManual", "btnReturn"};
        // While the way back to the board is on offer it is the only choice, so a run does not
        // last.
        const std::string_view button = canTap("btnSkateBack") ? "btnSkateBack" : random_.pick(kButtons);
        if (canTap(button)) ride_.tap(button);
    }

    Ride& ride_;
    Random random_;
    bool holdsOllie_ = false;
};

void ExpectEveryoneInTheWorld() {
    for (const Ref<Skater>& rider : DB::instance().Skaters) {
        const Vec3 centre = rider->Tra->position() + rider->Tra->up() * 0.3f;
        ASSERT_TRUE(isFinite(centre) && isFinite(rider->Tra->rotation()) && std::isfinite(rider->yy));
        ASSERT_TRUE(centre.y > -1 && std::abs(centre.x) < 410 && std::abs(centre.z) < 410)
            << centre.x << ", " << centre.y << ", " << centre.z << " at " << app().time().now;
    }
}

class RandomInput : public testing::TestWithParam<int> {};

TEST_P(RandomInput, TenMinutesLeaveNobodyLostOrStuck) {
    Ride ride(GetParam());
    DB::instance().SwitchAutoManual(GetParam() % 2);
    Monkey monkey(ride, GetParam());
    while (app().time().now < 600) {
        for (int move = 0; move < 60; ++move) {
            monkey.act();
            // A fatal failure only leaves the helper, so this wrapper is what ends the test.
            ASSERT_NO_FATAL_FAILURE(ExpectEveryoneInTheWorld());
        }
        monkey.letGo();
        ASSERT_TRUE(ride.until([&] { return ride.rider().skst->isIn(IDLE, FAKIE); }, 20))
            << StateName(ride.riderState()) << " at " << app().time().now;
    }
}

INSTANTIATE_TEST_SUITE_P(StarterParks, RandomInput, testing::Range(1, 4));

}  // namespace
}  // namespace velmora
