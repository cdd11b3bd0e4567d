/*
 * Fills the input system with the table of keys. Each call ties an action's name to the keys and
 * gamepad inputs that trigger it, and the last four build signed axes from opposing inputs. The
 * on-screen stick and look pad read those axes by the same strings, so a name changed here must
 * change there too.
 */
#include "kits/controls/actions.h"

#include "engine/input/input.h"

namespace kerb::actions {

void bindDefaults() {
    using enum Key;
    // A key may serve two actions only if their controls are never on screen together.
    // The first key of each is the one that its button shows.
    input::bind(pause, {P, PadStart});
    input::bind(confirm, {Return, PadA});
    input::bind(back, {Escape, Backspace, PadB});
    input::bind(previous, {Left, A, PadLeft, PadLeftShoulder});
    input::bind(next, {Right, D, PadRight, PadRightShoulder});

    input::bind(vehicle, {F, PadY});
    input::bind(phone, {Tab, PadUp});
    // Shares Tab with `phone`, so the two controls must take turns on screen, or one press would
    // answer to both.
    input::bind(putAway, {Tab, PadY});
    input::bind(call, {Return});
    // Relies on the ten digit keys being consecutive in `Key`: i = 7 binds the action "7" to
    // Digit0 + 7.
    for (int i = 0; i < 10; ++i) input::bind(digit(char('0' + i)), {Key(int(Digit0) + i)});
    input::bind(map, {M, PadBack});

    input::bind(jump, {Space, PadA});
    input::bind(sprint, {LeftShift, PadLeftStick});
    input::bind(fire, {E, LeftControl, MouseLeft, PadRightShoulder});
    input::bind(aim, {Q, MouseRight, PadLeftShoulder});
    input::bind(reload, {R, PadX});
    input::bind(weapons, {X, PadDown});
    input::bind(throwBall, {B, PadLeft});
    input::bind(drone, {V, PadRight});

    input::bind(gas, {W, Up, PadRightTrigger});
    input::bind(brake, {S, Down, PadLeftTrigger});
    input::bind(steerLeft, {A, Left, LeftStickLeft});
    input::bind(steerRight, {D, Right, LeftStickRight});
    input::bind(handbrake, {Space, PadA});
    input::bind(boost, {LeftShift, PadX});
    input::bind(superBoost, {Q, PadLeftShoulder});
    input::bind(stunt, {T, PadDown});
    input::bind(horn, {H, PadLeftStick});
    input::bind(camera, {C, PadRightStick});
    input::bind(respawn, {R, PadLeft});
    input::bind(drift, {V, PadRight});
    input::bind(climb, {Space, PadRightTrigger});
    input::bind(descend, {LeftShift, PadLeftTrigger});

    // The inputs that lower an axis come first and those that raise it second, so A pulls
    // "Horizontal" below zero.
    input::bindAxis("Horizontal", {A, Left, LeftStickLeft}, {D, Right, LeftStickRight});
    input::bindAxis("Vertical", {S, Down, LeftStickDown}, {W, Up, LeftStickUp});
    input::bindAxis("Look X", {RightStickLeft}, {RightStickRight});
    input::bindAxis("Look Y", {RightStickDown}, {RightStickUp});
}

}  // namespace kerb::actions
