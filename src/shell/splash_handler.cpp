/*
 * Runs the splash screen on two independent timers: a routine that fills the bar and then loads
 * the menu, and a delayed request for permissions. The bar does not wait for the answers.
 */
#include "shell/splash_handler.h"

#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "services/max_ads_manager.h"

namespace kerb {
namespace {

constexpr float permissionsAfter = 5, appOpenAdAfter = 13;  // seconds

}  // namespace

void InitialSceneHandler::onStart() {
    run(fillBar());
    callAfter(permissionsAfter, [this] { RequestNotifications(); });
}

Routine InitialSceneHandler::fillBar() {
    for (float elapsed = 0; elapsed < Sdelay;) {
        elapsed += time::delta();
        SliderFiller->fillAmount = clamp01(elapsed / Sdelay);
        // The flag is set even if there is no ads manager, so this is tried once. With an Sdelay
        // of 10 the loop ends before the ad is due.
        if (elapsed >= appOpenAdAfter && !std::exchange(adShown, true) && MaxAdsManager::Instance)
            MaxAdsManager::Instance->ShowAppOpenAd(true);
        co_await nextFrame();
    }
    // An Sdelay of zero skips the loop, so the bar is filled here.
    SliderFiller->fillAmount = 1;
    scenes::load("MainMenu_Scene");
}

void InitialSceneHandler::RequestNotifications() {
    RequestPostNotificationsPermission();
    RequestBroadcastCloseSystemDialogsPermission();
}

void InitialSceneHandler::RequestPostNotificationsPermission() { run(obtain("android.permission.POST_NOTIFICATIONS")); }

void InitialSceneHandler::RequestBroadcastCloseSystemDialogsPermission() {
    run(obtain("android.permission.BROADCAST_CLOSE_SYSTEM_DIALOGS"));
}

Routine InitialSceneHandler::obtain(std::string permission) {
    // A permission already held is not requested again.
    if (device().hasPermission(permission)) co_return;
    device().requestPermission(permission);
    while (!device().hasPermission(permission)) co_await nextFrame();
}

}  // namespace kerb
