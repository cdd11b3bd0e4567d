#pragma once

#include <functional>
#include <optional>

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "playtest/frame_stats.h"
#include "playtest/simulated_device.h"

namespace kerb {

class Screen;
class VideoEncoder;

/// The engine without a window, on a simulated phone, at sixty frames a second as fast as they can be had.
class HeadlessRun {
public:
    struct Options {
        Engine::Options engine;
        bool startsGame = true;  // or else it is an empty world with the game's keys, layers and assets
        bool drawsEveryFrame = false;
    };

    SimulatedDevice device;
    FrameStats stats;              // since the active scene was loaded
    float frameLength = 1.f / 60;  // seconds

    explicit HeadlessRun(Options options);
    ~HeadlessRun();

    Engine& engine() { return *engine_; }
    /// Quits and launches again, with the same data folder.
    void restart();
    void loadScene(std::string_view name);
    void setInBackground(bool inBackground);

    void frame();
    void wait(float seconds);
    /// Runs frames until `done`, for `seconds` at the most.
    bool waitUntil(float seconds, const std::function<bool()>& done);

    void draw();
    Texture capture();
    void screenshot(const std::filesystem::path& file);
    /// Films from now until `saveFilm`.
    void startFilm();
    void saveFilm(const std::filesystem::path& file);

private:
    void launch();

    Options options_;
    std::optional<Engine> engine_;
    std::unique_ptr<Screen> screen_;  // opened when first drawn to
    std::unique_ptr<VideoEncoder> film_;
    bool sceneJustLoaded_ = false;
};

/// The names of the game's scenes. Ask while no run is going on.
std::vector<std::string> allScenes();

}  // namespace kerb
