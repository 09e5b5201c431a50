/*
 * Drives the outfit editor through a running game: taps and key presses go in by control name, and
 * the results are read back from the skater, the DB, the checkout and the dialog. The fixture
 * tests open the editor from the ride with a set number of coins, make picks from the root panel,
 * then buy or leave. Purse and ownership sit in the DB singleton while the outfit on show sits on
 * the skater, so the tests check both sides. The last test builds its own game for each screen
 * size and compares projected bone positions with the panel's rectangles, all in pixels from the
 * top left.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/scene/application.h"
#include "platform/text/texts.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "playtest/playtest.h"
#include "rider/look/skater_edit.h"
#include "rider/look/ui_edit_skater.h"
#include "rider/skater.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {
namespace {

// GoogleTest builds a new fixture for every test, so each one starts its own Playtest. The helpers
// read live state at the moment of the call.
class OutfitEditor : public testing::Test {
protected:
    // The coins are set while riding, before the editor opens, and replace whatever the purse
    // held.
    void open(int coins) {
        play.waitForRiding();
        DB::instance().CurrentCoin = coins;
        play.run("tap BtnMenu\nwait 0.5\ntap btnEditSkater");
    }

    /// From the root panel, and back to it.
    void pick(OutfitCategory category, std::initializer_list<std::string_view> buttons) {
        // The category's numeric value doubles as the index of its button on the root panel.
        play.tap("btnsWearSelect[" + std::to_string(category) + "]");
        for (const std::string_view button : buttons) play.tap(button);
        play.key("Escape");
    }

    UIController& hub() { return play.hub(); }
    // Reads what the skater has on, unpaid picks included, which can differ from what is owned.
    Outfit worn() { return play.rider().skedi->avater->outfit(); }
    bool canTap(std::string_view name) { return play.canTap(name); }
    // Gives "none" when the checkout button can't be tapped, so a test can tell nothing to pay
    // from a price.
    std::string total() { return canTap("BtnCheck") ? hub().uiEditSkater->txCheckNum->text() : "none"; }
    // An empty string means no dialog is open.
    std::string dialog() { return hub().dialog->IsDialogActive() ? hub().dialog->txQuestion->text() : ""; }

    /// Null while the cloud has none.
    TexturePtr publishedFace() {
        // A new image each time, so a texture from an earlier call can't pass for the answer to
        // this one.
        auto& image = play.game().scene().create("face").add<UIImage>();
        hub().connect->GetFaceImage(image, DB::instance().UserID, false);
        play.wait(1);
        return image.texture;
    }

    Playtest play;
};

TEST_F(OutfitEditor, WhatIsBoughtAndWornIsThereAfterARestart) {
    open(2000);
    pick(kOutfitHead, {"btnsTex[6]", "btnsColor[6]", "btnsType[3]"});
    pick(kOutfitDeck, {"btnsTex[2]"});
    EXPECT_EQ(total(), "1000");
    play.run("tap BtnCheck\ntap btnYes");
    EXPECT_EQ(total(), "none");
    play.run("key Escape\nwait 0.7\nkey Escape");
    EXPECT_TRUE(canTap("btnOllie"));

    play.restart();
    play.waitForRiding();
    EXPECT_EQ(FormatOutfit(worn()), "0,6,1,1,2,0,2,2,6,1,0,0,4,0,0,3,0");
    // 2000 coins less the 1000 total leaves 1000, read after the restart.
    EXPECT_EQ(DB::instance().CurrentCoin, 1000);
    EXPECT_FALSE(play.rider().skedi->avater->IsWearingUnlock());
}

TEST_F(OutfitEditor, OnlyAChangedFaceIsPhotographed) {
    open(0);
    // The shoes go first, because a missing picture proves something only while none has been
    // published.
    pick(kOutfitShoes, {"btnsTex[1]"});
    play.run("key Escape\nwait 1");
    EXPECT_FALSE(publishedFace());

    play.tap("btnEditSkater");
    pick(kOutfitHead, {"btnsColor[8]"});
    play.run("key Escape\nwait 1");
    const TexturePtr face = publishedFace();
    ASSERT_TRUE(face);
    ASSERT_EQ(face->image().width(), 128);
    // One point in the hair and one on the cheek: blue has to lead red by more than 40 in the
    // first, red has to lead blue by more than 25 in the second.
    const Pixel hair = face->image().at(64, 40);
    const Pixel cheek = face->image().at(52, 84);
    EXPECT_GT(hair.b, hair.r + 40);
    EXPECT_GT(cheek.r, cheek.b + 25);
}

// The picture is the middle fifth of the screen's height, taken while the camera holds the face framing.
TEST_F(OutfitEditor, EachPersonsFacePictureIsFramedOnItsFace) {
    open(100000);
    // Person 0 comes last, after 4, so that going to it is a change as well.
    for (const int person : {1, 2, 3, 4, 0}) {
        pick(kOutfitPerson, {"btnsTex[" + std::to_string(person) + "]"});
        if (canTap("BtnCheck")) play.run("tap BtnCheck\nwait 0.3\ntap btnYes\nwait 0.5");
        ASSERT_EQ(worn().Persons, person);
        play.key("Escape");
        play.frame();
        // A little above the head's joint, between the eyes.
        const Transform& head = play.rider().object().findDescendant("Head")->transform();
        const Vec3 face = Camera::main()->worldToScreenPoint(head.position() + head.up() * 0.1f);
        const auto height = static_cast<float>(play.game().screen().height);
        // A quarter of the picture's side: on a screen 1080 high the picture is 216 pixels and the
        // face may be up to 54 off centre.
        const float middle = height / 5 / 4;
        EXPECT_LT(std::abs(face.x - (static_cast<float>(play.game().screen().width) / 2)), middle) << person;
        EXPECT_LT(std::abs(face.y - (height / 2)), middle) << person;
        play.wait(1);
        play.tap("btnEditSkater");
    }
}

TEST_F(OutfitEditor, TooFewCoinsBuyNothingAndLeavingTakesThePicksBack) {
    open(999);
    pick(kOutfitPants, {"btnsTex[0]", "btnsColor[1]"});
    play.run("tap BtnCheck\nwait 0.5");
    // Checked before the comparison below, which an absent dialog would also pass.
    EXPECT_NE(dialog(), "");
    EXPECT_NE(dialog(), tr("outfit.buy"));
    play.tap("btnNo");

    // With unpaid pants on, choosing another person is refused with a message.
    play.run("tap btnsWearSelect[0]\ntap btnsTex[1]");
    EXPECT_EQ(dialog(), tr("outfit.cannotChange"));
    // The first Escape leaves the person list, the second tries to leave the editor and brings up
    // the question.
    play.run("tap btnOk\nkey Escape\nkey Escape");
    EXPECT_EQ(dialog(), tr("outfit.leaveUnpaid"));
    play.tap("btnYes");
    EXPECT_EQ(worn(), Outfit{});
    EXPECT_EQ(DB::instance().CurrentCoin, 999);
    EXPECT_EQ(total(), "none");
    EXPECT_TRUE(canTap("btnEditSkater"));
}

TEST_F(OutfitEditor, ThePriceOfAPickShowsOnlyOnceItIsPicked) {
    open(999);
    const auto pill = [&] { return hub().uiEditSkater->priceTagSelect->activeSelf(); };
    play.tap("btnsWearSelect[3]");
    EXPECT_FALSE(pill());
    play.tap("btnsTex[0]");
    EXPECT_TRUE(pill());
    // With a single unpaid pick, its own price and the total are the same.
    EXPECT_EQ(hub().uiEditSkater->priceSelect->text(), total());
    play.run("key Escape\ntap btnsWearSelect[3]");
    EXPECT_FALSE(pill()) << "the unpaid pants are worn, but not just picked";
    play.tap("btnsTex[1]");
    EXPECT_FALSE(pill()) << "owned";
}

TEST_F(OutfitEditor, ADesignCostsOnlyWhileItShows) {
    open(5000);
    play.run("tap btnsWearSelect[2]\ntap btnsTex[3]\ntap btnsTex[7]");
    EXPECT_EQ(total(), "1000");
    play.tap("btnsType[2]");
    // Type 2 adds 700 to the 1000, and type 1 takes it off again.
    EXPECT_EQ(total(), "1700");
    play.tap("btnsType[1]");
    EXPECT_EQ(total(), "1000");
    EXPECT_FALSE(canTap("btnInnerSelector"));

    play.run("tap btnsType[2]\ntap btnInnerSelector");
    EXPECT_EQ(worn().TexTops, 3);
    play.run("tap btnsTex[7]\ntap BtnCheck\ntap btnYes");
    // 5000 less 1700 is 3300, so both designs were paid for in one purchase.
    EXPECT_EQ(DB::instance().CurrentCoin, 3300);
    EXPECT_TRUE(IsOwned({kOutfitTop, 3}) && IsOwned({kOutfitTop, 7}));
}

TEST_F(OutfitEditor, ADeckBoughtForOnePersonIsNotChargedForAnother) {
    open(5000);
    pick(kOutfitPerson, {"btnsTex[2]"});
    EXPECT_FALSE(canTap("btnsWearSelect[1]"));
    pick(kOutfitDeck, {"btnsTex[4]"});
    EXPECT_EQ(total(), "800");
    pick(kOutfitPerson, {"btnsTex[4]"});
    pick(kOutfitDeck, {"btnsTex[4]", "BtnCheck", "btnYes"});
    pick(kOutfitPerson, {"btnsTex[2]"});
    // The earlier 800 was 500 for the person and 300 for the deck. Buying the deck while person 4
    // is worn leaves only the 500.
    EXPECT_EQ(total(), "500");
}

TEST_F(OutfitEditor, APickTakenBackFromAnotherPersonDoesNotSpoilALaterPurchase) {
    open(5000);
    pick(kOutfitPerson, {"btnsTex[1]"});
    pick(kOutfitHead, {"btnsTex[9]"});
    play.run("key Escape\ntap btnYes\ntap btnEditSkater");
    // Goes through person 1 again, whose head pick was taken back, before settling on the one to
    // buy.
    pick(kOutfitPerson, {"btnsTex[1]", "btnsTex[3]", "BtnCheck", "btnYes"});
    play.key("Escape");
    EXPECT_EQ(DB::instance().Textures.Persons, kSkeleton);
}

/// Where the named bones are on the screen, in pixels from the top left. Drawing poses them.
DrawRect OnScreen(Playtest& play, std::initializer_list<std::string_view> names) {
    play.game().service<Renderer>().captureScreen();
    const Camera& camera = *Camera::main();
    const auto height = static_cast<float>(play.game().screen().height);
    // Starts inside out, so the first bone sets both corners. With no names it stays that way.
    DrawRect rect{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const std::string_view name : names) {
        const GameObject* bone = play.rider().object().findDescendant(name);
        if (!bone) throw std::runtime_error(fmt::format("no bone {}", name));
        const Vec3 point = camera.worldToScreenPoint(bone->transform().position());
        // Screen points count y from the bottom, so it is flipped: at a height of 1080, a y of
        // 1000 becomes 80.
        rect.min = {std::min(rect.min.x, point.x), std::min(rect.min.y, height - point.y)};
        rect.max = {std::max(rect.max.x, point.x), std::max(rect.max.y, height - point.y)};
    }
    return rect;
}

// Scales the element's bounds from UI units to pixels, so they can be compared with OnScreen: at
// 1.5 pixels per unit, 200 becomes 300.
DrawRect InPixels(const GameObject& element) {
    const DrawRect& units = RectOf(element).bounds();
    const float scale = app().service<Ui>().pixelsPerUnit();
    return {units.min * scale, units.max * scale};
}

// Each close-up shows what its list dresses: the top from the neck to the hips and out to the hands, the pants from
// the hips to the feet, the shoes, and the deck between its wheels.
TEST(OutfitCloseUps, ShowTheirItemBesideThePanelAndAboveTheCheckout) {
    // A hand, a shoe or a wheel reaches a little past its bone.
    constexpr float kAside = 40;
    constexpr float kAbove = 20;
    // Must stay a plain aggregate: the bone lists then live as long as the array, whereas a
    // constructor taking them would leave them dangling.
    const struct {
        OutfitCategory category;
        std::initializer_list<std::string_view> bones;
    } cases[] = {
        {kOutfitTop, {"Neck", "HandL", "HandR", "Hips"}},
        {kOutfitPants, {"Hips", "FootL", "FootR"}},
        {kOutfitShoes, {"FootL", "FootR"}},
        {kOutfitDeck, {"FrontWheel", "RearWheel"}},
    };
    for (const ScreenSize screen : {ScreenSize{1440, 1080}, ScreenSize{1920, 1080}, ScreenSize{2520, 1080}}) {
        // The screen size is fixed at launch, hence a new game for each instead of the fixture's.
        Playtest play({.launch = {.screen = screen}});
        play.waitForRiding();
        play.run("tap BtnMenu\nwait 0.5\ntap btnEditSkater");
        UIEditSkater& editor = *play.hub().uiEditSkater;
        for (const auto& c : cases) {
            play.run(fmt::format("tap btnsWearSelect[{}]\ntap btnsTex[3]\nwait 0.3", static_cast<int>(c.category)));
            const DrawRect item = OnScreen(play, c.bones);
            const DrawRect panel = InPixels(*editor.goThms);
            const DrawRect checkout = InPixels(editor.BtnCheck->object());
            const std::string where =
                fmt::format("{} at {}x{}", static_cast<int>(c.category), screen.width, screen.height);
            EXPECT_GT(item.min.x, kAside) << where;
            EXPECT_GT(item.min.y, kAbove) << where;
            EXPECT_LT(item.max.x, panel.min.x - kAside) << where;
            EXPECT_LT(item.max.y, static_cast<float>(screen.height) - kAbove) << where;
            // The checkout limits the item's lower edge only when the item reaches over it
            // sideways; an item wholly to its right may go lower.
            if (item.min.x < checkout.max.x) {
                EXPECT_LT(item.max.y, checkout.min.y - kAbove) << where;
            }
            // Back to the root panel, where the next category's button is.
            play.key("Escape");
        }
    }
}

}  // namespace
}  // namespace velmora
