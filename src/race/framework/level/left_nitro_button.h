#pragma once

#include "engine/scene/component.h"

namespace kerb {

class UiRect;

/// The part of a scene's manager that keeps the left nitro button just above whatever steers.
class LeftNitroButton : public Component {
public:
    Ref<UiRect> nitroButtonLeft;

    void MoveLeftNitroButton(float targetY);
    void setLeftNitroButtonOnStart();
};

}  // namespace kerb
