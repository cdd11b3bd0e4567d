/*
 * Runs the pause panel and the option buttons. The panel opens and closes on the game flow's
 * paused and resumed events, not directly on a tap. Controller and effect buttons write their
 * choice to the preferences and then light up from what is stored there, while `Mivo_ImageEffects`
 * turns the stored effects into camera and lamp settings. Defaults go in only where a key is
 * missing, so earlier choices survive.
 */
#include "highway/options.h"

#include <climits>

#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/scene/find.h"
#include "highway/assets.h"
#include "highway/car_camera.h"
#include "highway/game_flow.h"
#include "kits/layers.h"
#include "vehicle/highway_car.h"

namespace kerb {
namespace {

using Flow = Mivo_GamePlayHandler;

constexpr int highQualityLamps = 10;
constexpr float bloomStrength = 0.5f;

void storeIfMissing(const char* key, int value) {
    if (!prefs::has(key)) prefs::setInt(key, value);
}

// Pausing stops the time scale at 0, so it is put back before the flow is asked to resume, restart
// or leave.
Flow& unfrozenFlow() {
    time::setScale(1);
    return *Flow::Instance();
}

}  // namespace

void Mivo_OptionsHandler::onEnable() {
    Flow::OnPaused->add(*this, [this] { showPaused(true); });
    Flow::OnResumed->add(*this, [this] { showPaused(false); });
}

// Both handlers capture this panel, so they are removed before it can go away.
void Mivo_OptionsHandler::onDisable() {
    Flow::OnPaused->remove(*this);
    Flow::OnResumed->remove(*this);
}

void Mivo_OptionsHandler::showPaused(bool paused) {
    pausedMenu->setActive(paused);
    pausedButtons->setActive(paused);
    audio::setListenerPaused(paused);
    time::setScale(paused ? 0 : 1);
}

void Mivo_OptionsHandler::ResumeGame() { unfrozenFlow().Paused(); }
void Mivo_OptionsHandler::RestartGame() { unfrozenFlow().RestartGame(); }
void Mivo_OptionsHandler::MainMenu() { unfrozenFlow().MainMenu(); }

void Mivo_OptionsHandler::OptionsMenu(bool show) {
    optionsMenu->setActive(show);
    pausedButtons->setActive(!show);
}

void Mivo_OptionsHandler::ChangeCamera() {
    if (const auto camera = findFirst<Mivo_CarCamera>()) camera->nextView();
}

void OptionButton::onCreate() {
    sprite = get<Button>();
    // Taken before the first call to `light`, which needs the original colour to go back to.
    defCol = sprite->image->colour;
}

void OptionButton::light(bool on) const { sprite->image->colour = on ? highlight : defCol; }

void Mivo_Controller_Type::onStart() {
    storeIfMissing(key, int(controllerType::keypad));
    Check();
}

void Mivo_Controller_Type::OnClick() {
    prefs::setInt(key, int(_controllerType));
    // Refreshes the whole group, so that the button chosen before goes dark.
    for (const auto& button : findAll<Mivo_Controller_Type>()) button->Check();
}

void Mivo_Controller_Type::Check() {
    light(prefs::getInt(key) == int(_controllerType));
    // There may be no car to tell, and then only the light changes.
    if (const auto car = findFirst<Zavik_CarControllerV3_Mivo>()) car->GetControllerType();
}

// The cast relies on both enums listing their levels in the same order.
void Mivo_GraphicsLevel::OnClick() { quality::setLevel(quality::Level(_graphicsLevel)); }

// Read in each frame, so the buttons need not notify one another when the level changes.
void Mivo_GraphicsLevel::onFrame() { light(quality::level() == quality::Level(_graphicsLevel)); }

void Mivo_ImageEffects::onCreate() {
    const Mivo_QuellonProperties& properties = Mivo_QuellonProperties::Instance();
    storeIfMissing(flareKey, properties._defaultFlares);
    storeIfMissing(bloomKey, properties._defaultBloom);
    storeIfMissing(lightsKey, properties._defaultHQLights);
    Check();
}

// The limit is the highway's own.
void Mivo_ImageEffects::onDestroy() { quality::setLampLimit(INT_MAX); }

void Mivo_ImageEffects::Check() {
    Camera& camera = *get<Camera>();
    const LayerMask flareLayer{layers::flare};
    // Touches the flare layer alone; the camera's other layers stay as they were.
    camera.sees = prefs::getInt(flareKey) ? camera.sees | flareLayer : camera.sees.without(flareLayer);
    camera.filters.bloom = prefs::getInt(bloomKey) ? bloomStrength : 0;
    quality::setLampLimit(prefs::getInt(lightsKey) ? highQualityLamps : 0);
}

void ImageEffectButton::onStart() {
    imageEffects = findFirst<Mivo_ImageEffects>();
    // This 0 counts only if `Mivo_ImageEffects` has not stored its own default already.
    storeIfMissing(key_, 0);
    Check();
}

void ImageEffectButton::OnClick() {
    // Turns 0 into 1 and 1 into 0, and leaves any other stored value alone.
    if (const int value = prefs::getInt(key_); value == 0 || value == 1) prefs::setInt(key_, 1 - value);
    Check();
}

void ImageEffectButton::Check() {
    light(prefs::getInt(key_) == 1);
    if (imageEffects) imageEffects->Check();
}

}  // namespace kerb
