#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace kerb {

class Camera;

/// A short film that plays when its object is shown. The actors are its children.
class Cutscene : public Component {
public:
    /// In the cutscene's own frame.
    struct View {
        Vec3 eye, subject;
    };
    /// One unbroken move of the camera.
    struct Take {
        View from, to;
        float seconds = 4;
        float fieldOfView = 40;
        std::function<void()> action;  // as it begins
    };

    Ref<Camera> camera;
    std::vector<Take> takes;
    Event<> cut;  // from one take to the next
    /// The last picture then holds, for a fade, and the cutscene hides itself once the camera is put away.
    Event<> ended;

private:
    void onEnable() override { run(play()); }
    Routine play();
    Routine film(const Take& take);
};

}  // namespace kerb
