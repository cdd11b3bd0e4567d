#pragma once

#include "engine/scene/template.h"

namespace kerb {

/// Plays an effect that removes itself each time its object is shown, and then hides the object for the next time.
class EffectSwitch : public Component {
public:
    Template effect;

    explicit EffectSwitch(Template effect) : effect(std::move(effect)) {}

private:
    void onEnable() override { run(play()); }
    Routine play();
};

}  // namespace kerb
