/*
 * Shows the EX of a riding period, then its level-ups one after another, and offers a new player
 * the how-to pages. PutAddEx starts it by queueing timed calls; when the EX panel goes, RemoveEx
 * may bring up the button that leads to openHowto and turnHowtoPage.
 */
#include "flow/ui_skate.h"
#include "platform/physics/rigidbody.h"
#include "platform/text/texts.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "rider/skater.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr float kExSeconds = 5;
constexpr float kLevelUpInterval = 3;
// Shorter than the interval, so one level-up is gone half a second before the next appears.
constexpr float kLevelUpSeconds = 2.5f;

}  // namespace

void UISkate::PutAddEx(int num, int p, int s) {
    txEx->setText("EX + " + std::to_string(num));
    // A failed save changes just this text; the EX are still shown and handed to the tricks.
    txExDetail->setText(p == -1 && s == -1 ? tr("ride.saveFailed") : tr("ride.exDetail", p, s));
    goEx->setActive(true);
    invoke("RemoveEx", kExSeconds, [this] { RemoveEx(); });

    // Three raised tricks show their panels after 0, 3 and 6 seconds.
    float delay = 0;
    for (const int id : DB::instance().dbTrick.AddExp(num)) {
        invoke("levelUp", delay, [this, id] { levelUp(id); });
        delay += kLevelUpInterval;
    }
}

void UISkate::ShowHowOllie(bool isshow) {
    goHowOllie->setActive(isshow);
}

void UISkate::RemoveEx() {
    goEx->setActive(false);
    const DB& db = DB::instance();
    const bool ridesFreely = db.gameMode == DB::GameMode::MYPARK || db.gameMode == DB::GameMode::OTHERPARK;
    if (db.LoginCount != 1 || db.IsEndHowtoTrick || !ridesFreely) return;
    btnHowto->object().setActive(true);
    btnHowto->onClick = [this] { openHowto(); };
}

void UISkate::levelUp(int trickId) {
    const DBTrick& tricks = DB::instance().dbTrick;
    // AddExp has run by now, so this is the new level and the one below it is shown as the old.
    const int level = static_cast<int>(tricks.GetLv(trickId, true));
    txLvTrick->setText(tricks.GetTrickInfo(trickId)->Name);
    txLvBefor->setText(tr("common.level", level - 1));
    txLvAfter->setText(tr("common.level", level));
    txLvScoreBefor->setText(std::to_string(tricks.GetScoreByLv(trickId, level - 1)));
    txLvScoreAfter->setText(std::to_string(tricks.GetScoreByLv(trickId, level)));
    goLv->setActive(true);
    invoke("RemoveLv", kLevelUpSeconds, [this] { goLv->setActive(false); });
}

void UISkate::openHowto() {
    // Set on opening, so a later RemoveEx does not offer the pages again.
    DB::instance().IsEndHowtoTrick = true;
    goHowFirst->setActive(true);
    goHowSecond->setActive(false);
    goHowto->setActive(true);
    btnHowOk->onClick = [this] { turnHowtoPage(); };
    btnHowto->object().setActive(false);
    if (skater) skater->Rigi->setVelocity({});
}

void UISkate::turnHowtoPage() {
    // Has to be read before the first page is hidden: the first press turns to the second page,
    // the next one closes the panel.
    goHowto->setActive(goHowFirst->activeSelf());
    goHowFirst->setActive(false);
    goHowSecond->setActive(true);
}

}  // namespace velmora
