// The garage's upgrade screens, which work on whichever car the menu shows.
#pragma once

#include "engine/ui/controls.h"

namespace kerb {

class Mivo_MainMenuHandler;
class Mivo_ModApplier;
class Zavik_CustomizerExample_Mivo;

class Mivo_ModHandler : public Component {
public:
    Ref<Mivo_MainMenuHandler> menuHandler;
    Ref<Object> colorClass, wheelClass, upgradesClass;
    Ref<Button> bodyPaintButton, rimButton, upgradeButton;
    Colour orgButtonColor, chosenButtonColor;
    Colour fittedColour, unfittedColour;  // of a level above 0 or an "ON", and of the rest
    Ref<Image> speedBar, handlingBar, brakeBar, maxSpeedBar, maxHandlingBar, maxBrakeBar;
    Ref<Label> speedUpgradeLevel, handlingUpgradeLevel, brakeUpgradeLevel;
    Ref<Label> sirenUpgradeLevel, nosUpgradeLevel, turboUpgradeLevel;

    /// Empty until the menu shows a car.
    Ref<Mivo_ModApplier> currentApplier() const;

    void ChooseClass(Object& tab);
    void CheckButtonColors(Button& chosen);
    void ChangeChassisColor(Colour colour);
    void ChangeWheels(int index);
    void UpgradeSpeed();
    void UpgradeHandling();
    void UpgradeBrake();
    /// Once it is bought, this switches it on and off.
    void UpgradeSiren();
    void UpgradeNOS();
    void UpgradeTurbo();
    void BuyProperty(int price);

private:
    void onFrame() override;
    void showLevel(Label& label, int level) const;
    void showSwitch(Label& label, bool on) const;
    void raise(int& level);
};

/// Hands the car on show to the tuning menu while its object is active. What the shop sells cannot be had there.
class TuningBay : public Component {
public:
    Ref<Mivo_ModHandler> handler;
    Ref<Zavik_CustomizerExample_Mivo> tuning;
    Ref<Object> speedLock, torqueLock, brakeLock;  // say what opens a number that is shut, while it is

private:
    void onEnable() override;
    void onDisable() override;
};

/// A button that sells something for the car on show.
class ModificationButton : public Component {
public:
    Ref<Mivo_ModHandler> handler;
    Ref<Label> priceLabel;
    Ref<Object> priceImage;

protected:
    Mivo_ModApplier& applier() const;
    static bool canAfford(int price);
    void showPrice(int price, bool owned, const char* ownedText) const;
};

class Mivo_ModificationUpgrade : public ModificationButton {
public:
    enum class UpgradeClass { Speed, Handling, Brake, Siren, NOS, Turbo };

    UpgradeClass upgradeClass = UpgradeClass::Speed;
    int upgradePrice = 0;

    void OnClick();

private:
    void onFrame() override { showPrice(upgradePrice, fullyUpgraded(), "UPGRADED"); }
    bool fullyUpgraded() const;
    void upgrade() const;
    void BuyUpgrade() const;
};

/// Something that is bought once for each car, and put on for free after that.
class UnlockableModification : public ModificationButton {
public:
    void OnClick();

protected:
    void onFrame() override;

private:
    virtual int price() const = 0;
    virtual std::string ownedSuffix() const = 0;
    virtual void apply() const = 0;
    bool unlocked() const;
};

class Mivo_ModificationWheel : public UnlockableModification {
public:
    int wheelIndex = 0;

private:
    int price() const override;
    std::string ownedSuffix() const override { return "OwnedWheel" + std::to_string(wheelIndex); }
    void apply() const override { handler->ChangeWheels(wheelIndex); }
};

class Mivo_ModificationColor : public UnlockableModification {
public:
    struct pickedColor {
        const char* name;
        Colour colour;
    };
    static constexpr std::array<pickedColor, 10> palette{{
        {"Orange", {1, 0.5f, 0, 1.5f}},
        {"Red", {1, 0, 0}},
        {"Green", {0, 1, 0}},
        {"Blue", {0, 0, 1}},
        {"Yellow", {1, 0.9216f, 0.0157f}},
        {"Black", {0, 0, 0}},
        {"White", {1, 1, 1}},
        {"Cyan", {0, 1, 1}},
        {"Magenta", {1, 0, 1}},
        {"Pink", {1, 0, 0.5f}},
    }};

    pickedColor _pickedColor = palette[0];
    int colorPrice = 0;

private:
    int price() const override { return colorPrice; }
    std::string ownedSuffix() const override { return std::string("OwnedColor") + _pickedColor.name; }
    void apply() const override { handler->ChangeChassisColor(_pickedColor.colour); }
};

}  // namespace kerb
