#pragma once

#include "engine/ui/graphics.h"

namespace kerb {

/// Fills the splash screen's bar, asks for the permissions on the way, and loads the main menu.
class InitialSceneHandler : public Component {
public:
    float Sdelay = 0;  // seconds that the bar takes
    Ref<Image> SliderFiller;

    void RequestNotifications();
    void RequestPostNotificationsPermission();
    void RequestBroadcastCloseSystemDialogsPermission();

private:
    void onStart() override;
    Routine fillBar();
    Routine obtain(std::string permission);

    bool adShown = false;
};

}  // namespace kerb
