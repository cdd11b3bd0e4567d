#include <cstdlib>

#include "content/scenes/race/circuits.h"
#include "content/scenes/race/race_scene.h"
#include "content/sounds/interface_sounds.h"
#include "content/theme/theme.h"
#include "kits/controls/actions.h"
#include "race/framework/cameras/camera_manager.h"
#include "race/framework/hud/live_labels.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/replay/replay_manager.h"

namespace kerb {
namespace {

using namespace theme;
using namespace Pelto;

/// A developer who wants the frame rate on the pause panel starts the game with KERBSIDE_FPS set.
bool framerateWanted() { return std::getenv("KERBSIDE_FPS") != nullptr; }

}  // namespace

Label& addCell(Object& row, float x, float width, Vec2 alignment, Text style) {
    Label& words = label(row, "", {anchor::left, {x, 0}, {width, -6}, {0, 1}}, style, alignment);
    words.size = style == Text::Caption ? 26 : 32;
    words.wraps = false;
    return words;
}

Object& addTableRow(Object& table, Vec2 size) {
    return shape(table, "Row", {.size = size}, surfaceRaised.withAlpha(0.55f), 12).object();
}

void playOnShow(Object& object, ClipPtr clip) { object.add<AudioSource>(std::move(clip), 0.7f).playOnEnable = true; }

Button& addWaysOut(const RaceScene& scene, Object& row, Vec2 size, Style retryStyle) {
    button(row, "Retry", {.size = size}, retryStyle, "replay").clicked.add(scene.ui, &RaceUI::Restart);
    Button& city = button(row, "City", {.size = size}, Style::Plain, "location_city");
    city.clicked.add(scene.level, &GameManager::Restart);
    button(row, "Menu", {.size = size}, Style::Plain, "home").clicked.add(scene.ui, &RaceUI::Exit);
    return city;
}

void addStartingGridPanel(const RaceScene& scene, std::string title, std::string blurb) {
    constexpr float width = 600, inner = width - 56;
    const float rows = float(std::min(scene.race.totalRacers, gridSlots));
    Object& card =
        panel(scene.panels, "Starting Grid", {anchor::right, {-margin - 16, 20}, {width, 330 + 58 * rows}}).object();
    card.setActive(false);
    scene.ui.startingGridPanel = card;
    label(card, std::move(title), {anchor::top, {0, -16}, {inner, 92}}, Text::Title);
    label(card, std::move(blurb), {anchor::top, {0, -106}, {inner, 40}}, Text::Caption);

    Object& table = stack(card, "Racers", {anchor::top, {0, -164}, {inner, 0}}, 1, 6);
    for (int i = 0; i < int(rows); ++i) {
        Object& row = addTableRow(table, {inner, 52});
        scene.ui.startingGrid.push_back({addCell(row, 8, 48, anchor::centre), addCell(row, 66, 230),
                                         addCell(row, 300, 228, anchor::right, Text::Caption)});
    }
    Button& start = button(card, "Start", {anchor::bottom, {0, 28}, {inner, 112}}, Style::Primary, "flag");
    start.shortcut = actions::confirm;
    start.clicked.add(scene.ui, [&ui = scene.ui] { ui.StartCountDown(0); });
}

void addPausePanel(const RaceScene& scene) {
    constexpr Vec2 size{520, 104};
    const Dialog pause = dialog(scene.panels, "Pause Panel", "Paused", {620, 650});
    Object& column = stack(pause.body, "Choices", fill());
    Button& resume = button(column, "Resume", {.size = size}, Style::Primary, "play_arrow");
    resume.shortcut = actions::pause;
    resume.clicked.add(scene.ui, &RaceUI::PauseResume);
    addWaysOut(scene, column, size);
    if (framerateWanted()) {
        label(pause.root, "", {anchor::bottomLeft, {margin, 8}, {160, 36}}, Text::Caption, anchor::left)
            .object()
            .add<FramerateCounter>();
    }
    scene.ui.pausePanel = scene.level.PausePanel = pause.root;
}

void addFailPanel(const RaceScene& scene) {
    const Dialog fail = dialog(scene.panels, "Fail Panel", "", {960, 420});
    fail.title.colour = bad;
    playOnShow(fail.root, sounds::defeat());
    scene.ui.failRacePanel = fail.root;
    scene.ui.failTitle = fail.title;
    scene.ui.failReason = label(fail.body, "", {anchor::top, {0, -24}, {860, 70}});
    addWaysOut(scene, stack(fail.body, "Choices", {anchor::bottom, {}, {880, 104}}, 0), {280, 104}, Style::Primary);
}

void addReplayPanel(const RaceScene& scene) {
    ReplayManager& replay = *scene.race.get<ReplayManager>();
    Object& deck =
        panel(scene.panels, "Replay Panel", {anchor::bottom, {0, bannerStrip.y + 12}, {740, 156}}, surfaceHud).object();
    deck.setActive(false);
    scene.ui.replayPanel = deck;
    scene.ui.progressBar = bar(deck, "Progress", {anchor::top, {0, -16}, {690, 12}});

    Object& keys = stack(deck, "Keys", {anchor::bottom, {0, 16}, {700, 100}}, 0);
    const auto key = [&](std::string name, std::string sign, std::string shortcut) -> Event<>& {
        return iconButton(keys, std::move(name), {.size = Vec2(100)}, std::move(sign), Style::Plain,
                          std::move(shortcut))
            .clicked;
    };
    key("From Start", "skip_previous", actions::respawn).add(replay, &ReplayManager::RestartReplay);
    key("Rewind", "fast_rewind", actions::previous).add(replay, [&replay] { replay.AdjustPlaybackSpeed(-2); });
    key("Pause Replay", "pause", actions::pause).add(replay, &ReplayManager::PauseReplay);
    key("Fast Forward", "fast_forward", actions::next).add(replay, [&replay] { replay.AdjustPlaybackSpeed(3); });
    key("Replay Camera", "videocam", actions::camera).add(scene.cameras, &CameraManager::SwicthBetweenReplayCameras);
    Event<>& exit = key("Exit Replay", "close", actions::back);
    exit.add(replay, &ReplayManager::ExitReplay);
    exit.add(scene.level, &GameManager::Skip_btn);
}

}  // namespace kerb
