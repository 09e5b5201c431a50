/*
 * Enters a battle on a 4:3 and on a 21:9 screen and checks, while the entry list is up, that all
 * four corners of the start field appear in the part of the picture above the list.
 */
#include <gtest/gtest.h>

#include "battle/battle_manager.h"
#include "battle/ui_battle.h"
#include "platform/render/camera.h"
#include "platform/scene/application.h"
#include "platform/scene/scene.h"
#include "platform/ui/control.h"
#include "platform/ui/ui.h"
#include "playtest/party.h"

namespace velmora {
namespace {

BattleManager& BattleOf(Playtest& player) {
    return player.game().scene().find("Attach")->require<BattleManager>();
}

// Above the entry list, the view takes in the whole field that the riders are dropped into at the start.
TEST(Battle, EntryViewLooksOverTheFieldOfTheStart) {
    constexpr float kHalfField = 40;
    for (const ScreenSize screen : {ScreenSize{1440, 1080}, ScreenSize{2520, 1080}}) {
        Playtest player({.launch = {.screen = screen}});
        player.waitForRiding();
        EnterBattle(player);
        UIBattle& ui = *BattleOf(player).uiBattle;
        ASSERT_TRUE(player.until([&] { return ui.IsShowEntryList(); }, 70));
        player.wait(0.1);
        app().service<Ui>().layOut();
        // The layout works in units and the camera in pixels, so the list's edge is converted
        // before the two are compared.
        const float listTop = RectOf(*ui.goEntryList).bounds().min.y * app().service<Ui>().pixelsPerUnit();
        const Camera& camera = *Camera::main();
        for (const Vec3 corner : {Vec3{-1, 0, -1}, Vec3{-1, 0, 1}, Vec3{1, 0, -1}, Vec3{1, 0, 1}}) {
            const Vec3 point = camera.worldToScreenPoint(corner * kHalfField);
            // Screen points count y from the bottom, the layout from the top: at a height of 1080,
            // a y of 900 lies 180 below the top edge.
            const float fromTop = static_cast<float>(screen.height) - point.y;
            // A point behind the camera can still get x and y within the screen; only its depth
            // gives it away.
            EXPECT_GT(point.z, 0);
            EXPECT_TRUE(point.x > 0 && point.x < static_cast<float>(screen.width)) << point.x;
            EXPECT_TRUE(fromTop > 0 && fromTop < listTop) << fromTop << " above " << listTop;
        }
    }
}

}  // namespace
}  // namespace velmora
