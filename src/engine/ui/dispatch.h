// The three ways in which the player reaches a control.
#pragma once

#include "engine/input/key.h"
#include "engine/ui/survey.h"

namespace kerb::ui {

void dispatchFingers();
void dispatchKeys();

/// Whether a gamepad key picks controls now. During play it does not: it is steering something.
bool navigates(Key key, const Survey& survey);
/// Whether the key would move a focus that is showing, which comes before any shortcut on it.
bool movesFocus(Key key);
/// Moves the focus, or the focused slider, the way that the key points.
void navigate(Key key);
/// Lets go of a focus that the player can no longer reach, or no longer wants.
void reviewFocus();

}  // namespace kerb::ui
