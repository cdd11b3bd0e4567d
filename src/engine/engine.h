#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/device.h"

namespace kerb {

/// One run of the game, and its frame loop. There is one at a time; ending it resets every run-wide static.
class Engine {
public:
    struct Options {
        std::filesystem::path dataFolder;  // empty keeps nothing
        std::uint64_t seed = 1;
        Vec2 screenSize{1280, 720};
    };

    Engine(Device& device, const Options& options);
    ~Engine();
    Engine(const Engine&) = delete;

    /// Runs one frame that took `realSeconds`. Drawing is the caller's business, between frames.
    void frame(float realSeconds);

    // News from the platform.
    void resize(Vec2 pixels);
    void setPaused(bool paused);
    void setFocused(bool focused);

    bool quitRequested() const;

    /// Processor time of the game's thread in physics steps since the run began, for measuring.
    struct StepCost {
        double milliseconds = 0;
        long steps = 0;
    };
    static StepCost physicsCost();
};

}  // namespace kerb
