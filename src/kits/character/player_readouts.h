#pragma once

#include "engine/core/colour.h"
#include "kits/character/arsenal.h"

namespace kerb {

class Image;
class Label;
class PlayerInput;

/// Shows the player's health, ammunition and sights, and the buttons that suit what is in the hand.
class PlayerReadouts : public Component {
public:
    Ref<PlayerInput> player;
    Ref<Image> healthBar, hurtFlash, crosshair;
    Ref<Label> ammunition;
    Colour healthColour, warningColour;
    Ref<Object> scope;
    std::vector<Ref<Object>> whenArmed, whenUnarmed;  // switched when that changes
    /// The ammunition display has a new gun or a new count.
    Event<Gun&> ammunitionShown;

private:
    void onStart() override;
    void onLateFrame() override;
    void showGun(Ref<Gun> gun);
    void showSights();

    Ref<Health> health_;
    Ref<Arsenal> arsenal_;
    Ref<Gun> shownGun_;
    int shownRounds_ = -1;
};

}  // namespace kerb
