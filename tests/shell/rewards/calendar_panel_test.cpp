/*
 * Builds a 30-day reward calendar by hand, without loading a scene, to test the debug buttons and
 * the scrolling. The fixture wires the panel's fields to simple widgets and adds one tile per day,
 * and the tests then drive it with taps, stored values and direct calls.
 */
#include "content/theme/theme.h"
#include "engine/platform/preferences.h"
#include "shell/cash_manager.h"
#include "shell/rewards/animated_object.h"
#include "shell/rewards/daily_rewards_interface.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

using namespace theme;

/// A month-long calendar that scrolls, with the debug buttons that the menu's leaves out.
class CalendarPanel : public EngineTest {
protected:
    CalendarPanel() {
        // Lives until the end of the constructor, so it spans both the creation of the objects and
        // the wiring of their fields.
        const Construction construction;
        Object::create("CashManager").add<CashManager>();
        Object& screen = canvas("Calendar");
        Object& root = Object::create("DailyRewards");
        root.add<DailyRewards>().rewards.assign(days, {"Coins", 10, {}});
        panel = root.add<DailyRewardsInterface>();
        panel->canvas = screen;
        panel->textTimeDue = label(screen, "", {});
        panel->scrollRect = list(screen, "Days", {anchor::left, {}, {300, 600}});
        for (int day = 1; day <= days; ++day) addTile(day);

        Object& buttons = stack(screen, "Buttons", {anchor::top, {}, {400, 0}});
        const auto addButton = [&](const char* text) -> Button& { return button(buttons, text, {.size = {400, 100}}); };
        panel->buttonClaim = addButton("Claim");
        panel->buttonCloseWindow = addButton("Close");
        panel->buttonAdvanceDay = addButton("Next day");
        panel->buttonAdvanceHour = addButton("Next hour");
        panel->buttonReset = addButton("Reset");
    }

    // Needs the scroll list to be in place, as the tile goes into its content. Tiles are added in
    // order of day, so day 1 is at index 0.
    void addTile(int day) {
        Object& tile =
            button(panel->scrollRect->content->object(), fmt::format("Tile {}", day), {.size = {280, 100}}).object();
        tile.add<AnimatedObjectManager>();
        DailyRewardUI& look = tile.add<DailyRewardUI>();
        // One label serves as both day and reward text, and one mark stands in for all four
        // states. The tests therefore go by buttons, texts and stored values, not by marks.
        look.textDay = look.textReward = label(tile, "", {});
        look.imageReward = picture(tile, "Reward", {}, {});
        look.availableRewardHover_Image = look.availableRewardTick_Image = tile.addChild("Mark");
        look.notAvailableRewardLock_Image = look.claimedReward_Image = look.availableRewardHover_Image;
        panel->dailyRewardsButtons.push_back(tile);
    }

    static constexpr int days = 30;
    Ref<DailyRewardsInterface> panel;
};

TEST_F(CalendarPanel, TheDebugButtonsMoveItsClockAndWipeIt) {
    // An hour and some seconds after the claim, just under 23 of the 24 hours are left. The last
    // digit is left off so that the exact second doesn't matter. Next day then adds 24 hours to
    // that one, hence 25, and Reset takes both the clock and the claims back to the start.
    play(R"(wait 0.1
            tap Claim
            tap "Next hour"
            until 0.1 text "Come back in 22:59:5"
            tap "Next day"
            tap Claim
            expect pref LastReward 2
            expect pref DebugTime 25
            tap Reset
            until 0.1 control Claim
            tap Claim
            expect pref LastReward 1
            expect pref DebugTime 0)");
}

TEST_F(CalendarPanel, SnapsToTheNextDayOrTheLast) {
    play("wait 0.1\n tap Claim");
    // After 19 claimed days the next is 20. After all 30 there is no next, so the last tile has to
    // show.
    for (const auto [claimed, shown] : {std::pair(19, "Tile 20"), {days, "Tile 30"}}) {
        prefs::setInt("LastReward", claimed);
        // The stored day was changed behind the panel's back, so it has to refresh before it can
        // snap.
        panel->UpdateUI(0);
        // The tile must be out of view at first, or finding it later would not prove that the list
        // moved.
        play(fmt::format("expect no control \"{}\"", shown));
        panel->SnapToReward();
        play(fmt::format("until 0.1 control \"{}\"", shown));
    }
}

}  // namespace
}  // namespace kerb
