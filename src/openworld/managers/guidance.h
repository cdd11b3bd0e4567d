// What shows the player the way.
#pragma once

#include "engine/scene/component.h"

namespace kerb {

class Label;
class RouteLine;
class ScreenOffsetIndicator;

/// Aims the off-screen arrow at wherever the player is meant to go, through whichever camera is in use.
class Signpost : public Component {
public:
    Ref<ScreenOffsetIndicator> arrow;
    Ref<Object> plate;  // under the arrow, and shown with it
    Ref<RouteLine> route;
    Ref<Object> goal;  // for when the route has no destination

private:
    void onLateFrame() override;
};

/// On a first visit to the city, nudges the player towards a vehicle and then towards the phone.
class FirstSteps : public Component {
public:
    Ref<Label> hint;      // shown by its own object
    Ref<Object> notices;  // the hint makes way for any child of it
    Ref<Object> phoneHalo;
    Ref<Signpost> signpost;

private:
    void onStart() override;
    Routine guide();
    Routine leadToVehicle();
    Routine pointOutPhone();
    /// Nothing hides the hint.
    void say(std::string_view line = {});
};

}  // namespace kerb
