#include "content/models/mesh_builder.h"
#include "content/scenery/track/course.h"
#include "content/scenes/race/race_scene.h"
#include "content/templates/racers/racers.h"
#include "content/theme/theme.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/tween.h"
#include "kits/controls/actions.h"
#include "kits/layers.h"
#include "race/framework/cameras/camera_manager.h"
#include "race/framework/cameras/watching_cameras.h"
#include "race/framework/hud/live_labels.h"
#include "race/framework/hud/race_minimap.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/scoring/course_volumes.h"
#include "race/framework/scoring/time_trial_config.h"
#include "race/framework/standings/statistics.h"
#include "race/modes/speed_camera.h"

namespace kerb {
namespace {

using namespace theme;
using namespace Pelto;

constexpr int standingRows = 8;
constexpr float standingPitch = 30;
constexpr float timesWidth = 380;
constexpr Colour smallPrintBacking = surface.withAlpha(0.72f);

/// For a plate under the lap times.
constexpr Place belowTimes(float height) {
    return {anchor::topRight, {-margin - 124, -margin - 192}, {timesWidth, height}};
}

Label& line(Object& parent, const Place& place, Text style, float size, Vec2 alignment = anchor::centre) {
    Label& words = label(parent, "", place, style, alignment);
    words.size = size;
    words.wraps = false;
    words.shadow = true;
    return words;
}

/// Across the upper part of the screen, where it hides sky and not road.
Label& banner(Object& parent, float y, float size, Colour colour = text) {
    Label& words = line(parent, {anchor::top, {0, y}, {1000, size * 1.2f}}, Text::Title, size);
    words.colour = colour;
    return words;
}

/// Shows the plate beside it only as strongly as there is a text to stand on it.
class Backing : public Component {
public:
    Ref<Label> words;

private:
    void onLateFrame() override { get<Image>()->colour.a = words->text.empty() ? 0 : surfaceHud.a * words->colour.a; }
};

/// A banner that stays readable against a bright sky or a crowd.
Label& backedBanner(Object& parent, float y, Vec2 size, Colour colour = text) {
    Object& plate = shape(parent, "Backing", {anchor::top, {0, y}, size}, surfaceHud.withAlpha(0), fullyRound).object();
    Label& words = line(plate, {.size = {-48, 0}, .stretch = {1, 1}}, Text::Title, size.y * 0.8f);
    words.colour = colour;
    plate.add<Backing>().words = words;
    return words;
}

/// Measures its place from the minimap's lower left corner.
void hangFromMinimap(Object& element) {
    UiRect& rect = *element.get<UiRect>();
    rect.anchorMin = rect.anchorMax = {0.03f, 0.67f};
}

void addStandings(Object& parent, RacingUI& racing) {
    Object& list = stack(parent, "Standings", {anchor::topLeft, {0, -10}, {300, 0}}, 1, standingPitch - 28);
    hangFromMinimap(list);
    for (int i = 0; i < standingRows; ++i) {
        Object& row = shape(list, "Row", {.size = {300, 28}}, smallPrintBacking, 8).object();
        row.setActive(false);
        racing.inRaceStandings.push_back({
            .position = line(row, {anchor::left, {6, 0}, {28, 28}}, Text::Readout, 22),
            .name = line(row, {anchor::left, {42, 0}, {252, 28}}, Text::Body, 22, anchor::left),
        });
    }
    racing.playerColor = accent;
}

/// Metres from the middle of the minimap to its top edge: as much of the track as can still be read, so that the
/// bends ahead show as soon as the player is on the straight before them.
float minimapReach(const TrackLine& track) {
    constexpr float share = 0.42f, least = 180, most = 320;  // of the track's larger extent; metres
    const Vec3 size = track.bounds().size();
    return std::clamp(share * std::max(size.x, size.z), least, most);
}

/// A bar across the road on the map for each gate that the race counts, bright and beating for the next.
void addCheckpointMarks(Object& map, const RaceScene& scene, const TrackLine& track, float reach) {
    if (!scene.race.checkpointContainer) return;
    const float across = reach * 0.19f, along = reach * 0.04f;
    const auto bar = [&](Object& mark, std::string name, Colour colour, float grow, float height) -> Object& {
        MeshBuilder mesh;
        mesh.paint(colours::white).floor({0, height, 0}, Vec2(across, along) * grow + reach * 0.012f);
        mesh.paint(colour).floor({0, height + 0.1f, 0}, Vec2(across, along) * grow);
        Object& sign = mark.addChild(std::move(name));
        sign.setLayer(layers::minimap);
        sign.add<MeshRenderer>(mesh.build(), makeMaterial({.lit = false, .fogged = false})).castsShadow = false;
        sign.setActive(false);
        return sign;
    };
    for (const Ref<Checkpoint>& gate : scene.race.checkpointContainer->getAllInChildren<Checkpoint>()) {
        const Pose pose = track.at(track.nearestTo(gate->position()));
        Object& mark = map.addChild("Checkpoint Mark", withY(pose.position, 0), pose.rotation);
        auto& sign = mark.add<CheckpointMark>();
        sign.gate = gate;
        const bool trap = gate->checkpointType == CheckpointType::Speedtrap;
        sign.ahead = bar(mark, "Ahead", trap ? rgb(0xf08a14) : rgb(0x1f9e58), 1, 2);
        sign.next = bar(mark, "Next", accent, 1.25f, 4);
        auto& beat = sign.next->add<TweenAnimation>();
        beat.kind = TweenAnimation::Kind::Scale, beat.amount = Vec3(0.3f, 0, 0.3f), beat.duration = 0.45f;
        beat.playOnEnable = beat.repeats = true;
    }
}

}  // namespace

void addRaceMessages(const RaceScene& scene) {
    Object& panel = *scene.ui.racePanel;
    RacingUI& racing = scene.ui.racingUI;
    racing.countdown = banner(panel, -150, 240, accent);
    racing.finishedText = banner(panel, -150, 140);
    racing.raceInfo = backedBanner(panel, -136, {620, 76});
    racing.wrongwayText = backedBanner(panel, -340, {460, 100});
    racing.wrongwayText->object().add<TextAlpha>().fadeSpeed = 4;
    racing.wrongwayImage =
        picture(panel, "Wrong Way Sign", {anchor::top, {0, -226}, Vec2(110)}, icon("do_not_disturb_on"), accent);
    racing.wrongwayImage->setEnabled(false);

    iconButton(panel, "Pause", {anchor::topRight, {-margin, -margin}, Vec2(104)}, "pause", Style::Hud, actions::pause)
        .clicked.add(scene.ui, &RaceUI::PauseResume);
    iconButton(panel, "Respawn", {anchor::topRight, {-margin, -margin - 120}, Vec2(104)}, "restart_alt", Style::Hud,
               actions::respawn)
        .clicked.add(scene.race, [&race = scene.race] {
            const Ref<Statistics> racer = race.player->get<Statistics>();
            if (racer->stillRacing()) racer->respawn();
        });
}

void addRaceReadouts(const RaceScene& scene) {
    Object& hud = *scene.ui.racePanel;
    RacingUI& racing = scene.ui.racingUI;
    const bool ranked = scene.race._raceType != RaceType::Drift && scene.race._raceType != RaceType::TimeTrial;
    Object& plate = panel(hud, "Placing", {anchor::top, {0, -margin}, {ranked ? 480 : 240, 92}}, surfaceHud).object();
    racing.lap = line(plate, {anchor::right, {-10, 0}, {220, 84}}, Text::Heading, 66);
    if (ranked) {
        racing.rank = line(plate, {anchor::left, {10, 0}, {220, 84}}, Text::Heading, 66);
        racing.rank->colour = accent;
        shape(plate, "Rule", {.size = {3, 56}}, groove, 0);
    }

    const bool onlyClock = scene.race._raceType == RaceType::Checkpoints;
    const Place corner{anchor::topRight, {-margin - 124, -margin}, {timesWidth, onlyClock ? 112 : 180}};
    Object& times = shape(hud, "Times", corner, smallPrintBacking).object();
    const auto row = [&](float y, Text style, float size) -> Label& {
        return line(times, {anchor::topLeft, {24, y}, {timesWidth - 40, size * 1.25f}}, style, size, anchor::left);
    };
    racing.currentLapTime = row(-12, Text::Readout, 40);
    racing.bestLapTime = row(-64, Text::Body, 28);
    racing.previousLapTime = row(-98, Text::Body, 28);
    racing.totalTime = row(-132, Text::Body, 28);
    addStandings(hud, racing);
}

void addDriftReadouts(const RaceScene& scene) {
    DriftingUI& drift = scene.ui.driftUI;
    drift.driftPanel = group(*scene.ui.racePanel, "Drift Panel");
    drift.currentDriftPoints = backedBanner(*drift.driftPanel, -222, {460, 92}, accent);
    drift.driftMultiplier = backedBanner(*drift.driftPanel, -222, {150, 92});
    drift.driftMultiplier->object().parent()->get<UiRect>()->anchoredPosition.x = -315;
    drift.driftStatus = backedBanner(*drift.driftPanel, -324, {420, 72});

    Object& board = shape(*drift.driftPanel, "Medals", belowTimes(196), smallPrintBacking).object();
    drift.totalDriftPoints =
        line(board, {anchor::topLeft, {24, -8}, {timesWidth - 40, 66}}, Text::Heading, 58, anchor::left);
    drift.totalDriftPoints->colour = accent;
    float y = -76;
    for (const auto& [points, colour] : {std::pair{&drift.goldPoints, goldMedal},
                                         {&drift.silverPoints, silverMedal},
                                         {&drift.bronzePoints, bronzeMedal}}) {
        picture(board, "Medal", {anchor::topLeft, {22, y}, Vec2(34)}, icon("emoji_events"), colour);
        *points = line(board, {anchor::topLeft, {68, y}, {240, 34}}, Text::Body, 28, anchor::left);
        y -= 36;
    }
}

void addBriefing(const RaceScene& scene, std::string words) {
    const float standings = scene.race.totalRacers > 1 ? standingPitch * float(scene.race.totalRacers) + 8 : 0;
    const Place place{anchor::topLeft, {0, -10 - standings}, {346, 150}};
    Object& plate = shape(*scene.ui.racePanel, "Briefing", place, smallPrintBacking).object();
    hangFromMinimap(plate);
    label(plate, std::move(words), fill(16), Text::Body, anchor::left).size = 26;
}

void addTrialFinishButton(const RaceScene& scene) {
    Button& finish = button(*scene.ui.racePanel, "Finish", belowTimes(touchTarget), Style::Plain, "flag");
    finish.shortcut = actions::confirm;
    finish.object().add<TimeTrialFinish>();
}

void addRaceMinimap(const RaceScene& scene, const TrackLine& track, bool overCityCar) {
    const float reach = minimapReach(track);
    const float lead = reach * 0.38f;  // ahead of the player to the middle, which puts the player low on the map
    constexpr float height = 200;      // metres over the track, above the highest racer's pointer
    Object& rig = Object::create("Minimap Camera", axis::up * height);
    if (overCityCar) {
        rig.add<miniCameraScript>();
    } else {
        rig.add<MinimapFollowTarget>().height = height;
    }
    auto& camera = rig.addChild("Lens", axis::forward * lead, euler(90, 0, 0)).add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = reach;
    camera.sees = {layers::minimap};
    camera.clear = Camera::Clear::Colour;
    camera.background = rgb(0x20242c);
    camera.shadows = camera.fog = false;
    camera.target = renderTarget(344, 300);  // the panel's size on a 1080-line screen
    scene.cameras.minimapCamera = rig;
    Object& map = course::addMap(Object::create("Minimap"), track, reach);
    addCheckpointMarks(map, scene, track, reach);
    scene.race.playerPointer = racers::pointer(true, reach * 0.24f);
    scene.race.opponentPointer = racers::pointer(false, reach * 0.13f);

    Image& picture = kerb::theme::picture(*scene.ui.racePanel, "Minimap Panel", {}, {}, text);
    picture.fit = Image::Fit::Cover;
    picture.cornerRadius = cornerRadius;
    picture.object().add<GUIManager>().MiniMapTexture = camera.target;
    Image& rim = shape(picture.object(), "Rim", fill(), text.withAlpha(0.55f));
    rim.outline = 3;
    scene.ui.Minimappanel = picture.object();
}

void addSpeedCameraPanel(const RaceScene& scene) {
    Object& plate = shape(*scene.ui.racePanel, "Speed Camera", belowTimes(84), accent).object();
    label(plate, "", {anchor::right, {-20, 0}, {270, 72}}, Text::Heading).colour = textOnAccent;
    picture(plate, "Icon", {anchor::left, {22, 0}, Vec2(56)}, icon("photo_camera"), textOnAccent);
    plate.add<playerSpeed_cam>();
    plate.setActive(false);
    scene.level.PlayerSpeedcam_panel = plate;
}

}  // namespace kerb
