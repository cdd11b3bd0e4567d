#pragma once

#include "vehicle/nitro.h"

namespace kerb {

/// On the car's controls: the nitro of a city car in a race. An empty tank stays empty until something refills it.
class NitroCustom : public CarNitro {
public:
    static inline Ref<NitroCustom> instance;

    bool isStuntmode = false;  // a refill gives a third of a tank

    void onButtonDown();
    void onButtonUp() override;
    void resetNitro() override;

private:
    void onCreate() override;
    void onDisable() override { onButtonUp(); }
    void onEmpty() override;
    void showEffects(bool on);
};

/// A volume that refills the player's nitro.
class NitroScript : public Component {
public:
    Ref<NitroCustom> CustomNitro;
    bool Suntmode = false;  // it stays after use; otherwise its parent is hidden

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace kerb
