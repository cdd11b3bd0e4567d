#include "content/scenes/race/circuits.h"
#include "content/scenes/race/race_scene.h"
#include "content/sounds/interface_sounds.h"
#include "kits/controls/actions.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/replay/replay_manager.h"
#include "services/max_ads_manager.h"

namespace kerb {
namespace {

using namespace theme;
using namespace Pelto;

void addPlacing(RaceUI& ui, Object& parent) {
    ui.raceResultsPanel = group(parent, "Placing");
    Object& card = *ui.raceResultsPanel;
    ui.Positiontext = label(card, "", {anchor::top, {-60, 14}, {150, 230}}, Text::Title, anchor::right);
    ui.Positiontext->size = 220;
    ui.postfixe_text = label(card, "", {anchor::top, {80, -28}, {130, 100}}, Text::Title, anchor::left);
    ui.Positiontext->colour = ui.postfixe_text->colour = accent;

    const Place verdict{anchor::top, {0, -206}, {680, 50}};
    // Only the plain circuit races carry a venue's trophy; a win elsewhere is praised without one.
    const bool forTrophy = ui.WonInDesert || ui.WonInEgyptian || ui.WonInStadium;
    ui.raceon_inner =
        label(card, forTrophy ? "A flawless drive. The trophy is yours!" : "A flawless drive. You beat them all!",
              verdict)
            .object();
    ui.upgrade_inner =
        label(card, "Brake before bends; save nitro for the straights.", verdict, Text::Caption).object();
    ui.winrewardtext = counter(card, "Reward", {anchor::top, {0, -272}, {260, 76}}, coinSprite());
}

Image& addEmblem(Object& card, std::string caption, std::string sign, Colour colour) {
    Image& emblem = picture(card, caption, {anchor::top, {-290, -10}, Vec2(200)}, icon(std::move(sign)), colour);
    label(emblem.object(), std::move(caption), {anchor::bottom, {0, -56}, {260, 60}}, Text::Heading).colour = colour;
    return emblem;
}

void addTrialResults(RaceUI& ui, Object& card) {
    addEmblem(card, "Best lap", "timer", accent);
    RacerInfoUI& row = ui.raceResults.emplace_back();
    row.bestLapTime = label(card, "", {anchor::top, {170, -20}, {560, 170}}, Text::Title, anchor::left);
    row.bestLapTime->size = 160;
    row.vehicleName = label(card, "", {anchor::top, {170, -206}, {560, 60}}, Text::Body, anchor::left);
}

void addDriftResults(RaceUI& ui, Object& parent) {
    ui.driftResultsPanel = group(parent, "Drift Results");
    Object& card = *ui.driftResultsPanel;
    DriftResults& results = ui.driftResults;
    results.gold = addEmblem(card, "Gold", "emoji_events", goldMedal);
    results.silver = addEmblem(card, "Silver", "emoji_events", silverMedal);
    results.bronze = addEmblem(card, "Bronze", "emoji_events", bronzeMedal);
    float y = -20;
    for (Ref<Label>* figure :
         {&results.totalPoints, &results.bestDrift, &results.longestDrift, &results.driftRaceTime}) {
        *figure = label(card, "", {anchor::top, {170, y}, {560, 60}},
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
        return RacerInfoUI{addCell(row, 10, 60, anchor::centre, style), addCell(row, 90, 350, anchor::left, style),
                           addCell(row, 450, 290, anchor::left, style), addCell(row, 750, 170, anchor::left, style),
                           addCell(row, 930, 200, anchor::left, style), addCell(row, 1130, 114, anchor::right, style)};
    };
    Object& table = stack(parent, "Results", {anchor::top, {}, {rowSize.x, 0}}, 1, 6);
    const RacerInfoUI heads = cells(group(table, "Headings", {.size = {rowSize.x, 38}}), Text::Caption);
    heads.name->text = "Racer";
    heads.vehicleName->text = "Vehicle";
    heads.bestLapTime->text = "Best lap";
    heads.totalTime->text = "Time";
    heads.PositionReward->text = "Coins";
    for (int i = 0; i < gridSlots; ++i) {
        ui.raceResults.push_back(cells(addTableRow(table, rowSize), Text::Body));
        ui.raceResults.back().PositionReward->colour = accent;
    }
}

void addExits(const RaceScene& scene, Object& card) {
    constexpr Vec2 size{300, 104};
    Object& exits = stack(card, "Choices", {anchor::bottom, {}, {1268, size.y}}, 0);
    const Ref<ReplayManager> replay = scene.race.get<ReplayManager>();
    if (replay && scene.race._raceType != RaceType::TimeTrial) {
        button(exits, "Replay", {.size = size}, Style::Plain, "movie").clicked.add(*replay, &ReplayManager::ViewReplay);
    }
    addWaysOut(scene, exits, size).shortcut = actions::confirm;
}

}  // namespace

void addResultPanels(const RaceScene& scene) {
    RaceUI& ui = scene.ui;
    const Dialog won = dialog(scene.panels, "Race Won Panel", "Finished", {860, 650});
    playOnShow(won.root, sounds::victory());
    ui.RaceWonPanel = won.root;
    addPlacing(ui, won.body);
    Object& choices = stack(won.body, "Choices", {anchor::bottom, {}, {780, 104}}, 0);
    addDoubling(scene, choices);
    Button& next = button(choices, "Continue", {.size = {380, 104}}, Style::Primary, "chevron_right");
    next.shortcut = actions::confirm;
    next.clicked.add(scene.level, &GameManager::Skip_btn);

    const float rows = float(std::min(scene.race.totalRacers, gridSlots));
    const Dialog results = dialog(scene.panels, "Results Panel", "Results", {1340, 340 + 60 * rows});
    ui.raceCompletePanel = results.root;
    addTable(ui, results.body);
    addExits(scene, results.body);
}

void addSoloResultPanel(const RaceScene& scene, std::string title) {
    RaceUI& ui = scene.ui;
    const Dialog result = dialog(scene.panels, "Results Panel", std::move(title), {1340, 700});
    playOnShow(result.root, sounds::victory());
    ui.RaceWonPanel = ui.raceCompletePanel = result.root;
    scene.race._raceType == RaceType::Drift ? addDriftResults(ui, result.body) : addTrialResults(ui, result.body);

    Object& reward = stack(result.body, "Reward", {anchor::bottom, {0, 132}, {780, 104}}, 0);
    ui.rewardTexts.rewardCurrency = label(reward, "", {.size = {380, 104}}, Text::Heading);
    addDoubling(scene, reward);
    addExits(scene, result.body);
}

}  // namespace kerb
