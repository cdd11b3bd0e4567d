// Labels that change by themselves, in real time.
#pragma once

#include "engine/scene/component.h"

namespace kerb::Pelto {

/// Blinks the label beside it, even in a pause.
class TextAlpha : public Component {
public:
    float fadeSpeed = 2;

private:
    void onFrame() override;
};

/// Keeps the frame rate in the label beside it.
class FramerateCounter : public Component {
public:
    float updateInterval = 0.5f;  // seconds

private:
    void onFrame() override;

    float elapsed_ = 0;
    int frames_ = 0;
};

}  // namespace kerb::Pelto
