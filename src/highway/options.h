// The pause panel, and the options that it shares with the menu.
#pragma once

#include "engine/ui/controls.h"

namespace kerb {

class Mivo_OptionsHandler : public Component {
public:
    Ref<Object> pausedMenu, pausedButtons, optionsMenu;

    void ResumeGame();
    void RestartGame();
    void MainMenu();
    void OptionsMenu(bool show);
    void ChangeCamera();

private:
    void onEnable() override;
    void onDisable() override;
    void showPaused(bool paused);
};

/// An option's `Button`, whose image lights up while that option is the one in force.
class OptionButton : public Component {
public:
    static constexpr Colour highlight{0.667f, 1, 0};

protected:
    void onCreate() override;
    void light(bool on) const;

private:
    Ref<Button> sprite;
    Colour defCol;
};

class Mivo_Controller_Type : public OptionButton {
public:
    enum class controllerType { keypad, accelerometer };
    static constexpr char key[] = "ControllerType";

    controllerType _controllerType = controllerType::keypad;

    void OnClick();
    void Check();

private:
    void onStart() override;
};

class Mivo_GraphicsLevel : public OptionButton {
public:
    enum class graphicsLevel { Low, Medium, High };

    graphicsLevel _graphicsLevel = graphicsLevel::Low;

    void OnClick();

private:
    void onFrame() override;
};

/// Applies the stored graphics options to the `Camera` beside it.
class Mivo_ImageEffects : public Component {
public:
    static constexpr char flareKey[] = "LensFlare", bloomKey[] = "Bloom", lightsKey[] = "HQLights";

    void Check();

private:
    void onCreate() override;
    void onDestroy() override;
};

/// Switches one of those options.
class ImageEffectButton : public OptionButton {
public:
    void OnClick();
    void Check();

protected:
    explicit ImageEffectButton(const char* key) : key_(key) {}
    void onStart() override;

private:
    const char* key_;
    Ref<Mivo_ImageEffects> imageEffects;
};

struct Mivo_ImageEffects_Bloom : ImageEffectButton {
    Mivo_ImageEffects_Bloom() : ImageEffectButton(Mivo_ImageEffects::bloomKey) {}
};

struct Mivo_ImageEffects_LensFlare : ImageEffectButton {
    Mivo_ImageEffects_LensFlare() : ImageEffectButton(Mivo_ImageEffects::flareKey) {}
};

struct Mivo_ImageEffects_Lights : ImageEffectButton {
    Mivo_ImageEffects_Lights() : ImageEffectButton(Mivo_ImageEffects::lightsKey) {}
};

}  // namespace kerb
