/*
 * Steps the engine one frame at a time on simulated time, and measures, draws and films what comes
 * of it. Waiting, loading a scene and going to the background all end in frame(), which moves the
 * device's clock, runs the engine and files the cost under `stats`. Drawing is apart from that:
 * draw() opens the screen when first needed, and capture() draws anew for screenshots and film.
 */
#include "playtest/headless_run.h"

#include <utility>

#include "app/game.h"
#include "app/screen.h"
#include "content/scenes/game_setup.h"
#include "engine/core/run_state.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "engine/video/video_encoder.h"

namespace kerb {
namespace {

// Films ship with the game, and must stay small.
constexpr int framesPerFilmFrame = 3;
constexpr float filmQuality = 0.5f;

}  // namespace

HeadlessRun::HeadlessRun(Options options) : options_(std::move(options)) { launch(); }

HeadlessRun::~HeadlessRun() = default;

void HeadlessRun::launch() {
    engine_.emplace(device, options_.engine);
    scenes::loaded().add([this](const std::string&) { sceneJustLoaded_ = true; });
    // Without the game no frame is run here, so the caller's first frame() is the engine's first.
    if (!options_.startsGame) return setUpGame();
    startGame();
    frame();
}

void HeadlessRun::restart() {
    // Only the screen and engine are made anew: the device, the options and a film in progress
    // carry over.
    screen_.reset();
    engine_.reset();
    launch();
}

void HeadlessRun::loadScene(std::string_view name) {
    scenes::load(name);
    frame();
}

void HeadlessRun::setInBackground(bool inBackground) {
    engine_->setFocused(!inBackground);
    engine_->setPaused(inBackground);
    frame();
}

void HeadlessRun::frame() {
    device.clock += std::chrono::duration<double>(frameLength);
    const double before = threadMilliseconds();
    const Engine::StepCost stepsBefore = Engine::physicsCost();
    engine_->frame(frameLength);
    const auto spent = float(threadMilliseconds() - before);

    // A frame that loaded a scene counts wholly as loading time. It starts the stats afresh and
    // adds no simulation sample, which would spoil the mean and the percentile.
    if (std::exchange(sceneJustLoaded_, false)) {
        stats = {.loadMs = spent};
    } else {
        stats.simulationMs.push_back(spent);
        stats.physicsMs += Engine::physicsCost().milliseconds - stepsBefore.milliseconds;
        stats.physicsSteps += Engine::physicsCost().steps - stepsBefore.steps;
    }
    if (options_.drawsEveryFrame) draw();
    if (film_ && time::frameCount() % framesPerFilmFrame == 0) film_->add(capture());
}

void HeadlessRun::wait(float seconds) {
    waitUntil(seconds, [] { return false; });
}

bool HeadlessRun::waitUntil(float seconds, const std::function<bool()>& done) {
    // The time becomes a count of frames at the outset: 0.1 s at 1/60 s is 6. `done` is asked
    // before the first frame and again after the last, so with 0 seconds it is asked once and no
    // frame runs.
    for (long left = std::lround(seconds / frameLength); !done(); --left) {
        if (left <= 0) return false;
        frame();
    }
    return true;
}

void HeadlessRun::draw() {
    if (!screen_) screen_ = std::make_unique<Screen>(options_.engine.screenSize, Window::Mode::Offscreen);
    const auto before = std::chrono::steady_clock::now();
    const double processorBefore = processMilliseconds();
    const DrawStats drawn = screen_->draw();
    // The clock is read after finish(), so that work the renderer still has in hand is counted
    // too.
    screen_->renderer().finish();
    const double spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
    stats.drawingMs += spent;
    // The first drawing sets the minimum, as the initial 0 would otherwise beat every real time.
    stats.quickestDrawingMs = stats.framesDrawn > 0 ? std::min(stats.quickestDrawingMs, spent) : spent;
    stats.drawingProcessorMs += processMilliseconds() - processorBefore;
    stats.drawCalls = std::max(stats.drawCalls, drawn.drawCalls);
    stats.triangles = std::max(stats.triangles, drawn.triangles);
    ++stats.framesDrawn;
}

Texture HeadlessRun::capture() {
    // This drawing counts in `stats` like any other, so a filmed frame is drawn twice when every
    // frame is drawn.
    draw();
    return screen_->renderer().readBack();
}

void HeadlessRun::screenshot(const std::filesystem::path& file) {
    if (!savePng(capture(), file)) throw std::runtime_error("cannot write " + file.string());
}

void HeadlessRun::startFilm() {
    const Vec2 size = options_.engine.screenSize;
    // At 1/60 s a frame and one in 3 filmed, this is 20 pictures a second. The rate is fixed here,
    // and a later change of `frameLength` does not alter it.
    const int rate = int(std::lround(1 / (frameLength * framesPerFilmFrame)));
    film_ = std::make_unique<VideoEncoder>(VideoEncoder::Format{int(size.x), int(size.y), rate, filmQuality});
}

void HeadlessRun::saveFilm(const std::filesystem::path& file) {
    // Moved out first, so that filming is over even if the save fails.
    const auto film = std::move(film_);
    if (!film || !film->save(file)) throw std::runtime_error("cannot write a film to " + file.string());
}

std::vector<std::string> allScenes() {
    addScenes();
    auto names = scenes::names();
    endRun();
    return names;
}

}  // namespace kerb
