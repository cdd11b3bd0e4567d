/*
 * Holds the table of goals and fills the achievements panel from it. One index ties together a
 * goal, its saved claim flag, its row and its prize picture, so the table's order must stay fixed
 * and the panel's lists must be at least as long. Claiming a prize ends in the same refresh as
 * opening the panel, which reads the counts afresh.
 */
#include "shell/rewards/achievements.h"

#include "shell/data_handler.h"
#include "shell/menu/main_menu_controller.h"

namespace kerb {

const std::vector<Achievement>& achievementTable() {
    using enum Achievement::Prize;
    // Wraps a pointer to the counter, so the count is read from the store at each call instead of
    // being fixed when the table is built.
    const auto saved = [](SavedInt DataHandler::* counter) {
        return [counter](const DataHandler& data) { return (data.*counter)(); };
    };
    static const std::vector<Achievement> table{
        {saved(&DataHandler::EscapePolice10Times), 10, Coins, 100, "You have earned 100 Coins!"},
        {saved(&DataHandler::Kill30Civillians), 30, Gems, 5, "You have earned 5 Diamonds!"},
        {&DataHandler::WinInAllMapsInCircuitMode, 3, Coins, 500, "You have earned 500 Coins!"},
        {saved(&DataHandler::Play10LevelsofStuntMode), 10, Gems, 20, "You have earned 20 Diamonds!"},
        {saved(&DataHandler::SuccessinCrashStunts20Times), 20, Coins, 700, "You have earned 700 Coins!"},
        {saved(&DataHandler::UnlkockNewCar4Times), 4, Coins, 900, "You have earned 900 Coins!"},
        {saved(&DataHandler::Win10TimesInDragRaceMode), 10, Coins, 1000, "You have earned 1000 Coins!"},
        {saved(&DataHandler::Win10TimesHighwayRaceMode), 10, Coins, 1500, "You have earned 1500 Coins!"},
        {saved(&DataHandler::PlayOpenWorldMissions10Times), 10, Coins, 2000, "You have earned 2000 Coins!"},
        {saved(&DataHandler::SpawnCarsUsingCheats20Times), 20, Gems, 50, "You have earned 50 Gems!"},
    };
    return table;
}

void PlayerAchievementsHandler::AchievementsButtonClicked() {
    Achievements();
    if (ShowBarValues) AllFillBars();
}

void PlayerAchievementsHandler::Achievements() {
    const DataHandler& data = *DataHandler::Instance;
    for (int index = 0; const Achievement& goal : achievementTable()) {
        const AchievementsDone& row = achievementsDones.at(index);
        const bool reached = goal.count(data) >= goal.target, claimed = data.AchievementDoneGet(index);
        row.AchievementsdoneText->text = fmt::format("{}/{}", goal.count(data), goal.target);
        // Progress is tested first, so a count below the target shows picture 0 whatever the claim
        // flag says.
        row.ClaimButton->image->sprite = RewardButtonStatus[!reached ? 0 : claimed ? 2 : 1];
        row.ClaimButton->interactable = reached && !claimed;
        AchievementHighlighterWhenUnlocked.at(index++)->setActive(reached);
    }
}

void PlayerAchievementsHandler::AllFillBars() {
    for (int index = 0; const Achievement& goal : achievementTable()) {
        // The cast avoids whole-number division: 3 of 10 gives 0.3, not 0. A count of 12 against
        // 10 is held at 1.
        achievementsDones.at(index++).FillBar->fillAmount =
            clamp01(float(goal.count(*DataHandler::Instance)) / goal.target);
    }
}

void PlayerAchievementsHandler::Rewards(int index) {
    // Set before the refresh at the end, which then finds the prize claimed and disables its
    // button.
    SetAch(index);
    if (std::size_t(index) < achievementTable().size()) {
        const Achievement& goal = achievementTable()[index];
        const DataHandler& data = *DataHandler::Instance;
        (goal.prize == Achievement::Prize::Coins ? data.Currency : data.DiamondsEarned).add(goal.amount);
        ActivateSuccessPanel(goal.message, index);
        // The prize went straight into the store, so the menu's labels have to be told.
        MainMenuController::instance->UpdateCurrency();
    }
    AchievementsButtonClicked();
}

void PlayerAchievementsHandler::SetAch(int index) { DataHandler::Instance->AchievementDoneSet(index, 1); }

void PlayerAchievementsHandler::ActivateSuccessPanel(const std::string& text, int index) {
    RewardText->text = text;
    RewardImages->sprite = RewardImageSprites.at(index)->Sprite;
    RewardClaimedButton();
}

}  // namespace kerb
