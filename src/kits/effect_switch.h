#pragma once

#include "engine/scene/template.h"

namespace kerb {

/// Plays an effect that removes itself each time its object is shown, and then hides the object for the next time.
class EffectSwitch : public Component {
public:
    Template effect;
    float size;  // scales it

    explicit EffectSwitch(Template effect, float size = 1) : effect(std::move(effect)), size(size) {}

private:
    void onEnable() override { run(play()); }
    Routine play();
};

}  // namespace kerb
