/*
 * Plays the drawn tricks one by one. Each frame, once the camera has arrived, the rider's state
 * picks the step: crouch, offer the tap, wait out jump and landing, then crouch again or show the
 * end. tapCount is both the number of jumps made and the index of the next result, so nextTrick
 * may be asked only while results remain. Closing the end screen resets the count and hands
 * control back to the controller.
 */
#include "flow/tricks/ui_gacha.h"

#include <fmt/format.h>

#include "flow/tricks/ui_trick_row.h"
#include "flow/ui_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "rider/camera/camera_controller.h"
#include "rider/skater.h"
#include "rider/skater_state.h"
#include "state/db.h"

namespace velmora {
namespace {

using State = SkaterState::State;

/// Shares of the length of the crouch's clip and of the trick's.
constexpr float kCrouchSettled = 0.2f;
constexpr float kSlowFrom = 0.2f;
constexpr float kSlowUntil = 0.6f;
constexpr float kSlowTimeScale = 0.3f;
constexpr float kExtraJumpForce = 4000;
/// The first effect greets every rare trick; each further star has one of its own on top.
constexpr int kRareStars = 3;

}  // namespace

void UIGacha::start() {
    btnTap->onClick = [this] { jump(); };
    btnOkSingle->onClick = [this] { end(); };
    btnOkResult->onClick = [this] { end(); };
}

void UIGacha::update() {
    if (isOnStage()) runStage();
}

void UIGacha::onDisable() {
    // The time scale belongs to the whole app, so a stage disabled in mid-jump would otherwise
    // leave the game in slow motion.
    slowTime(false);
}

Skater& UIGacha::skater() const {
    return *uiController->skater;
}

const TrickInfo& UIGacha::nextTrick() const {
    const DBTrick& tricks = DB::instance().dbTrick;
    return *tricks.GetTrickInfo(tricks.GachaResults.at(tapCount));
}

bool UIGacha::isOnStage() const {
    const CameraController& camera = *uiController->cameraController;
    return camera.mode == CameraController::ModeCamera::GACHA && camera.OnGachaEnterSec <= 0;
}

void UIGacha::runStage() {
    const SkaterState& rider = *skater().skst;
    const float clipTime = rider.GetClipTime();
    // Set on each frame before the early return, so time also returns to normal during the jump:
    // at 0.4 of the clip the scale is 0.3, at 0.6 it is 1 again.
    slowTime(rider.isIn(State::OLLIE) && clipTime > kSlowFrom && clipTime < kSlowUntil);

    // The last tap already brings tapCount up to LengthGacha, so without this wait the end would
    // be shown over the final jump.
    if (rider.isIn(State::OLLIE, State::RANDING)) return;
    if (tapCount == LengthGacha) {
        showEnd();
    } else if (!rider.isIn(State::CROUCH)) {
        crouchForNextTrick();
    } else if (clipTime > kCrouchSettled && !btnTap->object().activeSelf()) {
        // The test for a hidden button makes this run once per crouch instead of on each frame.
        offerTap();
    }
}

void UIGacha::slowTime(bool isSlow) {
    app().time().scale = isSlow ? kSlowTimeScale : 1;
}

void UIGacha::crouchForNextTrick() {
    skater().OllieBtnDown();
    setEffects(nextTrick().Star);
}

void UIGacha::offerTap() {
    const TrickInfo& trick = nextTrick();
    btnTap->object().setActive(true);
    goCard->setActive(false);
    txStar->setText(StarsText(trick.Star));
    txTrick->setText(trick.Name);
    txScore->setText(std::to_string(trick.Score));
    // tapCount counts finished jumps, so after three of eleven the label reads "4 / 11".
    txCount->setText(LengthGacha == 1 ? "" : fmt::format("{} / {}", tapCount + 1, LengthGacha));
    goTxDuplicate->setActive(DB::instance().dbTrick.Tricks.at(trick.ID) > 1);
}

void UIGacha::jump() {
    // Fetched before the count rises; afterwards nextTrick would give the following trick, or fail
    // past the last one.
    const TrickInfo& trick = nextTrick();
    ++tapCount;
    skater().Ollie(trick);
    skater().Rigi->addForce(kUp * kExtraJumpForce);
    setEffects(0);
    // Hiding the button also lets runStage offer the next tap, since it waits for an inactive one.
    btnTap->object().setActive(false);
    goCard->setActive(true);
}

void UIGacha::setEffects(int stars) const {
    const std::vector<Ref<ParticleSystem>>& effects = skater().effectsGacha;
    effects.front()->object().parent()->setActive(stars >= kRareStars);
    for (const Ref<ParticleSystem>& effect : effects) effect->stop();
    if (stars < kRareStars) return;
    effects.front()->play();
    // Three stars pick index 0, the front effect again; five pick index 2. The list needs an entry
    // for each star count from three up to the highest.
    effects.at(stars - kRareStars)->play();
}

void UIGacha::showEnd() {
    if (LengthGacha == 1) {
        btnOkSingle->object().setActive(true);
    } else if (!goResult->activeSelf()) {
        // runStage calls this on each frame until the player confirms, so the rows are filled just
        // once, while the result panel is still hidden.
        const DBTrick& tricks = DB::instance().dbTrick;
        // Each bar takes the result of its own index, so there must be at least as many results as
        // bars.
        for (std::size_t i = 0; i < resultBars.size(); ++i) {
            resultBars[i]->SetInfo(*tricks.GetTrickInfo(tricks.GachaResults.at(i)), 0, true);
        }
        goCard->setActive(false);
        goResult->setActive(true);
    }
}

void UIGacha::end() {
    tapCount = 0;
    slowTime(false);
    goCard->setActive(false);
    goResult->setActive(false);
    btnOkSingle->object().setActive(false);
    uiController->EndGacha();
}

}  // namespace velmora
