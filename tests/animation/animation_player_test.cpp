/*
 * Drives an AnimationPlayer through a few clips written as text, and checks its timing, blending
 * and events. The fixture counts Beat events and keeps the channel values last handed over. Game
 * time moves with runFor, but a pose must be asked for.
 */
#include "platform/animation/animation_player.h"

#include <gtest/gtest.h>

#include "platform/animation/clip_reader.h"
#include "support/test_app.h"

namespace velmora {
namespace {

constexpr std::string_view kClips = R"(
    control height 5   angle turn 0
    pose top height 10
    phrase beat  event Beat .5
    clip Rise 1   @0 height 0  @1 top  use beat 0 1
    loop Bounce .5  @0 height 0  @.5 top  use beat 0 .5   # the beat falls at a quarter
    clip Spin 1   @0 turn 0  @1 turn 350
    loop Rest 1
)";

class AnimationPlayerTest : public testing::Test {
protected:
    AnimationPlayerTest() {
        player.onEvent = [this](std::string_view name) { beats += name == "Beat" ? 1 : 0; };
    }

    // Poses first, since running time alone leaves channels untouched. Channel 0 is height, 1 is
    // turn.
    float posed(int channel) {
        player.pose();
        return channels.at(channel);
    }

    TestApp game;
    std::vector<float> channels;
    int beats = 0;
    // Declared after game, which its initializer uses.
    AnimationPlayer& player = game.scene().create("model").add<AnimationPlayer>(
        std::make_shared<ClipSet>(ReadClips(kClips)),
        [this](std::span<const float> values) { channels.assign(values.begin(), values.end()); });
};

TEST_F(AnimationPlayerTest, FinishedClipHoldsItsPoseAndFiresNoMore) {
    player.play("Rise");
    game.runFor(3);
    EXPECT_TRUE(player.isPlaying("Rise"));
    EXPECT_GE(player.state("Rise")->normalizedTime(), 1);
    EXPECT_EQ(posed(0), 10);
    EXPECT_EQ(beats, 1);
}

TEST_F(AnimationPlayerTest, LoopFiresOnceAPassHoweverLongTheFrame) {
    player.play("Bounce");
    game.runFor(2);
    EXPECT_EQ(beats, 4);
    // One step of 1.5 s covers three passes of 0.5 s: 4 + 3 = 7 beats.
    player.advance(1.5f);
    EXPECT_EQ(beats, 7);
}

TEST_F(AnimationPlayerTest, EachClipKeepsItsOwnSpeed) {
    player.state("Rise")->speed = 0;
    player.play("Bounce");
    game.runFor(0.25f);
    EXPECT_NEAR(player.state("Bounce")->normalizedTime(), 0.5f, 0.04f);
    player.play("Rise");
    game.runFor(1);
    EXPECT_EQ(player.state("Rise")->normalizedTime(), 0);
    EXPECT_FALSE(player.isPlaying("Bounce"));
}

TEST_F(AnimationPlayerTest, CrossFadeBlendsThenStopsAndRewindsTheOldClipWithoutItsEvents) {
    player.play("Rise");
    game.runFor(0.4f);
    player.crossFade("Rest", 1.6f);
    game.runFor(0.8f);
    EXPECT_TRUE(player.isPlaying("Rise"));
    // Half of the 1.6 s fade: Rise holds 10 past its end and Rest gives 5, so 7.5. Rise also
    // passed its beat while fading out, which must not count.
    EXPECT_NEAR(posed(0), 7.5f, 0.2f);
    game.runFor(0.9f);
    EXPECT_FALSE(player.isPlaying("Rise"));
    EXPECT_EQ(player.state("Rise")->normalizedTime(), 0);
    EXPECT_EQ(beats, 0);
}

TEST_F(AnimationPlayerTest, AnglesFadeTheShortWayRound) {
    player.play("Spin");
    game.runFor(1.1f);
    player.crossFade("Rest", 1);
    game.runFor(0.5f);
    // Halfway from 350 to 0 by way of 360 is 355; a plain average would give 175.
    EXPECT_NEAR(posed(1), 355, 0.5f);
}

TEST_F(AnimationPlayerTest, PlayingAtOnceShowsNoCut) {
    player.play("Rise");
    game.runFor(1.1f);
    player.play("Rest");
    // The old pose still shows at the switch; a short blend reaches Rest's 5 within 0.12 s.
    EXPECT_EQ(posed(0), 10);
    game.runFor(0.12f);
    EXPECT_EQ(posed(0), 5);
}

TEST_F(AnimationPlayerTest, EventMayStartAnotherClipAndUnknownNamesChangeNothing) {
    player.onEvent = [this](std::string_view) { player.play("Rest"); };
    player.play("Rise");
    game.runFor(1);
    player.play("Nope");
    player.crossFade("Nope", 1);
    EXPECT_TRUE(player.isPlaying("Rest"));
    EXPECT_EQ(player.state("Nope"), nullptr);
}

TEST_F(AnimationPlayerTest, PosesNothingUntilDisabledAndThenStandsStill) {
    player.play("Rise");
    game.runFor(0.25f);
    EXPECT_TRUE(channels.empty());
    // Disabling hands over one pose and stops the clip short of its beat at 0.5 s.
    player.setEnabled(false);
    EXPECT_FALSE(channels.empty());
    game.runFor(1);
    EXPECT_EQ(beats, 0);
}

TEST(ClipReader, RefusesFaultyText) {
    for (const char* text : {"control a 0 clip A 1 @0 b 1", "control a 0 0 clip A 1 @0 a 1", "clip A 1 clip A 1",
                             "clip A 0", "clip A 1 use nothing 0 1", "clip A 1 control a 0", "clip A 1 @x", "pose"}) {
        EXPECT_THROW(ReadClips(text), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace velmora
