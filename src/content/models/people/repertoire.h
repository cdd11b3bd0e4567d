// The states that the controllers of moves.cpp are put together from, by subject.
#pragma once

#include "content/models/people/stance.h"

namespace kerb::moves {

using States = std::vector<AnimatorState>;

inline AnimatorState state(std::string name, AnimationPtr animation, std::vector<AnimatorState::Condition> when = {},
                           float fade = 0.18f) {
    return {.name = std::move(name), .points = {{std::move(animation)}}, .when = std::move(when), .fade = fade};
}

Stance fightingStance();

// Base layer
/// Getting in and out, and sitting on the sill.
States vehicleStates();
States driverStates();
States riderStates(float saddleHeight);
AnimatorState passengerState(bool pillion);
States blowStates();
States emoteStates();

// Upper body
States gunStates();
States talkStates();
AnimatorState flinchState();
AnimatorState guardState();
AnimatorState throwState();

}  // namespace kerb::moves
