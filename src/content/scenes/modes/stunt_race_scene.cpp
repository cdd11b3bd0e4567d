/*
 * Assembles the stunt race on top of the common race scene, and photographs a loop for the mode's
 * picture. buildStuntRace makes the StuntMode_Manager, then hands it to helpers that fill its
 * fields with the level, the finish camera, the controls and the panels that end a run. The
 * controls are made before the level, because the sky course is built with the NitroCustom they
 * return. The picture takes a separate path and needs no race scene.
 */
#include "content/scenes/modes/stunt_race_scene.h"

#include "content/models/fleet.h"
#include "content/scenery/track/course.h"
#include "content/scenes/modes/mode_parts.h"
#include "content/scenes/modes/sky_course.h"
#include "content/scenes/modes/stunt_car.h"
#include "content/sounds/interface_sounds.h"
#include "content/templates/nitro_buttons.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/scene/resources.h"
#include "kits/controls/actions.h"
#include "openworld/vehicles/open_world_controls.h"
#include "race/framework/cameras/camera_manager.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/level/nitro_custom.h"
#include "race/framework/manager/race_manager.h"
#include "race/modes/stunt_effects.h"
#include "race/modes/stunt_manager.h"
#include "shell/utilities/switches.h"

namespace kerb {
namespace {

using namespace theme;
using namespace Pelto;

constexpr Vec2 choice{300, 104};

void addLevel(const RaceScene& scene, StuntMode_Manager& stunts, NitroCustom& nitro) {
    const int level = scene.ui.levelPlayed();
    const SkyCourse course = buildSkyCourse(level, nitro);
    // The tables have a slot for each level, but one is filled: playing level 3 leaves the others
    // as empty Refs. The level has to be below modeLevelCount, or at() throws.
    const auto enter = [level](std::vector<Ref<Object>>& table, Object& entry) {
        table.resize(modeLevelCount);
        table.at(level) = entry;
    };
    enter(stunts.All_Levels, course.level);
    enter(stunts.AllLevelProps, course.props);
    enter(stunts.All_PlayerSpawnPos, course.start);
    enter(stunts.Endingcampos, course.finishCamera);

    // The manager counts the grid's slots, though it is the level that says where each car stands.
    scene.race.spawnpointContainer = Object::create("Spawnpoints");
    for (const char* slot : {"Player's Slot", "Rival's Slot"}) scene.race.spawnpointContainer->addChild(slot);

    stunts.FinishCam = addWatcher(stunts.object(), "Finish Camera", {}, 20).object();
}

NitroCustom& addControls(const RaceScene& scene, StuntMode_Manager& stunts) {
    NitroCustom& nitro = addCityVehicleControls(scene);
    nitro.isStuntmode = true;
    addSecondNitroButton(scene, nitro);
    auto& zoom = stunts.object().add<Nitrofor_StuntMode>();
    // Both buttons are dereferenced here, so the second has to be added first.
    for (const Ref<Object>& button : {nitro.nitro_button, nitro.nitro_button1}) holdForNitro(*button, zoom);
    stunts.PlayerCarUI = scene.ui.PlayerControlPanel;
    stunts.rightbtn = stunts.PlayerCarUI->get<Zavik_MobileButtons>()->rightButton;

    // A route that loops and leaps has no good place to put a car back, so it is only set on its wheels.
    Button& reset = *scene.ui.racePanel->find("Respawn")->get<Button>();
    // Without the clear, whatever the button already does would run as well as the reset.
    reset.clicked.clear();
    reset.clicked.add(scene.level, &GameManager::resetcar);
    return nitro;
}

/// A coin pops up beside the level's number for each power that is taken.
void addPickupCoins(const RaceScene& scene) {
    for (int i = 0; i < 3; ++i) {
        // Steps of 70 with pictures 64 wide leave gaps of 6, and the list runs from left to right.
        const Place place{anchor::topLeft, {margin + 300 + 70 * i, -margin - 14}, Vec2(64)};
        Object& coin = picture(*scene.ui.racePanel, "Pickup Coin", place, coinSprite()).object();
        coin.add<hideGameObject>(2.f);
        coin.setActive(false);
        scene.level.coinPickups.push_back(coin);
    }
}

void addEndPanels(const RaceScene& scene, StuntMode_Manager& stunts) {
    Object& wasted =
        shape(scene.panels, "Wasted Panel", {anchor::top, {0, -130}, {0, 190}, {1, 0}}, surface.withAlpha(0.6f), 0)
            .object();
    Label& verdict = label(wasted, "Wasted", fill(), Text::Title);
    verdict.size = 170;
    verdict.colour = bad;
    wasted.setActive(false);
    stunts.wastedpanel = wasted;

    const Dialog failed = dialog(scene.panels, "Fail Panel", "Level failed", {1020, 420});
    failed.title.colour = bad;
    playOnShow(failed.root, sounds::defeat());
    label(failed.body, "Take each ramp straight, and at full speed.", {anchor::top, {0, -24}, {860, 70}});
    Object& retries = stack(failed.body, "Choices", {anchor::bottom, {}, {940, choice.y}}, 0);
    addWaysOut(scene, retries, choice, Style::Primary);
    // The button is found by the name that addWaysOut gives it, so the two have to agree. The win
    // dialog is given no such shortcut here.
    retries.find("Retry")->get<Button>()->shortcut = actions::confirm;
    stunts.failpanel = failed.root;

    const Dialog won = dialog(scene.panels, "Level Complete Panel", "Level complete", {1340, 600});
    playOnShow(won.root, sounds::victory());
    stunts.lvltext = label(won.body, "", {anchor::top, {0, 6}, {300, 190}}, Text::Title);
    stunts.lvltext->size = 180;
    stunts.lvltext->colour = accent;
    stunts.rewardval_companel = counter(won.body, "Reward", {anchor::top, {0, -196}, {280, 84}}, coinSprite());
    Object& choices = stack(won.body, "Choices", {anchor::bottom, {}, {1268, choice.y}}, 0);
    addWaysOut(scene, choices, choice);
    addNextLevelButton(scene, choices, choice);
    stunts.Levelcompanel = won.root;
}

}  // namespace

void buildStuntRace() {
    const RaceScene scene = buildRaceScene(sounds::Music::Stunt);
    scene.ui.StuntMode = scene.ui.StuntModeDrag = true;
    scene.ui.LevelArray = levelRota();
    scene.race.totalLaps = scene.race.playerStartRank = 1;
    scene.race.showStartingGrid = true;
    scene.race.enableReplay = false;

    auto& stunts = Object::create("Stunt Manager").add<StuntMode_Manager>();
    stunts.Player = stuntCars();
    addLevelBanner(scene);
    addPickupCoins(scene);
    addRaceMessages(scene);
    // addControls is an argument, so it has finished before addLevel begins.
    addLevel(scene, stunts, addControls(scene, stunts));
    addEndPanels(scene, stunts);
    addPausePanel(scene);
}

TexturePtr stuntRacePicture() {
    // The photograph is taken on the first request and kept under this key.
    return resources::cached("Stunts/Sky Picture", [] {
        const StuntTrack track = skyTrack(0);
        // The first loop of level 0 is looked up and used as found, so that level has to keep a
        // loop.
        const float foot = std::ranges::find(track.sections, StuntTrack::Deck::Loop, &StuntTrack::Section::deck)->from;
        // A loop whose foot is at 300 puts the car at 258, on its run in.
        const Pose car = track.line.at(foot - 42);
        // The camera is set in the car's own frame, so it keeps its view if the track there climbs
        // or turns.
        const Shot shot{.fieldOfView = 58, .sky = true, .from = car * Pose{{-3.4f, 1.4f, -6}, euler(-14, 16, 0)}};
        return photograph(
            [car](Object& root) {
                addSkyScenery(root, 0);
                // Needs at least 20 vehicles in the showroom, and shows a different one if their
                // order changes.
                fleet::build(root.addChild("Car", car.position, car.rotation), fleet::showroom()[19]);
            },
            shot);
    });
}

}  // namespace kerb
