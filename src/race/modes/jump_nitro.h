#pragma once

#include "vehicle/nitro.h"

namespace kerb {

/// The stunt jump's nitro: one tank for the run-up, and no refill.
class JumpNitro : public CarNitro {
public:
    float topSpeed = 0;  // km/h while it burns

    void onButtonDown();
    void onButtonUp() override;

private:
    void onDisable() override { onButtonUp(); }
    void onEmpty() override;
    void showFlames(bool shown);

    float carsOwnBrakes_ = 0;
};

}  // namespace kerb
