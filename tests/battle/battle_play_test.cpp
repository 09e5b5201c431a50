/*
 * Plays one battle with a single player to check two limits on the rider: pushed for eight seconds
 * from beside the outermost jib it gets less than 20 units further, and a stick held sideways
 * stops turning it once the battle is finished.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "battle/battle_manager.h"
#include "battle/time_manager.h"
#include "park/jib_kinds.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "playtest/party.h"
#include "rider/skater.h"

namespace velmora {
namespace {

// A stick held at the end turns the rider on the spot, until the controls go.
TEST(Battle, KeepsItsRidersInsideItsParkAndTheStickLetsGoAtTheFinish) {
    Playtest player;
    player.waitForRiding();
    EnterBattle(player);
    const BattleManager& battle = player.game().scene().find("Attach")->require<BattleManager>();
    ASSERT_TRUE(player.until([&] { return battle.timeManager->IsOnBattle(); }, 70));

    float farthest = 0;
    for (const GameObject* jib : player.game().scene().findAllWithTag(kJibTag)) {
        farthest = std::max(farthest, jib->transform().position().x);
    }
    Skater& rider = player.rider();
    // The pose and yy get the same 90 degrees, so the push takes the rider further out along x.
    rider.Tra->setPose({farthest, 0, 0}, Quat::euler(0, 90, 0));
    rider.yy = 90;
    player.stick(Playtest::Stick::Push, {0, 1});
    player.wait(8);
    EXPECT_LT(rider.Tra->position().x, farthest + 20);

    rider.Rigi->setVelocity({});
    player.stick(Playtest::Stick::Push, {1, 0});
    ASSERT_TRUE(player.until([&] { return battle.IsFinished; }, 70));
    // Read only after the finish, so a stick that still worked would show in the next two seconds.
    const float heading = rider.yy;
    player.wait(2);
    EXPECT_NEAR(rider.yy, heading, 0.5f);
}

}  // namespace
}  // namespace velmora
