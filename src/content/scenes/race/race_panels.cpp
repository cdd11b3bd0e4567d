#include "content/scenes/race/race_scene.h"
#include "content/sounds/interface_sounds.h"
#include "content/theme/theme.h"
#include "kits/controls/actions.h"
#include "race/framework/cameras/camera_manager.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/replay/replay_manager.h"
#include "services/max_ads_manager.h"

namespace kerb {
namespace {

using namespace theme;
using namespace Pelto;

constexpr int tableRows = 8;

Label& cell(Object& row, float x, float width, Vec2 alignment = anchor::left, Text style = Text::Body) {
    Label& words = label(row, "", {anchor::left, {x, 0}, {width, -6}, {0, 1}}, style, alignment);
    words.size = style == Text::Caption ? 26 : 32;
    words.wraps = false;
    return words;
}

Object& tableRow(Object& table, Vec2 size) {
    return shape(table, "Row", {.size = size}, surfaceRaised.withAlpha(0.55f), 12).object();
}

void addPlacing(RaceUI& ui, Object& parent) {
    ui.raceResultsPanel = group(parent, "Placing");
    Object& card = *ui.raceResultsPanel;
    ui.Positiontext = label(card, "", {anchor::top, {-60, 14}, {150, 230}}, Text::Title, anchor::right);
    ui.Positiontext->size = 220;
    ui.postfixe_text = label(card, "", {anchor::top, {80, -28}, {130, 100}}, Text::Title, anchor::left);
    ui.Positiontext->colour = ui.postfixe_text->colour = accent;

    const Place verdict{anchor::top, {0, -206}, {680, 50}};
    ui.raceon_inner = label(card, "A flawless drive. The trophy is yours!", verdict).object();
    ui.upgrade_inner = label(card, "A faster car from the showroom may help.", verdict, Text::Caption).object();
    ui.winrewardtext = counter(card, "Reward", {anchor::top, {0, -272}, {260, 76}}, coinSprite());
}

void addDriftResults(RaceUI& ui, Object& parent) {
    ui.driftResultsPanel = group(parent, "Drift Results");
    Object& card = *ui.driftResultsPanel;
    DriftResults& results = ui.driftResults;
    const auto medal = [&](Colour colour) -> Image& {
        return picture(card, "Medal", {anchor::topLeft, {10, -20}, Vec2(240)}, icon("emoji_events"), colour);
    };
    results.gold = medal(goldMedal), results.silver = medal(silverMedal), results.bronze = medal(bronzeMedal);
    float y = -20;
    for (Ref<Label>* figure :
         {&results.totalPoints, &results.bestDrift, &results.longestDrift, &results.driftRaceTime}) {
        *figure = label(card, "", {anchor::topRight, {0, y}, {490, 60}},
                        figure == &results.totalPoints ? Text::Heading : Text::Body, anchor::left);
        y -= 62;
    }
    results.totalPoints->colour = accent;
}

void addDoubling(const RaceScene& scene, Object& row) {
    GameManager& level = scene.level;
    Button& offer = button(row, "Double coins", {.size = {380, 104}}, Style::Plain, "ondemand_video");
    level.DoubleRewardPanel = offer.object();
    offer.clicked.add(level, [&level] {
        if (!MaxAdsManager::Instance) return;
        MaxAdsManager::Instance->ShowMaxRewardedAd(level, [&level] {
            level.Double_the_reward();
            level.DoubleReward();
        });
    });
    offer.object().setActive(false);
    Label& done = label(row, "Coins doubled!", {.size = {380, 104}}, Text::Heading);
    done.colour = good;
    done.object().setActive(false);
    level.RewardDoubledPanel = done.object();
}

void addTable(RaceUI& ui, Object& parent) {
    constexpr Vec2 rowSize{1268, 54};
    const auto cells = [](Object& row, Text style) {
        return RacerInfoUI{cell(row, 10, 60, anchor::centre, style), cell(row, 90, 350, anchor::left, style),
                           cell(row, 450, 290, anchor::left, style), cell(row, 750, 170, anchor::left, style),
                           cell(row, 930, 200, anchor::left, style), cell(row, 1130, 114, anchor::right, style)};
    };
    Object& table = stack(parent, "Results", {anchor::top, {}, {rowSize.x, 0}}, 1, 6);
    const RacerInfoUI heads = cells(group(table, "Headings", {.size = {rowSize.x, 38}}), Text::Caption);
    heads.name->text = "Racer", heads.vehicleName->text = "Vehicle", heads.bestLapTime->text = "Best lap";
    heads.totalTime->text = "Time", heads.PositionReward->text = "Coins";
    for (int i = 0; i < tableRows; ++i) {
        ui.raceResults.push_back(cells(tableRow(table, rowSize), Text::Body));
        ui.raceResults.back().PositionReward->colour = accent;
    }
}

}  // namespace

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
    const float rows = float(std::min(scene.race.totalRacers, tableRows));
    Object& card =
        panel(scene.panels, "Starting Grid", {anchor::right, {-margin - 16, 20}, {width, 330 + 58 * rows}}).object();
    card.setActive(false);
    scene.ui.startingGridPanel = card;
    label(card, std::move(title), {anchor::top, {0, -16}, {inner, 92}}, Text::Title);
    label(card, std::move(blurb), {anchor::top, {0, -106}, {inner, 40}}, Text::Caption);

    Object& table = stack(card, "Racers", {anchor::top, {0, -164}, {inner, 0}}, 1, 6);
    for (int i = 0; i < int(rows); ++i) {
        Object& row = tableRow(table, {inner, 52});
        scene.ui.startingGrid.push_back(
            {cell(row, 8, 48, anchor::centre), cell(row, 66, 230), cell(row, 300, 228, anchor::right, Text::Caption)});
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

void addResultPanels(const RaceScene& scene) {
    RaceUI& ui = scene.ui;
    const Dialog won = dialog(scene.panels, "Race Won Panel", "Finished", {860, 700});
    playOnShow(won.root, sounds::victory());
    ui.RaceWonPanel = won.root;
    addPlacing(ui, won.body);
    addDriftResults(ui, won.body);
    ui.rewardTexts.rewardCurrency = label(won.body, "", {anchor::bottom, {0, 120}, {680, 50}});
    Object& choices = stack(won.body, "Choices", {anchor::bottom, {}, {780, 104}}, 0);
    addDoubling(scene, choices);
    Button& next = button(choices, "Continue", {.size = {380, 104}}, Style::Primary, "chevron_right");
    next.shortcut = actions::confirm;
    next.clicked.add(scene.level, &GameManager::Skip_btn);

    const float rows = float(std::min(scene.race.totalRacers, tableRows));
    const bool solo = scene.race._raceType == RaceType::Drift;
    const Dialog results = dialog(scene.panels, "Results Panel", "Results", {1340, solo ? 300 : 340 + 60 * rows});
    ui.raceCompletePanel = results.root;
    if (!solo) addTable(ui, results.body);
    Object& exits = stack(results.body, "Choices", {anchor::bottom, {}, {1268, 104}}, 0);
    if (const auto replay = scene.race.get<ReplayManager>()) {
        button(exits, "Replay", {.size = {300, 104}}, Style::Plain, "movie")
            .clicked.add(*replay, &ReplayManager::ViewReplay);
    }
    addWaysOut(scene, exits, {300, 104}).shortcut = actions::confirm;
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
