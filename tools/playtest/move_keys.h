#pragma once

#include "engine/input/input.h"

namespace kerb {

/// What a scripted walker or driver wants held down.
struct MoveKeys {
    bool forward = false, back = false, left = false, right = false, boost = false;
};

/// Presses those keys and lets go of the others.
inline void holdKeys(MoveKeys keys) {
    input::feed::key(Key::W, keys.forward);
    input::feed::key(Key::S, keys.back);
    input::feed::key(Key::A, keys.left);
    input::feed::key(Key::D, keys.right);
    input::feed::key(Key::LeftShift, keys.boost);
}

}  // namespace kerb
