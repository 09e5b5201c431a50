/*
 * Builds what is shown over the park during and after a mission run: timer, countdown, verdict,
 * trick panel and a closing question. All of it sits in one group that fills the canvas. The group
 * itself stays active while its five parts start hidden, so `MissionManager` can switch each part
 * through the field bound to it.
 */
#include "content/screens/kit.h"
#include "content/screens/mission_screens.h"
#include "content/screens/trick_rows.h"
#include "flow/missions/mission_manager.h"
#include "flow/tricks/ui_trick_row.h"
#include "flow/ui_controller.h"
#include "state/db_trick.h"

namespace velmora {
namespace {

using namespace kit;
using namespace theme;

Node BigText() {
    // Sets the outline by hand, since `outlined` would use the panel colour and a width of 180 *
    // 0.08 = 14.4. `also` runs once the label exists.
    return Text().textSize(180).also([](GameObject& object) {
        TextStyle& style = object.require<Label>().style;
        style.outlineWidth = 14;
        style.outlineColor = kText;
    });
}

// Contains the texts for success and for failure, both active as built. Whoever shows the verdict
// has to switch off the one that does not apply.
Node Verdict(MissionManager& run) {
    return Board({Row({Icon(icons::kEmojiEvents, 96), Phrase("mission.success").textSize(96)})
                      .textColor(kCoin)
                      .as(run.goTxSuccess),
                  Phrase("mission.failed").textSize(96).color(kBad).as(run.goTxFailed),
                  Row({Text().textSize(120).as(run.txRecord), Text().textSize(60).color(kMuted).as(run.txMisScore)}),
                  MainButton("mission.next").width(440).as(run.btnNext, "btnNext")})
        .align(0.5f)
        .padding(56)
        .width(1000);
}

Node ExPanel(MissionManager& run) {
    return Board({Row({Title("mission.earned"), Text().textSize(72).color(kEx).as(run.txAchieve), Spacer(),
                       Pill({CurrencyMark(Currency::Ex), Text().as(run.txHaveEx)}).color(kSunken)}),
                  Note("mission.exNote").left(),
                  Grid(2, Nodes(DBTrick::kQueueSlots, TrickBar().into(run.tableTricks, "tableTricks"))).gap(14),
                  Row({MainButton("mission.collect").width(440).as(run.btnAchieve, "btnAchieve"),
                       TextButton("mission.end").width(440).as(run.btnEnd, "btnEnd")})
                      .justify(0.5f)})
        .width(1700);
}

Node GachaOffer(MissionManager& run) {
    return Scrim({Board({Icon(icons::kCasino, 96).color(kAccent), Phrase("mission.gachaOffer").textSize(42).wrap(),
                         Row({TextButton("common.no").width(320).as(run.btnToNo, "btnToNo"),
                              MainButton("common.yes").width(320).as(run.btnToYes, "btnToYes")})})
                      .align(0.5f)
                      .gap(36)
                      .padding(56)
                      .width(1060)});
}

}  // namespace

void BuildMissionRun(Scene& scene, UIController& hub) {
    GameObject& canvas = NewCanvas(scene, "MissionRun", Depth::Popups);
    // The manager has to exist before the tree is described, because the helpers take references
    // to its fields.
    auto& run = *(hub.missionManager = canvas.add<MissionManager>());
    run.uiController = hub;
    Group({Pill({Icon(icons::kTimer, 56).color(kAccent), Text().textSize(64).minWidth(100).as(run.txLastSec)})
               .untouchable()
               .at(kTopLeft, {kMargin + 12, 24})
               .as(run.goTimer)
               .hidden(),
           BigText().at(kTop, {0, 80}).as(run.txCountDown).hidden(),
           Group({Phrase("mission.finish")
                      .textSize(200)
                      .color(kAccent)
                      .outlined()
                      .at(kCentre, {0, -220})
                      .as(run.goTxFinish),
                  Verdict(run).as(run.goVerdict)})
               .fill()
               .as(run.goFinish)
               .hidden(),
           ExPanel(run).as(run.goExTrick).hidden(), GachaOffer(run).as(run.goToTrick).hidden()})
        .fill()
        .build(canvas);
}

}  // namespace velmora
