/*
 * Extends the common scene into a battle: it adds the park's bounds, the clock, the battle screen
 * and the rank panel, and links them through the hub and the battle manager.
 */
#include "battle/battle_manager.h"
#include "battle/time_manager.h"
#include "battle/ui_battle.h"
#include "battle/ui_rank.h"
#include "content/park/scenery/scenery.h"
#include "content/scenes/scenes.h"
#include "content/screens/battle_screen.h"
#include "flow/progress_manager.h"
#include "flow/ui_controller.h"
#include "flow/ui_skate.h"
#include "park/park_editor.h"
#include "platform/scene/scene.h"
#include "platform/ui/control.h"

namespace velmora {

void BuildBattlePark(Scene& scene) {
    UIController& hub = BuildCommonScene(scene);
    hub.parkEditor->goParkBounds = AddParkBounds(scene);
    // The clock has to exist before the screen, whose builder binds the timer and countdown labels
    // to it.
    UIBattle& screen = BuildBattleScreen(scene, hub.object().add<TimeManager>());
    hub.goUiBattle = screen.object();
    hub.uiRank = BuildRankPanel(scene);

    auto& battle = hub.object().add<BattleManager>();
    battle.cameraController = hub.cameraController;
    battle.uiBattle = screen;
    // Manager and screen refer to each other, so this link can be made only once both exist.
    screen.battleManager = battle;

    // A battle has no menu, and its live list stands where the score would.
    hub.BtnMenu->object().setActive(false);
    // `goCanvasSkate` was set by `BuildCommonScene`, which therefore has to run first.
    auto& display = hub.progressManager->goCanvasSkate->require<UISkate>();
    display.rectPosScoreMul->anchoredPosition = ScoreSpotInBattle();
    display.SwitchScorePosition(false);
}

}  // namespace velmora
