#pragma once

#include "engine/ui/graphics.h"

namespace kerb {

/// Watches the network and, while it is gone, offers the way to the device's settings.
class ConnectionCheck : public Component {
public:
    Ref<Object> connectionStatusPanel, ToastSmall, OpenPanelBtn;
    Ref<Label> connectionStatusText;
    float periodicCheckdelay = 30;  // real seconds

    void OpenPanel(bool open) { connectionStatusPanel->setActive(open); }
    void OpenWIFISettings();
    void OpenMOBILEDATASettings();

private:
    void onStart() override;
    void onDisable() override { stopRoutines(); }
    Routine watch();
    void show(bool online);

    std::string lastConnectionType = "Connected";
};

}  // namespace kerb
