/*
 * Assembles the stunt jump scene around one `StuntModeHandler`. `buildStuntJump` creates the
 * handler, gives it the cars, camera and sounds, and then passes it to the helpers that add the
 * courses, the controls and the panels. The helpers store what they build in the handler's fields
 * and connect the buttons back to its methods, so the handler is the state they share.
 * `jumpCoursePicture` is independent of that scene and photographs a course with a car in
 * mid-leap.
 */
#include "content/scenes/modes/stunt_jump_scene.h"

#include "content/scenery/track/course.h"
#include "content/scenery/track/lands.h"
#include "content/scenes/modes/jump_courses.h"
#include "content/scenes/modes/mode_parts.h"
#include "content/scenes/race/circuits.h"
#include "content/sounds/interface_sounds.h"
#include "content/sounds/music.h"
#include "content/templates/drivable_car.h"
#include "content/templates/driving_controls.h"
#include "content/templates/nitro_buttons.h"
#include "content/templates/seating.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/picture.h"
#include "engine/scene/resources.h"
#include "kits/controls/actions.h"
#include "kits/tags.h"
#include "openworld/managers/scene_triggers.h"
#include "openworld/vehicles/chase_camera.h"
#include "openworld/vehicles/open_world_controls.h"
#include "race/modes/jump_nitro.h"
#include "race/modes/stunt_jump.h"
#include "shell/utilities/switches.h"

