/*
 * Puts two playtest games into one shared park and checks that what the sender's rider does
 * reaches its copy in the watcher's game, while calls with bad values leave the copy as it was.
 * Most tests force the sender's state machine into a state, let the sender's game run so that the
 * call goes out, then the watcher's so that it arrives, and compare the clip and fade that the
 * copy heard. The sender joins first, and its copy is read as the second rider in the watcher's
 * list.
 */
#include <optional>

#include <gtest/gtest.h>

#include "flow/ui_controller.h"
#include "platform/animation/animation_player.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/text_mesh.h"
#include "platform/rooms/room_client.h"
#include "platform/rooms/room_view.h"
#include "platform/scene/game_object.h"
#include "playtest/party.h"
#include "rider/camera/camera_controller.h"
#include "rider/skater.h"
#include "rider/skater_state.h"
#include "state/db.h"

namespace velmora {
namespace {

using std::string;

/// Two players in one shared park: what `sender` does shows on its copy in the game of `watcher`.
class RemoteCopy : public testing::Test {
protected:
    // Both references are bound by joinRoom(), which uses the party, so the party has to stay
    // declared before them. The order of the two references also decides who enters the room
    // first.
    RemoteCopy() : sender(joinRoom()), watcher(joinRoom()) {}

    Playtest& joinRoom() {
        Playtest& player = party.arrive();
        DB& db = player.game().service<DB>();
        // The owner's name and the park text are the same for both players and are in place before
        // the park change starts. The park has an empty list of parts, so nothing stands in the
        // rider's way.
        db.IsAllowMO = 1;
        db.CurrentParkOwnerName = string(32, 'p');
        db.dbJib.JsonParkOther = R"({"idmg": 2, "parkInfo": []})";
        player.rider().uiController->GoOtherPark(kOtherParkId, false);
        player.until([] { return app().service<RoomClient>().inRoom(); }, 5);
        player.waitForRiding();
        return player;
    }

    const std::vector<Ref<Skater>>& watchersRiders() { return watcher.game().service<DB>().Skaters; }
    // The checked access throws when the second rider has not arrived, so a failed join ends the
    // test here instead of reading past the list.
    Skater& copy() { return *watchersRiders().at(1); }

    /// From now on the copy hears the clips that the sender's rider starts, with their fades. The rider's own steps
    /// are stopped, so that only its state machine is asked.
    SkaterState& startHearing() {
        // The handler appends in order of arrival and captures the fixture, whose list heardFade()
        // searches and empties.
        copy().roomView->receive<string, float>(
            "receiveAnimation", RoomView::From::Owner,
            [this](const string& clip, float fade) { heard.emplace_back(clip, fade); });
        sender.rider().setEnabled(false);
        SkaterState& states = *sender.rider().skst;
        // The ollie and the grind have no fixed clip but play the one named here, which is why the
        // tables expect CanCan and GrindSmith for them.
        states.TrickName = "CanCan";
        states.GrindName = "GrindSmith";
        heard.clear();
        return states;
    }

    /// The fade of the clip as the copy heard it start, first of what it has heard since the last time this was asked;
    /// empty when it has not.
    std::optional<float> heardFade(const string& clip) {
        // The sender has to run first, or there would be nothing for the watcher to receive. Each
        // question therefore moves the sender's game on by 0.15 s.
        sender.wait(0.15f);
        watcher.wait(0.2f);
        // The rider's own steps may start further clips after this one.
        const auto start = std::ranges::find(heard, clip, &std::pair<string, float>::first);
        // Zero is a real fade, so a missing clip needs a value of its own. An empty optional
        // equals no number, and the comparison fails even where a fade of 0 is expected.
        const std::optional<float> fade = start == heard.end() ? std::nullopt : std::optional(start->second);
        heard.clear();
        return fade;
    }

