#pragma once

#include "park/park_editor.h"
#include "platform/math/random.h"
#include "platform/scene/transform.h"

namespace velmora {

/// Adds single objects of every kind that is free to have, spread about the standing park, until it has that many.
inline void FillPark(ParkEditor& editor, std::int64_t objects = ParkEditor::NumJibMax) {
    constexpr int kFreeKinds = 42;
    constexpr float kReach = 70;
    Random random(1);
    for (int i = 0; editor.jibList->GetJibsCount() < objects; ++i) {
        editor.AppearJib(i % kFreeKinds, false);
        editor.SelectTransform->setPose({random.real(-kReach, kReach), 0, random.real(-kReach, kReach)},
                                        Quat::euler(0, random.real(0, 360), 0));
    }
    editor.SelectTransform = nullptr;
}

}  // namespace velmora
