/*
 * Puts a rider where it belongs: at a mission's start, on a free spot in the park, in the menu or
 * at the partner of a warp gate. `ToEntry` is the thorough way, which halts the rider and drops
 * its score before it branches on the game mode. `ChangePark` only clears the counts and lets the
 * rider fall in at a random position. The menu methods switch between POSE and IDLE and finish by
 * setting the receiver.
 */
#include <algorithm>

#include "flow/ui_controller.h"
#include "flow/ui_skate.h"
#include "park/park_editor.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "rider/camera/camera_controller.h"
#include "rider/skater.h"
#include "rider/skater_run.h"
#include "rider/skater_score.h"
#include "rider/skater_state.h"
#include "state/db.h"

namespace velmora {
namespace {

using enum SkaterState::State;

struct MissionStart {
    Vec3 position;
    // In degrees; the entries that name no heading get this one.
    float heading = 270;
};

/// By mission id.
constexpr MissionStart kMissionStarts[] = {
    {{28, 1, 0}},        {{28, 1, 0}},  {{111, 14, 0}},  {{40, 1, -8}},       {{2, 62, 2}},
    {{69, 1, 170}, 180}, {{62, 1, 64}}, {{188, 1, 187}}, {{224, 15, 125.5f}}, {{216, 27, 133}},
    {{10, 1, 0}},        {{17, 6, 0}},  {{23, 4, 0}},    {{15, 3, 0}, 180},   {{0, 30, 155}, 180},
};

constexpr float kFirstClearance = 3;
constexpr float kLaterClearance = 2;
constexpr float kRaise = 10;
constexpr int kMostRaises = 20;
constexpr float kTrickSetupTurn = 40;
constexpr float kLoneGateForce = 30000;

}  // namespace

void Skater::ToEntry() {
    // Drops a delayed call that is still waiting, so that the rider is not put back a second time.
    cancelInvoke("ToEntry");
    halt();
    // Stays set until the next `Ollie` clears it.
    IsPutBack = true;
    Tra->setLocalScale(kOne);
    dropScore();
    if (DB::instance().gameMode == DB::GameMode::MISSIONPARK) {
        toMissionStart();
    } else {
        toFreeSpot();
    }
}

void Skater::toMissionStart() {
    const int id = DB::instance().CurrentMissionId;
    // An id outside the table leaves the rider where it stands, with the default heading.
    const MissionStart start =
        id >= 0 && id < std::ssize(kMissionStarts) ? kMissionStarts[id] : MissionStart{Tra->position()};
    yy = start.heading;
    Tra->setPose(start.position, Quat::euler(0, yy, 0));
    if (!isInWaterPark()) return;
    cameraController->WaitSkateUpdate = 0;
    flgSplashed = false;
    if (const GameObject* effect = app().scene().find("splash")) effectSplash = effect->get<ParticleSystem>();
}

// Tests a sphere just above the spot and goes up 10 at a time while it is blocked, so two blocked
// tests end 20 higher. After 20 raises the last height is taken untested.
void Skater::toFreeSpot() {
    const Vec3 centre = uiController->parkEditor->TempCenter;
    Vec3 spot = DB::instance().GetRandomPosition(centre.x, centre.z);
    auto& physics = app().service<Physics>();
    for (int raises = 0; raises < kMostRaises; ++raises) {
        if (!physics.checkSphere(spot + kUp, raises == 0 ? kFirstClearance : kLaterClearance, &object())) break;
        spot.y += kRaise;
    }
    Tra->setPosition(spot);
    // The centre is taken at the rider's own height, so that it turns without tilting.
    face(withY(centre, spot.y));
}

void Skater::ChangePark() {
    score->Points = 0;
    cntCheckOnePark = 0;
    ParkEditor& park = *uiController->parkEditor;
    park.ActivateRunPlate(skrun->OnRun);
    Tra->setPosition(DB::instance().GetRandomPosition(park.TempCenter.x, park.TempCenter.z));
    // AIR lets the rider drop onto the new park from the random position.
    skst->ToState(AIR);
    endManual();
}

void Skater::ToMenu() {
    // A grind or a fall has to end before the menu can open.
    if (skst->isIn(GRIND, FALLOVER)) return;
    skeui->SkateBack();
    Rigi->setVelocity({});
    uiController->OpenMenu();
    skst->ToState(POSE, true);
}

void Skater::MenuToSkate() {
    PreVel = {};
    skst->ToState(IDLE);
    SetReceiver();
}

void Skater::IdleOnMenu() {
    skst->ToState(IDLE);
    Tra->rotateAround(Tra->position(), Tra->up(), kTrickSetupTurn);
    SetReceiver();
}

void Skater::PoseOnMenu(bool returnRot) {
    // Undoes the turn of `IdleOnMenu`. Pass true only after that call, or the rider ends up 40
    // degrees off.
    if (returnRot) Tra->rotateAround(Tra->position(), Tra->up(), -kTrickSetupTurn);
    skst->ToState(POSE);
    SetReceiver();
}

void Skater::Warp(Vec3 to) {
    Tra->setPosition(to);
}

void Skater::SeekAndWarp(Vec3 from) {
    const std::vector<Vec3>& gates = DB::instance().WarpPositions;
    // A single gate has no partner, so the rider is thrown upwards instead.
    if (gates.size() < 2) {
        Rigi->addForce(kUp * kLoneGateForce);
        return;
    }
    // The search compares positions exactly, so `from` must be a gate's stored position.
    const auto entered = static_cast<std::size_t>(std::ranges::find(gates, from) - gates.begin());
    // Neighbours in the list form pairs: flipping the lowest bit takes 0 to 1, 1 to 0, 2 to 3. An
    // unknown gate leads to the first one. With three gates, entering the last gives 3, which is
    // out of range, and the rider stays.
    const std::size_t partner = entered < gates.size() ? entered ^ 1U : 0;
    if (partner < gates.size()) Warp(gates[partner]);
}

}  // namespace velmora
