#pragma once

#include "engine/core/colour.h"
#include "engine/scene/component.h"

namespace kerb {

class MeshRenderer;
class Zavik_CarControllerV3_Mivo;

/// Gives a highway car what was bought for it, in the garage and on the road alike.
class Mivo_ModApplier : public Component {
public:
    static constexpr int topLevel = 5;

    std::vector<Ref<MeshRenderer>> bodyRenderers;
    Ref<Object> nosKit, turboKit;                                              // shown once bought
    float maxUpgradeSpeed = 220, maxUpgradeHandling = 4, maxUpgradeBrake = 4;  // at the top level

    Ref<Zavik_CarControllerV3_Mivo> carController;
    Colour bodyColor;
    int speedLevel = 0, handlingLevel = 0, brakeLevel = 0;
    bool isSirenPurchased = false, isSirenAttached = false, isNOSPurchased = false, isTurboPurchased = false;

    /// This car's key in the store.
    std::string key(std::string_view suffix) const { return object().name + std::string(suffix); }
    /// Puts levels, paint and extras on the car, and into the store.
    void UpdateStats();
    void ChangeWheels(int wheelIndex);
    void CreateSiren();
    void ToggleSiren();

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override { raiseCeilings(); }
    void raiseCeilings();
    void load();
    void save() const;
    void showSiren() const;
    void settleOnGround() const;

    float defMaxSpeed = 0, defHandling = 0, defMaxBrake = 0;
    Ref<Object> attachedFrontSiren, attachedRearSiren;
};

}  // namespace kerb
