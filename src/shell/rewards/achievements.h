#pragma once

#include "engine/ui/controls.h"

namespace kerb {

class DataHandler;

/// A goal that other parts of the game count towards, and what it pays once.
struct Achievement {
    enum class Prize { Coins, Gems };

    std::function<int(const DataHandler&)> count;
    int target;
    Prize prize;
    int amount;
    std::string message;
};

/// In the order of their saved flags.
const std::vector<Achievement>& achievementTable();

/// One row of the panel.
struct AchievementsDone {
    std::string Name;
    Ref<Label> AchievementsdoneText;
    Ref<Button> ClaimButton;
    Ref<Image> FillBar;
};

struct AchievementOnButton : Component {
    kerb::Sprite Sprite;
};

/// The achievements panel. Its lists run parallel to the table.
class PlayerAchievementsHandler : public Component {
public:
    std::vector<AchievementsDone> achievementsDones;
    std::vector<Ref<Object>> AchievementHighlighterWhenUnlocked;
    std::vector<Ref<AchievementOnButton>> RewardImageSprites;
    std::array<Sprite, 3> RewardButtonStatus;  // below target, ready to claim, claimed
    bool ShowBarValues = false;

    Ref<Object> SuccessPanel;
    Ref<Label> RewardText;
    Ref<Image> RewardImages;

    /// Brings the rows up to date.
    void AchievementsButtonClicked();
    /// Pays without asking: a claim button that cannot be pressed is the guard.
    void Rewards(int index);
    void RewardClaimedButton() { SuccessPanel->setActive(true); }
    void SetAch(int index);
    void ActivateSuccessPanel(const std::string& text, int index);

private:
    void Achievements();
    void AllFillBars();
};

}  // namespace kerb
