/*
 * Samples the state of play and throws when something wrong has lasted too long. Each look works
 * out its conditions afresh and passes them to tolerate(), each with its own patience. Only the
 * start times in began_ carry over from one look to the next, and they are in real time, so a
 * stopped game clock still runs out of patience.
 */
#include "playtest/watchdog.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_system.h"
#include "kits/character/health.h"
#include "openworld/managers/game_manager.h"
#include "playtest/fingers.h"
#include "playtest/words.h"
#include "shell/data_handler.h"

namespace kerb {
namespace {

constexpr float underTheStreet = -3, underAnyScene = -60;  // metres of height

// A control that is visible but has no reachable point does not count.
bool anythingToTouch() {
    return std::ranges::any_of(ui::visibleControls(),
                               [](const auto& control) { return reachablePoint(*control).has_value(); });
}

}  // namespace

void Watchdog::look() {
    // Play is inferred from the driving or walking controls being touchable, not from any flag of
    // the game.
    const bool playing = canTouch("Gas") || canTouch("Joystick"), running = time::scale() > 0;
    const bool wantsSound = DataHandler::Instance && DataHandler::Instance->MasterVolume() > 0;
    const bool silent = audio::listenerPaused() || audio::listenerVolume() == 0;
    const bool slowedOnPurpose = canTouch("Accept") || canTouch("Dashboard");
    const Ref<Camera> camera = Camera::main();

    tolerate(45, !anythingToTouch(), "there has been nothing to touch");
    tolerate(2, playing && !running, "time has stood still in play");
    // A scale of 0 meets this condition as well, but the shorter limit above is the one that runs
    // out first.
    tolerate(15, playing && time::scale() != 1 && !slowedOnPurpose, "play has run at the wrong speed");
    tolerate(1, running && canTouch("Resume"), "time has run behind the pause panel");
    tolerate(8, running && wantsSound && silent && playing, "play has been silent");
    tolerate(1, device().cursorLocked() && !playing && !canTouch("Pause"), "the cursor has been locked over a panel");
    tolerate(2, playing && !camera, "there has been no camera");
    tolerate(12, playing && camera && camera->position().y < underAnyScene, "the camera has been under the world");

    // With no manager or no player the checks below are simply false, which also clears their
    // timers.
    const Ref<Object> player = MyGameManager::instance ? MyGameManager::instance->Player : nullptr;
    const Ref<Health> health = player ? player->get<Health>() : nullptr;
    tolerate(3, running && player && player->position().y < underTheStreet, "the player has been under the street");
    tolerate(8, playing && health && health->isDead, "play has gone on with the player dead");
    tolerate(30, player && !playing && canTouch("Pause"), "the player has had no way to move");
}

// One look without the trouble forgets its start, so only an unbroken run counts. The map keeps
// views, not copies, so the text must outlive the watchdog, as literals do, and must differ
// between checks or they would share a timer.
void Watchdog::tolerate(float seconds, bool happening, std::string_view trouble) {
    if (!happening) return void(began_.erase(trouble));
    // try_emplace leaves an earlier start alone. With 2 s of patience and a start at 10.0, a look
    // at 12.0 passes and one at 12.5 fails.
    const float began = began_.try_emplace(trouble, time::realNow()).first->second;
    if (time::realNow() > began + seconds) fail("in {}, {} for {} s", scenes::activeName(), trouble, seconds);
}

}  // namespace kerb
