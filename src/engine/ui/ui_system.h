#pragma once

#include "engine/input/key.h"
#include "engine/render/overlay.h"
#include "engine/ui/controls.h"

/// The interface as a whole, for the frame loop and for tools.
namespace kerb::ui {

/// Hands this frame's touches, keys and typed text to the controls.
void dispatchInput();
/// Lays out and draws every canvas.
const Overlay& buildOverlay();

/// The control that a finger at this pixel would get; empty where there is none or a graphic is in the way.
Ref<Control> controlAt(Vec2 pixel);
bool blocksTouchAt(Vec2 pixel);
/// Live, on screen, and neither clipped nor faded away; in drawing order.
std::vector<Ref<Control>> visibleControls();
std::vector<Ref<Label>> visibleLabels();
/// Not locked, by itself or by a group above it.
bool usable(const Control& control);
/// Visible, usable and not behind a graphic that blocks touches: keys may work it.
bool reachable(const Control& control);
/// Whether a key that is down has worked a control, and so must do nothing else.
bool tookKey(Key key);
/// The control that the gamepad has picked out in a menu, if any.
Ref<Control> focus();

}  // namespace kerb::ui
