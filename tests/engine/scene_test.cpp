/*
 * Checks when the engine calls components and services, by letting their hooks write words into
 * one Diary and comparing the text. Note finds the Diary through app(), so routines and delayed
 * calls land in the same ordered record. Tests with a Mover count fixed steps or read its
 * position, and others cover scene loads, resources and references to destroyed objects.
 */
#include <gtest/gtest.h>

#include "support/test_app.h"

namespace velmora {
namespace {

struct Diary : Service {
    std::string text;

    void note(const char* word) { text += std::string(word) + ' '; }
    std::string take() { return std::exchange(text, {}); }
};

void Note(const char* word) {
    app().service<Diary>().note(word);
}

struct Phases : Service {
    void deliverReplies() override { Note("replies"); }
    void readInput() override { Note("input"); }
    void stepPhysics() override { Note("solver"); }
    void animate() override { Note("animation"); }
    void draw() override { Note("draw"); }
    void endFrame() override { Note("end"); }
};

struct Probe : Component {
    void awake() override { Note("awake"); }
    void start() override { Note("start"); }
    void fixedUpdate() override { Note("step"); }
    void update() override { Note("update"); }
    void onDestroy() override { Note("destroy"); }
};

struct Thrower : Component {
    // Left unset, so that update() throws on going through it.
    Ref<Probe> missing;

    void update() override { missing->update(); }
};

struct Mover : Component {
    int steps = 0;

    void fixedUpdate() override { transform().setPosition(kForward * static_cast<float>(++steps)); }
};

Routine NoteAfter(Wait wait, const char* word) {
    co_await wait;
    Note(word);
}

class SceneTest : public testing::Test {
protected:
    TestApp game;
    // Declared after game, which must exist before it can be asked for the service.
    Diary& diary = game.service<Diary>();
};

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    game.service<Phases>();
    auto& probe = game.scene().create("probe").add<Probe>();
    probe.startRoutine(NoteAfter(EndOfFrame(), "late"));
    probe.startRoutine(NoteAfter(NextFrame(), "routine"));
    probe.invoke("call", 0, [] { Note("call"); });
    // A fixed step lasts 0.02, so 0.041 holds two of them. The delayed call follows update, the
    // NextFrame routine follows that, and the EndOfFrame one waits until after drawing.
    game.runFrame(0.041f);
    EXPECT_EQ(diary.take(),
              "awake start replies input step solver step solver update call routine animation draw late end ");
}

TEST_F(SceneTest, TheTimeScaleChangesHowManyStepsRun) {
    auto& mover = game.scene().create("mover").add<Mover>();
    game.time().scale = 0.2f;
    // At a scale of 0.2, 1.05 seconds are 0.21 of game time, which holds ten whole steps of 0.02.
    game.runFor(1.05f);
    EXPECT_EQ(mover.steps, 10);
}

TEST_F(SceneTest, NothingReachesADestroyedObject) {
    GameObject& parent = game.scene().create("parent");
    const Ref<Probe> probe = parent.createChild("child").add<Probe>();
    probe->invoke("call", 0, [] { Note("call"); });
    probe->startRoutine(NoteAfter(NextFrame(), "routine"));
    auto reply = probe->whileAlive([] { Note("reply"); });

    // No frame has run yet, so the probe is awake but not started. Destroying the parent takes the
    // child with it, and drops its delayed call and routine. The wrapped reply can still be
    // called, and does nothing.
    parent.destroy();
    EXPECT_FALSE(probe);
    EXPECT_EQ(game.scene().find("child"), nullptr);
    game.runFor(0.1f);
    reply();
    EXPECT_EQ(diary.take(), "awake destroy ");
    EXPECT_THROW(probe->update(), MissingObjectError);
}

TEST_F(SceneTest, DelayedCallsAreKeyedByNameAndRunEarliestFirst) {
    auto& owner = game.scene().create("owner").add<Mover>();
    // Both calls wait under one name, and the later one is added first to show that time decides
    // the order. They come due in the same frame, and the inactive owner does not hold them back.
    owner.invoke("twice", 0.21f, [] { Note("second"); });
    owner.invoke("twice", 0.205f, [] { Note("first"); });
    owner.invoke("never", 0.1f, [] { Note("never"); });
    owner.cancelInvoke("never");
    owner.object().setActive(false);
    game.runFor(0.2f);
    EXPECT_TRUE(owner.isInvoking("twice"));
    game.runFrame();
    EXPECT_FALSE(owner.isInvoking("twice"));
    EXPECT_EQ(diary.take(), "first second ");
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    game.expectsExceptions = true;
    game.scene().create("thrower").add<Thrower>();
    game.scene().create("probe").add<Probe>();
    game.runFrame();
    EXPECT_EQ(game.exceptionCount, 1);
    EXPECT_EQ(diary.take(), "awake start update ");
}

TEST_F(SceneTest, ALoadReplacesAllButTheKeptObjectsAndWakesThemWhenBuilt) {
    game.resources().add("Next", SceneTemplate{[](Scene& scene) {
                             scene.create("shown").add<Probe>();
                             // Components made by a template wake once it has finished building.
                             // This one is inactive by then, so the text holds a single awake, and
                             // find passes over its object.
                             scene.create("hidden").add<Probe>().object().setActive(false);
                             Note("built");
                         }});
    const Ref<GameObject> dropped = game.scene().create("dropped");
    game.scene().keepAcrossLoads(game.scene().create("kept"));
    game.scene().load("Next");
    game.runFrame();
    EXPECT_EQ(diary.take(), "built awake start update ");
    EXPECT_FALSE(dropped);
    EXPECT_NE(game.scene().find("kept"), nullptr);
    EXPECT_EQ(game.scene().find("hidden"), nullptr);
}

TEST_F(SceneTest, ALoadLetsGoOfTheResourcesThatNothingHolds) {
    game.resources().add("Next", SceneTemplate{[](Scene&) {}});
    game.resources().provide<int>("", [](std::string_view) { return std::make_shared<int>(); });
    const auto held = game.resources().load<int>("held");
    // A weak pointer does not keep the resource alive. The shared one above does, and a later load
    // returns that same object.
    const std::weak_ptr<int> forgotten = game.resources().load<int>("forgotten");
    game.scene().load("Next");
    game.runFrame();
    EXPECT_TRUE(forgotten.expired());
    EXPECT_EQ(game.resources().load<int>("held"), held);
}

TEST_F(SceneTest, AMissingTemplateNamesItsPath) {
    try {
        game.scene().instantiate("Prefab/nothing");
        FAIL();
    } catch (const MissingResourceError& error) {
        EXPECT_STREQ(error.what(), "missing resource \"Prefab/nothing\"");
    }
}

TEST_F(SceneTest, BodiesAreDrawnBetweenStepsButTheRulesSeeTheStep) {
    Transform& body = game.scene().create("body").add<Mover>().transform();
    body.setInterpolated(true);
    // One step of 0.02 fits and leaves 0.005, a quarter of the next. The position is already 1,
    // while the body is drawn a quarter of the way from 0 to 1, and its child part is drawn with
    // it.
    game.runFrame(0.025f);
    EXPECT_FLOAT_EQ(body.position().z, 1);
    EXPECT_NEAR(body.object().createChild("part").transform().drawMatrix().translation().z, 0.25f, 1e-4);
}

}  // namespace
}  // namespace velmora