    Party party;
    Playtest& sender;
    Playtest& watcher;
    std::vector<std::pair<string, float>> heard;
};

TEST_F(RemoteCopy, PlaysItsOwnersClips) {
    sender.tap("btnOllie");
    sender.wait(0.4f);
    // The sender's game chose the trick, so the expected clip is read from its state machine
    // instead of being written down here.
    EXPECT_TRUE(copy().skst->object().require<AnimationPlayer>().isPlaying(sender.rider().skst->TrickName));
}

TEST_F(RemoteCopy, FollowsItsSpeedWithItsIdleClip) {
    SkaterState& states = *copy().skst;
    // Switching the tumble on and off again brings the copy back to IDLE by a way that does not
    // pass through a clip call from the owner.
    states.ToRagdoll(true, {});
    states.ToRagdoll(false, {});
    ASSERT_EQ(states.state, SkaterState::State::IDLE);
    watcher.wait(0.1f);
    EXPECT_TRUE(states.object().require<AnimationPlayer>().isPlaying("IdleHigh"));
}

TEST_F(RemoteCopy, EachStateStartsItsClipWithItsFade) {
    using enum SkaterState::State;
    // Speed and board choose among the clips of one state: IDLE plays IdleHigh at 0, IdleMiddle at
    // 8 and IdleLow at 20, but SurfIdle on the board.
    const struct {
        SkaterState::State state;
        float speed;
        bool surfs;
        const char* clip;
        float fade;
    } cases[] = {
        {IDLE, 0, false, "IdleHigh", 0.3f},
        {IDLE, 8, false, "IdleMiddle", 0.3f},
        {IDLE, 20, false, "IdleLow", 0.3f},
        {IDLE, 0, true, "SurfIdle", 0.3f},
        {FAKIE, 0, false, "IdleFakie", 0.5f},
        {PUSH, 0, false, "Push", 0.2f},
        {TURNRIGHT, 0, false, "TurnRightHigh", 0.5f},
        {TURNLEFT, 8, false, "TurnLeft", 0.5f},
        {TURNRIGHT, 20, false, "TurnRightLow", 0.5f},
        {AIR, 0, false, "Air", 0.1f},
        {AIR, 0, true, "SurfAir", 0.1f},
        {BRAKE, 8, false, "BrakeTail", 0.2f},
        {BRAKE, 20, false, "BrakeSlide", 0.2f},
        {CROUCH, 0, false, "Crouch", 0.2f},
        {CROUCH, 0, true, "SurfCrouch", 0.1f},
        {OLLIE, 0, false, "CanCan", 0},
        {RANDING, 0, false, "RandShort", 0},
        {RANDING, 0, true, "SurfRand", 0},
        {GRIND, 0, false, "GrindSmith", 0},
        {RUN, 0, false, "Running", 0.2f},
        {RUNWAIT, 0, false, "RunWait", 0.2f},
        {RUNTURNRIGHT, 0, false, "RunTurnRight", 0.1f},
        {RUNTURNLEFT, 0, false, "RunTurnLeft", 0.1f},
        {RUNRANDING, 0, false, "RunRand", 0.1f},
        {RUNJUMP, 0, false, "RunJump", 0},
        {RUNEND, 0, false, "RunEnd", 0},
        {POSE, 0, false, "Pose", 0},
        {SURFIN, 0, false, "SurfIn", 0.1f},
        {SURFOUT, 0, false, "SurfOut", 0.3f},
        {TAILMANUAL, 0, false, "Manual", 0.1f},
        {NOSEMANUAL, 0, false, "NoseManual", 0.1f},
    };
    SkaterState& states = startHearing();
    Skater& own = sender.rider();
    for (const auto& c : cases) {
        // Called for its effect alone: heardFade() ended in the watcher's game, and the lines
        // below work on the sender's objects.
        sender.game();
        // Several rows in a row ask for the same state, so each starts from DEFAULT. Board and
        // speed are set before the state is entered, because the clip is picked on entry.
        states.ToState(DEFAULT, true);
        own.IsSurf = c.surfs;
        own.Rigi->setVelocity(own.Tra->forward() * c.speed);
        states.ToState(c.state, true);
        EXPECT_EQ(heardFade(c.clip), c.fade) << StateName(c.state) << " at " << c.speed;
    }
}

TEST_F(RemoteCopy, TurnsInFakieAndOnTheBoardALongLandingAndTwoFadesPickTheirClips) {
    using enum SkaterState::State;
    using enum CameraController::ModeCamera;
    // A row names only what differs from plain riding. In fakie the state itself is mirrored, so a
    // request for TURNRIGHT ends in TURNLEFT; on the board the state stays and only the clip swaps
    // when travel is -3. A landing at -10 still counts as short, one at -10.5 does not.
    const struct {
        SkaterState::State request;
        bool isFakie = false, surfs = false;
        /// Along the rider's heading: backward when negative.
        float travel = 3;
        float touchDownSpeed = 0;
        int manual = Skater::kNoManual;
        CameraController::ModeCamera camera = SKATE;
        SkaterState::State state;
        const char* clip;
        float fade;
    } cases[] = {
        {.request = TURNRIGHT, .isFakie = true, .state = TURNLEFT, .clip = "TurnLeftFakie", .fade = 0.5f},
        {.request = TURNLEFT, .isFakie = true, .state = TURNRIGHT, .clip = "TurnRightFakie", .fade = 0.5f},
        {.request = IDLE, .isFakie = true, .state = FAKIE, .clip = "IdleFakie", .fade = 0.5f},
        {.request = TURNRIGHT, .surfs = true, .state = TURNRIGHT, .clip = "SurfTurnRight", .fade = 0.5f},
        {.request = TURNRIGHT, .surfs = true, .travel = -3, .state = TURNRIGHT, .clip = "SurfTurnLeft", .fade = 0.5f},
        {.request = TURNLEFT, .surfs = true, .state = TURNLEFT, .clip = "SurfTurnLeft", .fade = 0.5f},
        {.request = TURNLEFT, .surfs = true, .travel = -3, .state = TURNLEFT, .clip = "SurfTurnRight", .fade = 0.5f},
        {.request = RANDING, .touchDownSpeed = -10.5f, .state = RANDING, .clip = "Rand", .fade = 0},
        {.request = RANDING, .touchDownSpeed = -10, .state = RANDING, .clip = "RandShort", .fade = 0},
        {.request = OLLIE, .manual = 1, .state = OLLIE, .clip = "CanCan", .fade = 0.1f},
        {.request = OLLIE, .manual = 2, .state = OLLIE, .clip = "CanCan", .fade = 0.1f},
        {.request = GRIND, .camera = TABTRICK, .state = GRIND, .clip = "GrindSmith", .fade = 0.2f},
    };
    SkaterState& states = startHearing();
    Skater& own = sender.rider();
    for (const auto& c : cases) {
        sender.game();
        states.ToState(DEFAULT, true);
        // A turn on the board that already plays its clip would start none.
        states.toPlayImmediate("Pose");
        // Each input is written for each row, defaults included, so that a manual or a camera mode
        // from one row cannot choose the clip of the next.
        own.IsFakie = c.isFakie;
        own.IsSurf = c.surfs;
        own.OnManual = c.manual;
        own.cameraController->SetMode(c.camera);
        states.VelRandY = c.touchDownSpeed;
        own.Rigi->setVelocity(own.Tra->forward() * c.travel);
        states.ToState(c.request, true);
        EXPECT_EQ(states.state, c.state) << c.clip;
        EXPECT_EQ(heardFade(c.clip), c.fade) << c.clip << " for " << StateName(c.request);
    }
}

TEST_F(RemoteCopy, TheIdleClipFollowsSpeedSlopeBoardAndWallWithItsOwnFades) {
    using enum SkaterState::State;
    // These fades belong to changes within IDLE. Entering IDLE at speed 8 fades IdleMiddle in over
    // 0.3 s, while reaching that speed later takes 0.2 s. A pitch of 12 degrees at the same speed
    // gives IdleLow instead.
    const struct {
        float speed, pitch, roll;
        bool surfs;
        const char* clip;
        float fade;
    } cases[] = {
        {8, 0, 0, false, "IdleMiddle", 0.2f},
        {8, 12, 0, false, "IdleLow", 0.2f},
        {0, 0, 90, false, "IdleLow", 0.1f},
        {0, 0, 0, true, "SurfIdle", 0.1f},
    };
    SkaterState& states = startHearing();
    Skater& own = sender.rider();
    for (const auto& c : cases) {
        sender.game();
        // Level and at rest, the rider enters IDLE with IdleHigh, which gives each row the same
        // clip to change from.
        own.Tra->setEulerAngles({});
        own.Rigi->setVelocity({});
        states.ToState(DEFAULT, true);
        states.ToState(IDLE, true);
        ASSERT_EQ(heardFade("IdleHigh"), 0.3f);
        // With the 0.15 s that heardFade() took, 0.45 s have passed since the entry, so its fade
        // of 0.3 s is over before the pose changes.
        sender.wait(0.3f);
        own.IsSurf = c.surfs;
        own.Tra->setEulerAngles({c.pitch, 0, c.roll});
        own.Rigi->setVelocity(own.Tra->forward() * c.speed);
        EXPECT_EQ(heardFade(c.clip), c.fade) << c.clip << " at " << c.speed;
        own.IsSurf = false;
    }
}

TEST_F(RemoteCopy, DropsCallsWithBadValues) {
    const string wear = copy().UserWear;
    const string name = copy().txmName->text;
    RoomView& view = *sender.rider().roomView;
    // The calls go out through the sender's real view, so they arrive as the owner's. They mix
    // wrong types, overlong text, an unknown clip, a negative fade and numbers far out of range.
    view.call("receiveWear", string("9,9,9"));
    view.call("receiveWear", 7);
    view.call("receiveDisplayName", string(200, 'x'));
    view.call("receiveAnimation", string("NoSuchClip"), 0.1f);
    view.call("receiveAnimation", string("Running"), -1.0f);
    view.call("receiveTrickInfo", 5000, 1);
    view.call("receiveTrickInfo", 3, -1);
    view.call("receiveRgd", true, Vec3{1e6f, 0, 0});
    view.call("receiveRgd", false, Vec3{});
    view.call("receiveScore", 100.0f);
    view.call("startBattle");
    watcher.wait(0.5f);

    EXPECT_EQ(copy().UserWear, wear);
    EXPECT_EQ(copy().txmName->text, name);
    EXPECT_EQ(copy().TrickInfoOnAir, nullptr);
    EXPECT_NE(copy().skst->state, SkaterState::State::FALLOVER);
    EXPECT_FALSE(copy().skst->object().require<AnimationPlayer>().isPlaying("Running"));
}

TEST_F(RemoteCopy, IsListedOnlyWithASoundProfile) {
    auto& rooms = sender.game().service<RoomClient>();
    auto& view = rooms.instantiate("SkaterPeer").require<RoomView>();
    const string wear(kDefaultOutfitText);
    const string id(32, 'a');
    const int player = rooms.playerId();
    // Tells whether the watcher lists a third rider after the introduction. Each refused call
    // differs from the accepted one in a single argument. The accepted one comes last, since once
    // the rider is listed the count would stay at three and hide a refusal.
    const auto introduce = [&](const string& outfit, const string& user, const char* rank, int index, int p,
                               bool isBot) {
        sender.game();
        view.call("receiveEditSkater", outfit, string("NAME"), user, string(rank), index, p, isBot);
        watcher.wait(0.2f);
        return watchersRiders().size() == 3;
    };
    EXPECT_FALSE(introduce("1,2", id, "A", 1, player, false));
    EXPECT_FALSE(introduce(wear, "../../prefs", "A", 1, player, false));
    EXPECT_FALSE(introduce(wear, id, "Z", 1, player, false));
    EXPECT_FALSE(introduce(wear, id, "A", -1, player, false));
    EXPECT_FALSE(introduce(wear, id, "A", 1, player + 1, false));
    EXPECT_FALSE(introduce(wear, id, "A", 1, player, true));
    EXPECT_TRUE(introduce(wear, id, "A", 1, player, false));
}

}  // namespace
}  // namespace velmora
