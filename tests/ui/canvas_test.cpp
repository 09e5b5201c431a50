/*
 * Checks layout, taps, scrolling, text entry and sticks on a canvas in an otherwise empty
 * application. Tests build nodes into the shared canvas, feed input, run some frames and then read
 * the widgets or the click count. Input takes effect only as frames run, so expectations come
 * after runFor, while layout alone is brought up to date by layOut.
 */
#include <gtest/gtest.h>

#include "content/screens/kit.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui.h"
#include "platform/ui/virtual_stick.h"
#include "support/test_app.h"

namespace velmora {
namespace {

using namespace kit;

/// On a 1920 by 1080 screen, so that pixels are canvas units.
class CanvasTest : public testing::Test {
protected:
    CanvasTest() { game.setScreen({1920, 1080}); }

    // Buttons made here all add to the one `clicks`, so a test counts taps without knowing which
    // button took them.
    Node countingButton() {
        return Tappable(Box(kWhite)).also([this](GameObject& object) {
            object.require<Button>().onClick = [this] { ++clicks; };
        });
    }

    // Gives the whole gesture before any frame runs, then lets 0.1 seconds pass for it to be
    // handled.
    void stroke(Vec2 from, Vec2 to) {
        input().fingerDown(0, from);
        input().fingerMove(0, to);
        input().fingerUp(0, to);
        game.runFor(0.1f);
    }

    // Must stay the first member: canvas and ui are initialised from it.
    TestApp game;
    GameObject& canvas = NewCanvas(game.scene(), "Canvas", Depth::Screens);
    Ui& ui = game.service<Ui>();
    int clicks = 0;
};

// The hidden group takes neither width nor gap, so the growing one gets 500 - 100 - 10 = 390.
TEST_F(CanvasTest, AnchorsAndRowsHoldOnEveryScreenShape) {
    Ref<RectTransform> grown;
    Row({Group().size(100, 50), Group().height(50).grow().as(grown), Group().size(300, 50).hidden()})
        .gap(10)
        .at(kBottomRight, {-20, -30})
        .width(500)
        .build(canvas);
    const struct {
        ScreenSize screen;
        // The canvas covers at least 1920 by 1080 and grows along one axis: 1024 by 768 is scaled
        // by 1920 / 1024 = 1.875, which gives a height of 1440.
        Vec2 canvasSize;
    } cases[] = {{{1280, 720}, {1920, 1080}}, {{1024, 768}, {1920, 1440}}, {{2520, 1080}, {2520, 1080}}};
    for (const auto& c : cases) {
        game.setScreen(c.screen);
        ui.layOut();
        EXPECT_LT(distance(grown->bounds().max, c.canvasSize - Vec2{20, 30}), 0.01);
        EXPECT_LT(distance(grown->extent(), {390, 50}), 0.01);
    }
}

TEST_F(CanvasTest, AButtonTakesOnlyATapThatEndsOnItAndIsNotCovered) {
    GameObject& button = countingButton().at(kTopLeft).size(200, 100).build(canvas);
    stroke({50, 50}, {60, 50});
    EXPECT_EQ(clicks, 1);
    // Begins on the button but ends at x = 400, beyond its width of 200, so it is no tap.
    stroke({50, 50}, {400, 50});
    EXPECT_EQ(clicks, 1);

    Scrim({}).build(NewCanvas(game.scene(), "Dialog", Depth::Dialog));
    stroke({50, 50}, {50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ui.reachablePoint(button));
    EXPECT_TRUE(ui.covers({900, 900}));
}

TEST_F(CanvasTest, ADragScrollsAListWithoutTappingItsRows) {
    Ref<ScrollView> list;
    // Ten rows of 100 in a window of 300 leave 700 to scroll.
    Scroll(Column(Nodes(10, countingButton().height(100))).gap(0)).at(kTopLeft).size(400, 300).as(list).build(canvas);
    stroke({100, 250}, {100, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_GE(list->offset(), 200);

    // Turned far past the end, so the offset must stop at 700.
    input().turnWheel(-50, {100, 100});
    game.runFor(0.1f);
    EXPECT_FLOAT_EQ(list->offset(), 700);
    stroke({100, 350}, {100, 350});
    EXPECT_EQ(clicks, 0) << "rows outside the window take no taps";
    // At that offset, y = 250 falls at 950 in the list, on the tenth row.
    stroke({100, 250}, {100, 250});
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, AFieldEditsWholeCharactersInTheOrderTyped) {
    Ref<InputField> field;
    TextField("common.ok").width(600).as(field).build(canvas);
    std::string entered;
    field->characterLimit = 4;
    field->onEndEdit = [&entered](const std::string& text) { entered = text; };
    stroke({960, 540}, {960, 540});

    // Backspace takes the whole い, though it is several bytes long. That leaves two of four
    // characters, so only "bc" of the next text fits.
    input().type("aあい");
    input().keyDown(Key::Backspace);
    input().keyUp(Key::Backspace);
    input().type("bcdef");
    input().keyDown(Key::Return);
    game.runFor(0.2f);
    EXPECT_EQ(entered, "aあbc");
    EXPECT_FALSE(input().isEditingText);
}

TEST_F(CanvasTest, TwoFingersHoldTwoSticksAndKeysStandInForThem) {
    const auto addStick = [this](Vec2 anchor, Vec2 Input::* axes, float range) {
        auto& stick = Group({Group()}).at(anchor).size(400, 400).build(canvas).add<VirtualStick>();
        stick.knob = RectOf(*stick.object().children().front());
        stick.axes = axes;
        stick.range = range;
    };
    // The stick's centre is at 200, 200, so a finger 50 to the right reads 0.5.
    addStick(kTopLeft, &Input::pushStick, 1);
    addStick(kTopRight, &Input::trickStick, 2.1f);

    input().fingerDown(0, {250, 200});
    input().fingerDown(1, {1720, 200});
    // 700 below the centre is far out of reach, so the value stops at the range of 2.1; down is
    // negative.
    input().fingerMove(1, {1720, 900});
    game.runFor(0.1f);
    EXPECT_EQ(input().pushStick, (Vec2{0.5f, 0}));
    EXPECT_EQ(input().trickStick, (Vec2{0, -2.1f}));

    input().fingerUp(0, {250, 200});
    // W replaces the lifted finger and gives a full push, while the other finger is still down.
    input().keyDown(Key::W);
    game.runFor(0.1f);
    EXPECT_EQ(input().pushStick, (Vec2{0, 1}));
}

}  // namespace
}  // namespace velmora
