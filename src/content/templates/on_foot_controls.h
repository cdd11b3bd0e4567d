#pragma once

#include "content/templates/characters.h"
#include "engine/ui/graphics.h"
#include "kits/character/player_readouts.h"

namespace kerb {

/// The controls and read-outs of a player on foot. The stick is at the bottom left, the buttons fill 560 × 480 units at
/// the bottom right, with the ammunition, and the health bar ("Health", 360 × 56) lies at the middle of the top edge.
struct OnFootControls {
    Object& root;     // "OnFootControls"
    Object& buttons;  // the stick, the look pad and every button, without the read-outs
    Button &jump, &sprint, &punch, &shoot, &aim, &reload;
    PlayerReadouts& readouts;
};

Sprite crosshairSprite();

/// Add it before anything else on the canvas: its look pad lies under the whole screen.
OnFootControls addOnFootControls(Object& canvas, const characters::Player& player);

}  // namespace kerb
