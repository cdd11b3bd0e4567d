/*
 * Checks the connection every periodicCheckdelay real seconds and updates the screen when the
 * state changes; the first run only sets its saved flag and does not watch.
 */
#include "services/connection_check.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "shell/data_handler.h"

namespace kerb {

void ConnectionCheck::onStart() {
    const SavedInt& playedBefore = DataHandler::Instance->FirstTimePlaying;
    if (playedBefore() != 0) {
        run(watch());
        return;
    }
    playedBefore.set(1);  // a newcomer is not greeted with a complaint
}

Routine ConnectionCheck::watch() {
    while (true) {
        const bool online = device().online();
        const std::string state = online ? "Connected" : "No Internet Connection";
        // The exchange stores the new state and returns the old one. As the field starts at
        // "Connected", a first check that finds a connection shows nothing, while one that finds
        // none does.
        if (std::exchange(lastConnectionType, state) != state) show(online);
        co_await realSeconds(periodicCheckdelay);
    }
}

void ConnectionCheck::show(bool online) {
    if (connectionStatusText) connectionStatusText->text = lastConnectionType;
    // Without a panel the change is only logged, and the toast and button are not touched.
    if (!connectionStatusPanel) return log::info("{}", lastConnectionType);
    ToastSmall->setActive(!online);
    OpenPanelBtn->setActive(!online);
}

void ConnectionCheck::OpenWIFISettings() { device().openSettings("android.settings.WIFI_SETTINGS"); }
void ConnectionCheck::OpenMOBILEDATASettings() { device().openSettings("android.settings.DATA_ROAMING_SETTINGS"); }

}  // namespace kerb
