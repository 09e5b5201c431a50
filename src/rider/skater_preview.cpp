/*
 * Shows off a trick or a grind by walking the rider through its states on timers. An air trick is
 * a crouch and, 0.3 seconds later, the ollie. A grind is a longer chain in which each step
 * schedules the next: crouch, hop, one second of grinding, hop off.
 */
#include "flow/ui_controller.h"
#include "platform/physics/rigidbody.h"
#include "rider/skater.h"
#include "rider/skater_state.h"

namespace velmora {
namespace {

using enum SkaterState::State;

constexpr float kPreviewLift = 0.5f;
constexpr float kCrouchSeconds = 0.3f;
constexpr float kHopOnSeconds = 0.15f;
constexpr float kGrindSeconds = 1;
constexpr float kHopOnForce = 15000;
constexpr float kHopOffForce = 10000;

}  // namespace

void Skater::ShowTrick(const std::string& name) {
    // A rider that is already this high is not lifted again, so repeated previews do not climb.
    if (DisHigh < kPreviewLift) {
        DisHigh += kPreviewLift;
        uiController->PosBackSkater.y += kPreviewLift;
    }
    skst->TrickName = name;
    skst->ToState(CROUCH, true);
    invoke("ShowTrickOllie", kCrouchSeconds, [this] { ShowTrickOllie(); });
}

void Skater::ShowTrickOllie() {
    skst->ToState(OLLIE, true);
    SoundPut("ollie", 0.1f);
}

void Skater::ShowTrickGrind(const std::string& name) {
    // Ignores a request while an earlier preview is in the air or grinding.
    if (skst->isIn(OLLIE, GRIND)) return;
    skst->TrickName = "Ollie";
    skst->GrindName = name;
    skst->ToState(CROUCH);
    invoke("ShowTrickGrindOllie", kCrouchSeconds, [this] { ShowTrickGrindOllie(); });
}

void Skater::ShowTrickGrindOllie() {
    skst->ToState(OLLIE);
    Rigi->addForce(kUp * kHopOnForce);
    invoke("ShowGrind", kHopOnSeconds, [this] { ShowGrind(); });
}

void Skater::ShowGrind() {
    skst->ToState(GRIND);
    Rigi->setVelocity({});
    // With no gravity and no speed the rider hangs where the hop took it; `EndGrind` must run to
    // give gravity back.
    Rigi->useGravity = false;
    invoke("EndGrind", kGrindSeconds, [this] { EndGrind(); });
}

void Skater::EndGrind() {
    Rigi->useGravity = true;
    skst->ToState(OLLIE);
    Rigi->addForce(kUp * kHopOffForce);
}

}  // namespace velmora
