/*
 * Folds pause and focus into one frozen state: time stops when either says the player is away, and
 * runs again only when both say he is back. While frozen, each end of frame checks that the scale
 * is still held.
 */
#include "shell/app_state_manager.h"

#include "engine/core/log.h"
#include "engine/scene/singleton.h"

namespace kerb {

void AppStateManager::onCreate() { claimLastingInstance(instance, *this); }

void AppStateManager::onApplicationPause(bool paused) {
    log::info("App Paused: {}", paused ? "True" : "False");
    log::info("{}", paused ? "App moved to background" : "App moved to foreground");
    paused_ = paused;
    applyState();
}

void AppStateManager::onApplicationFocus(bool focused) {
    log::info("App Focus: {}", focused ? "True" : "False");
    log::info("{}", focused ? "App regained focus (foreground)" : "App lost focus (background)");
    focused_ = focused;
    applyState();
}

// Frames go on behind an ad, and whatever runs on real time may set the scale meanwhile.
void AppStateManager::onEndOfFrame() {
    if (frozen_) freeze();
}

void AppStateManager::freeze() {
    // An unchanged revision means nobody has touched the scale since it was set to 0 here. Without
    // this return, our own 0 would be read below as a game that had stopped itself.
    if (frozen_ && time::scaleRevision() == frozenRevision_) return;
    frozen_ = true;
    gameHadStopped_ = time::scale() == 0;
    time::setScale(0);
    frozenRevision_ = time::scaleRevision();
}

void AppStateManager::applyState() {
    const bool away = paused_ || !focused_;
    if (away || frozen_) freeze();
    if (!away && std::exchange(frozen_, false)) time::setScale(gameHadStopped_ ? 0 : 1);
}

}  // namespace kerb