namespace kerb {
namespace {

using namespace theme;

// Each number must be a valid row of the showroom. The picture of a course uses its index here as
// well, so the list may not be shorter than the number of courses.
constexpr int carRows[] = {14, 17, 15, 19};  // of the showroom
// `tuneForStunts` holds the car to 155, so nitro is worth another 80 km/h.
constexpr float nitroSpeed = 235;            // km/h
// At 155 km/h a car covers 43 m each second, so it passes these 40 m in 0.93 s.
constexpr float promptLead = 40;             // metres before the sign: about a second
constexpr float promptSeconds = 3;

Template jumpCar(const fleet::Vehicle& vehicle) {
    // Holds the vehicle by reference, so the row must outlive the template. The car is built
    // first, because the tuning looks up components that must already be there.
    return {vehicle.name, [&vehicle](Object& root) {
                const OpenWorldCar car = buildOpenWorldCar(root, vehicle);
                seating::seat(car.model, vehicle.kind, people::hero());
                tuneForStunts(root, vehicle);
                // The nitro sign reacts to this tag, so without it the prompt would not appear.
                root.tag = tags::player;
                root.add<PointsCounter>();
            }};
}

/// Comes up as the car nears the sign, since nobody can read that at speed.
Object& addNitroPrompt(Object& hud) {
    // One prompt serves every course. It starts hidden, is shown by a course's sign and carries
    // its own timer for going away again.
    Object& prompt = shape(hud, "Nitro Prompt", {anchor::top, {0, -margin}, {620, 120}}, surface, fullyRound).object();
    picture(prompt, "Icon", {anchor::left, {36, 0}, Vec2(80)}, icon("local_fire_department"), gem);
    label(prompt, "Hold nitro now!", {anchor::right, {-36, 0}, {460, 100}}, Text::Title).colour = accent;
    prompt.add<hideGameObject>(promptSeconds);
    prompt.setActive(false);
    return prompt;
}

// Each course is an inactive object of its own, whose track is built when it is first needed. The
// missions and the start positions are pushed once per turn, so the same index in both lists means
// the same course; keep the two in step.
void addCourses(StuntModeHandler& handler, Object& nitroPrompt) {
    for (int index = 0; index < jumpCourseCount; ++index) {
        Object& course = Object::create(fmt::format("Course {}", index + 1));
        course.setActive(false);
        auto& mission = course.add<StuntMissionHandler>();
        mission.missionTrack =
            addBuiltWhenShown(course, "Track", [index](Object& root) { addJumpCourse(root, index); });
        mission.useDesertSkybox = jumpsInDesert(index);
        handler.StuntMission.push_back(course);

        // Worked out here for its line alone, which places the start and the sign before any mesh
        // exists.
        const StuntTrack track = jumpTrack(index);
        handler.CarsPos.push_back(course.addChild("Start", track.line.at(stuntStart, 0, 0.1f).position));
        // With the nitro point at 300 m, the sign stands at 260.
        auto& sign = course::addGate(course, "Nitro Sign", track.line, nitroPoint(track) - promptLead).add<MyEvents>();
        sign.Tag = sign.Tag_1 = tags::player;
        sign.whenEntered.add(nitroPrompt, [&nitroPrompt] { nitroPrompt.setActive(true); });
    }
    // Both skies are made once for all courses, and `useDesertSkybox` on each mission tells which
    // of them it wants.
    handler.citySkybox = addSky(handler.object(), Land::City).object();
    handler.desertSkybox = addSky(handler.object(), Land::Desert).object();
}

void addControls(StuntModeHandler& handler, Object& hud) {
    Zavik_MobileButtons& controls = addDrivingControls(hud, true);
    // Sits on the same object as the driving buttons.
    auto& nitro = controls.object().add<JumpNitro>();
    nitro.topSpeed = nitroSpeed;
    fitNitroButton(nitro, controls);
    handler.nitroButtonLeft = addLeftNitroButton(nitro);
    // Both buttons are dereferenced here, so the two calls that fit them have to come first.
    for (const Ref<Object>& button : {nitro.nitro_button, nitro.nitro_button1}) holdForNitro(*button, nitro);

    iconButton(hud, "Pause", {anchor::topRight, {-margin, -margin}, Vec2(104)}, "pause", Style::Hud, actions::pause)
        .clicked.add(handler, [&handler] { handler.PauseGame(true); });
    // Placed 120 below the pause button, which is 104 tall, so 16 remain between them.
    iconButton(hud, "Reset", {anchor::topRight, {-margin, -margin - 120}, Vec2(104)}, "restart_alt", Style::Hud,
               actions::respawn)
        .clicked.add(handler, &StuntModeHandler::ResetCar);

    Object& objective = shape(hud, "Objective", {anchor::top, {0, -margin}, {1040, 150}}, surface).object();
    label(objective, "Clear the gap and land on the far deck", {anchor::top, {0, -14}, {980, 72}}, Text::Heading)
        .colour = accent;
    label(objective, "Only nitro will get you across. Save your one tank for the ramp!",
          {anchor::bottom, {0, 16}, {980, 48}});
    objective.add<hideGameObject>(5.f);
    // Starts hidden; the handler keeps a reference through which it can be shown, and it is timed
    // to go after five seconds.
    objective.setActive(false);
    handler.objectivePanel = objective;
}

/// Returns the button that restarts.
Button& addWaysOut(StuntModeHandler& handler, Object& choices, Vec2 size, Style style) {
    // Shared by the pause and result panels. The style applies to this button alone, as the way to
    // the city stays plain in both.
    Button& restart = button(choices, "Next jump", {.size = size}, style, "replay");
    restart.clicked.add(handler, &StuntModeHandler::Restart);
    button(choices, "City", {.size = size}, Style::Plain, "location_city")
        .clicked.add(handler, &StuntModeHandler::BackToCitySceneLoad);
    return restart;
}

void addPanels(StuntModeHandler& handler, Object& panels) {
    constexpr Vec2 choice{440, 104};
    const Dialog pause = dialog(panels, "Pause Panel", "Paused", {560, 530});
    Object& column = stack(pause.body, "Choices", fill());
    Button& resume = button(column, "Resume", {.size = choice}, Style::Primary, "play_arrow");
    // The same action as the pause button of the HUD, so one key both pauses and resumes.
    resume.shortcut = actions::pause;
    resume.clicked.add(handler, [&handler] { handler.PauseGame(false); });
    addWaysOut(handler, column, choice, Style::Plain);
    handler.PausePanel = pause.root;

    const Dialog result = dialog(panels, "Result Panel", "Stunt Jump", {1000, 560});
    handler.JumpResultText = label(result.body, "", {anchor::top, {0, -16}, {920, 80}}, Text::Heading);
    handler.RewardText = counter(result.body, "Reward", {anchor::top, {0, -116}, {400, 84}}, coinSprite());
    label(result.body, "Hold the nitro from its sign to the lip. Every landing doubles the next reward.",
          {anchor::top, {0, -212}, {940, 44}}, Text::Caption);
    Object& row = stack(result.body, "Choices", {anchor::bottom, {}, {920, choice.y}}, 0);
    // Confirm goes straight to the next jump here. The pause panel leaves its restart without a
    // shortcut, so a run is not thrown away by a stray key.
    addWaysOut(handler, row, choice, Style::Primary).shortcut = actions::confirm;
    handler.JumpResultPanel = result.root;
    handler.LoadingScreen = loadingPanel(canvas("Covers", order::loading));
}

}  // namespace

void buildStuntJump() {
    Object& root = Object::create("Stunt Jump");
    auto& handler = root.add<StuntModeHandler>();
    // The order of `carRows` becomes the order of the handler's cars.
    for (const int row : carRows) handler.Cars.push_back(jumpCar(fleet::showroom()[row]));
    handler.SpawnedPlayerCarParent = Object::create("Cars");
    handler.zavik_Camera = buildChaseCamera();
    handler.zavik_Camera->thisCam->farClip = raceViewDistance;
    handler.WinSound = root.add<AudioSource>(sounds::victory());
    handler.PointsCollectSound = root.add<AudioSource>(sounds::coin());
    auto& music = root.add<AudioSource>(sounds::music(sounds::Music::Stunt), 0.35f);
    music.loop = music.playOnEnable = true;

    Object& hud = canvas("Jump HUD");
    // The prompt has to exist before the courses, because their signs keep a reference to it.
    addCourses(handler, addNitroPrompt(hud));
    addControls(handler, hud);
    addPanels(handler, canvas("Jump Panels", order::panels));
}

TexturePtr jumpCoursePicture(int course) {
    // The course number is part of the key, so each course has its own picture and is photographed
    // once while that stays cached.
    return resources::cached(fmt::format("Stunts/Jump Picture {}", course), [course] {
        const StuntTrack track = jumpTrack(course);
        // The car hangs 7 m beyond the lip and half a metre above it, already over the gap.
        const Pose lip = track.line.at(gapOf(track).from), car = lip * Pose{{0, 0.5f, 7}};
        const Vec3 eye = lip.toWorld({-6, 3.4f, -1});
        // Seen from the lip, the eye is at (-6, 3.4, -1) and the point it looks at is (-1, -1,
        // 11). The view therefore runs forward, to the right and down, with the gap below the car.
        const Shot shot{
            .fieldOfView = 50, .sky = true, .from = Pose{eye, lookRotation(car.toWorld({-1, -1.5f, 4}) - eye)}};
        return photograph(
            [course, car](Object& root) {
                // Uses the same builder as the playable course, so the picture follows any change
                // to it.
                addJumpCourse(root, course);
                addSky(root, jumpsInDesert(course) ? Land::Desert : Land::City);
                fleet::build(root.addChild("Car", car.position, car.rotation), fleet::showroom()[carRows[course]]);
            },
            shot);
    });
}

}  // namespace kerb
