#pragma once

#include "engine/ui/controls.h"

namespace kerb::theme {

/// Pins a key cap with the shortcut of this object's control to its corner, while the player is on a keyboard.
class KeyBadge : public Component {
public:
    Vec2 corner{1, 0};

private:
    void onCreate() override { control_ = get<Control>(); }
    void onLateFrame() override;
    void buildCap();

    Ref<Control> control_;
    Ref<Object> cap_;
    std::string shortcut_;  // the one on the cap
};

}  // namespace kerb::theme
