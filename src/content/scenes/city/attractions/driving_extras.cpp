// The HUD's nitro, stunt button, speed-camera flash and fuel gauge.
#include "content/scenes/city/attractions/attractions.h"
#include "content/templates/driving_buttons.h"
#include "content/templates/map.h"
#include "content/templates/nitro_buttons.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "kits/controls/actions.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/managers/scene_triggers.h"
#include "openworld/missions/side_missions.h"
#include "openworld/vehicles/bike_camera.h"
#include "openworld/vehicles/chase_camera.h"
#include "openworld/vehicles/city_nitro.h"
#include "openworld/vehicles/open_world_controls.h"
#include "shell/utilities/displays.h"

namespace kerb::city {
namespace {

using namespace theme;

// References to the parts that the caller has to wire to a script. The scene owns them, so this is
// only for use while building.
struct ShotButton {
    Button& button;
    Label& count;
    Object& videoMark;
};

/// It shows along with `layoutSign`.
ShotButton addShotButton(Object& parent, Object& layoutSign) {
    // The button fills its parent, which therefore decides the place. Two of them under one parent
    // lie on top of each other, and the link at the end decides which is seen.
    Button& button = iconButton(parent, "Super NOS", fill(), "bolt", Style::Hud, actions::superBoost);
    button.image->colour = gem;
    // Both badges get the same place in the corner, so they overlap if both are showing.
    const auto addBadge = [&](std::string name, Colour colour) -> Object& {
        return shape(button.object(), std::move(name), {anchor::topRight, {22, 0}, {54, 42}}, colour, fullyRound)
            .object();
    };
    Label& count = label(addBadge("Shots", gem), "", fill(), Text::Caption);
    count.colour = textOnAccent;
    count.font = Font::Bold;
    Object& videoMark = addBadge("Video", accent);
    picture(videoMark, "Icon", fill(4), icon("play_arrow"), textOnAccent);

    // The link sits on the parent, because the button is the thing that it shows and hides.
    auto& link = parent.add<ShownWithAny>();
    link.leaders = {layoutSign};
    link.follower = button.object();
    return {button, count, videoMark};
}

void addNitro(const Context& city) {
    MyOpenWorldManager& manager = city.manager;
    Object& root = group(city.hud.car, "Nitro Controls");
    auto& nitro = root.add<OpenWorldCustomNitro>();
    manager.openWorldCustomNitro = nitro;
    // The bike's button is looked up by name, so the bike's HUD must be built before this runs.
    manager.nitroButtons = {root, city.hud.bike.findBelow("NOS")};
    nitro.myPlayerCamera = city.carCamera;
    nitro.SpeedEffect = addSpeedLines(city.carCamera.thisCam->object());
    fitNitroButton(nitro, city.carControls);
    holdForNitro(*nitro.nitro_button, nitro);

    // One group holds a button for each steering layout. The manager's steer and leftright objects
    // are dereferenced below and must be set by now.
    Object& left = *(manager.nitroButtonLeft = group(root, "Left Nitro", slot::leftNitro));
    const ShotButton withArrows = addShotButton(left, *manager.steer);
    withArrows.button.clicked.add(nitro, &OpenWorldCustomNitro::USENOSBRO);
    nitro.AdCountText = {withArrows.count};
    nitro.AdIcons = {withArrows.videoMark};

    // The same button for the other layout, but its clicks, count and video mark belong to a
    // script of its own, which reaches the rest through the manager.
    const ShotButton withWheel = addShotButton(left, *manager.leftright);
    auto& wheelNitro = left.add<SteeringNOSScenario>();
    withWheel.button.clicked.add(wheelNitro, &SteeringNOSScenario::USENOSBRO);
    wheelNitro.myOpenWorldManager = manager;
    wheelNitro.ADCounts = withWheel.count;
    wheelNitro.ADIcon = withWheel.videoMark;
}

/// The controls show it at speed.
void addStuntButton(const Context& city) {
    Button& stunt = iconButton(city.hud.actions, "Stunt", slot::action, "trending_up", Style::Primary, actions::stunt);
    stunt.clicked.add(city.hub, &MyGameManager::StuntRampAction);
    // Hidden from the start, until something at speed turns it on.
    stunt.object().setActive(false);
    stunt.object().setSiblingIndex(0);  // so that "Get Out" stays where it is
    // The hub and the bike camera share one button object.
    city.hub.stuntbtn = city.bikeCamera.StuntBtnBike = stunt.object();
    // The lambda outlives this call, so it keeps a handle to the manager and not a reference to
    // the context.
    city.bikeCamera.offersStunts = [manager = Ref(city.manager)] { return !manager->isInMission; };
    // The button is in the actions group and not in either layer, so it would stay on screen when
    // the car's or bike's controls go. Each layer therefore hides it as it is disabled.
    for (Object* layer : {&city.hud.car, &city.hud.bike})
        layer->add<MyEvents>().whenDisabled.add(stunt, [&stunt] { stunt.object().setActive(false); });
}

void addSpeedFlash(const Context& city) {
    Object& root = group(*city.hud.status.parent(), "Speed Camera Flash");
    root.setActive(false);
    Image& flash = shape(root, "Flash", fill(), colours::clear, 0);
    // Switching the root on is what plays the flash. The last fade left the image clear, so the
    // colour is set again before each new fade.
    root.add<MyEvents>().whenEnabled.add(flash, [&flash] {
        flash.colour = colours::white.withAlpha(0.45f);
        tween::fade(flash, 0, 0.35f);
    });
    Object& plate = shape(root, "Plate", {anchor::topRight, {-margin, -276}, {340, 100}}, surface).object();
    picture(plate, "Icon", {anchor::left, {20, 0}, Vec2(64)}, icon("photo_camera"), accent);
    Label& speed = label(plate, "", {anchor::right, {-22, 0}, {225, 90}}, Text::Readout, anchor::right);
    speed.size = 68;
    // Car and bike write to the same label and switch on the same root, so one plate serves both.
    city.manager.SpeedTextCar = city.manager.SpeedTextBike = speed;
    city.manager.SpeedEffectCar = city.manager.SpeedEffectBike = root;
}

/// A row like those beside the map, with a sign at its left end.
Object& addRow(Object& parent, std::string name, const Place& place, std::string sign, Colour colour) {
    Object& row = shape(parent, std::move(name), place, surface.withAlpha(0.7f)).object();
    picture(row, "Icon", {anchor::left, {14, 0}, Vec2(38)}, icon(std::move(sign)), colour);
    return row;
}

Label& addLine(Object& row, std::string text = {}) {
    // The width is that of the row less 84. With 18 kept free at the right, the text starts 66
    // from the left, past the icon and level with the fuel bar.
    Label& line = label(row, std::move(text), {anchor::right, {-18, 0}, {-84, 0}, {1, 1}}, Text::Readout, anchor::left);
    line.size = 36;
    line.wraps = false;
    return line;
}

/// Among the choices after a failure, but only that of a side mission, which leaves its fuel showing.
void addRetry(MyOpenWorldManager& manager, Object& fuel) {
    // The panel must already have its "Choices", with at least one button in it, since the new one
    // copies the size of the first.
    Object& choices = *manager.MissionFailedPanel->findBelow("Choices");
    Button& retry = button(choices, "Retry", {.size = choices.child(0).get<UiRect>()->size}, Style::Plain, "replay");
    retry.shortcut = actions::respawn;
    retry.clicked.add(manager, &MyOpenWorldManager::RestartlevelInOpenWorld);
    // Second in the row, after the first choice.
    retry.object().setSiblingIndex(1);
    auto& link = choices.add<ShownWithAny>();
    link.leaders = {fuel};
    link.follower = retry.object();
}

}  // namespace

void addDrivingExtras(const Context& city) {
    addNitro(city);
    addStuntButton(city);
    addSpeedFlash(city);
}

// Builds one gauge and hands the same parts to each of the missions, which therefore must not run
// at the same time. The manager's failure panel has to exist already, because the retry button is
// added to it here.
void addFuelGauge(const Context& city, std::span<const Ref<CountdownScript>> missions) {
    const Hud& hud = city.hud;
    Object& fuel = addRow(hud.status, "Fuel", slot::status, "local_gas_station", accent);
    Image& level = bar(fuel, "Fuel Bar", {anchor::left, {66, 0}, {236, 20}});
    Label& percentage = label(fuel, "", {anchor::right, {-16, 0}, {78, 52}}, Text::Readout, anchor::right);
    percentage.size = 36;
    Label& count = addLine(addRow(hud.status, "Checkpoints", slot::status, "flag", gem));
    // Both rows start hidden. The count's parent is its row, as addLine puts the label directly
    // inside it.
    for (Object* row : {&fuel, count.object().parent().get()}) row->setActive(false);

    addRetry(city.manager, fuel);

    // In place of the bar, with a red one that pulses.
    Label& warning = label(fuel, "", {anchor::left, {66, 0}, {236, 44}}, Text::Readout);
    Image& pulse = shape(warning.object(), "Pulse", fill(), bad, 10);
    shape(warning.object(), "Frame", fill(), bad, 10).outline = 3;
    label(warning.object(), "Low fuel!", fill(4), Text::Readout).size = 34;
    // Drives the fill of the red shape behind the words.
    auto& filler = warning.object().add<ImageFill>();
    filler.fillImage = pulse;
    filler.fillValue = 1;
    filler.fillSpeed = 3;

    // Made once and shared by the missions.
    const Template refuelled = noticeTemplate("Fuel +10%", "local_gas_station", good);
    for (const Ref<CountdownScript>& mission : missions) {
        mission->fuelBar = fuel;
        mission->fuelBarFillImage = level;
        mission->fuelPercentageText = percentage;
        mission->CheckPointsText = count;
        mission->FinishingTimeText = warning;
        mission->fuelNotificationPrefab = refuelled;
    }
}

Template noticeTemplate(std::string text, std::string sign, Colour colour) {
    // The lambda may run long after this call, so it holds copies of the text, the sign and the
    // colour.
    return {"Notice", [=](Object& root) {
                // Under the minimap, below where the drift and the air time show: beside it, a notice would lie
                // under the pop-ups at the top of the screen.
                constexpr float featRows = 2, featPitch = 62;
                // Two rows of 62 leave 124 free under the minimap before the notice begins.
                constexpr Place underFeats{anchor::topLeft,
                                           {margin, -2 * margin - minimapSize + 16 - featRows * featPitch},
                                           slot::status.size};
                UiRect& rect = root.add<UiRect>();
                // Stretched over the whole parent, so that the row's top-left anchor means the
                // parent's corner.
                rect.anchorMin = Vec2(0), rect.anchorMax = Vec2(1);
                addLine(addRow(root, "Row", underFeats, sign, colour), text).colour = colour;
            }};
}

}  // namespace kerb::city
