/*
 * Builds the achievements dialog and connects it to the handler that runs it. A row is made for
 * each billing and its widgets are appended to the handler's lists, so a position in those lists,
 * in billings and in the achievement table means the same achievement. A claim button passes that
 * position to the handler, which also holds the panel that congratulates the player. The caller
 * gets back a function that opens the dialog.
 */
#include "content/scenes/menu/menu_parts.h"
#include "engine/core/numbers.h"
#include "kits/controls/actions.h"
#include "shell/rewards/achievements.h"

namespace kerb::menu {
namespace {

using namespace theme;

struct Billing {
    const char *name, *icon;
};

// In the order of the achievement table.
constexpr Billing billings[] = {
    {"Escape the police", "local_police"},
    {"Run over pedestrians", "directions_walk"},
    {"Win on every circuit", "sports_score"},
    {"Play stunt levels", "terrain"},
    {"Land crash stunts", "car_crash"},
    {"Unlock new vehicles", "vpn_key"},
    {"Win drag races", "speed"},
    {"Win highway levels", "add_road"},
    {"Take on side missions", "flag"},
    {"Dial up cars by code", "dialpad"},
};

void addRow(Object& grid, PlayerAchievementsHandler& handler, int index) {
    // The achievement table needs an entry for every billing. The two are matched by position
    // alone, so a row inserted in one but not the other would show the wrong prize under a title.
    const Achievement& goal = achievementTable().at(index);
    const Billing& billing = billings[index];
    Object& row = shape(grid, billing.name, {.size = {856, 128}}, surfaceRaised.withAlpha(0.6f)).object();
    picture(row, "Icon", {anchor::left, {24, 0}, Vec2(68)}, icon(billing.icon), textMuted);
    label(row, billing.name, {anchor::left, {116, 22}, {420, 52}}, Text::Heading, anchor::left).size = 44;
    Image& progress = bar(row, "Progress", {anchor::left, {116, -28}, {310, 14}});
    Label& count = label(row, "", {anchor::left, {438, -28}, {100, 36}}, Text::Caption, anchor::left);

    AchievementOnButton& prize = row.add<AchievementOnButton>();
    prize.Sprite = goal.prize == Achievement::Prize::Coins ? coinSprite() : gemSprite();
    picture(row, "Prize", {anchor::right, {-254, 0}, Vec2(48)}, prize.Sprite);
    label(row, grouped(goal.amount), {anchor::right, {-132, 0}, {112, 48}}, Text::Readout, anchor::left).size = 34;

    // Names count from 1 and the handler from 0, so "Claim 1" asks for Rewards(0).
    Button& claim = iconButton(row, fmt::format("Claim {}", index + 1), {anchor::right, {-20, 0}, Vec2(touchTarget)},
                               "lock", Style::Primary);
    // The index is copied into the listener because it is a parameter that is gone by the time of
    // a click. The handler is an object in the scene, so a reference will do.
    claim.clicked.add(handler, [&handler, index] { handler.Rewards(index); });
    Image& highlight = shape(row, "Reached", fill(), accent);
    highlight.outline = 3;

    // These three lists grow together, one entry a row. Skipping one of them for some row would
    // shift all later entries against the claim index.
    handler.achievementsDones.push_back({billing.name, count, claim, progress});
    handler.AchievementHighlighterWhenUnlocked.push_back(highlight.object());
    handler.RewardImageSprites.push_back(prize);
}

void addSuccessPanel(Object& screen, PlayerAchievementsHandler& handler, MainMenuController& menu) {
    const Dialog card = dialog(screen, "SuccessPanel", "Well done", {780, 600});
    handler.SuccessPanel = card.root;
    // Picture and text start empty because one panel serves every prize.
    handler.RewardImages = picture(card.body, "Prize", {anchor::top, {0, -20}, Vec2(160)}, {});
    handler.RewardText = label(card.body, "", {anchor::top, {0, -200}, {680, 90}});
    Button& done = button(card.body, "OK", {anchor::bottom, {}, {340, 110}}, Style::Primary);
    done.shortcut = actions::confirm;
    done.clicked.add(handler, [&handler] { handler.SuccessPanel->setActive(false); });
    // A player who has just been rewarded is the one to ask for a rating.
    done.clicked.add(menu, &MainMenuController::ShowRateUsPanelOnStart);
}

}  // namespace

std::function<void()> addAchievements(Object& screen, MainMenuController& menu) {
    PlayerAchievementsHandler& handler = Object::create("PlayerAchievementsHandler").add<PlayerAchievementsHandler>();
    // The three icons go from locked, through ready to claim, to claimed. The claim buttons are
    // built with the first of them.
    handler.RewardButtonStatus = {icon("lock"), icon("redeem"), icon("check")};
    handler.ShowBarValues = true;

    const Dialog card = dialog(screen, "AchievementsPanel", "Achievements", {1800, 870});
    card.addCloseButton();
    Object& grid = stack(card.body, "Rows", fill(), 2, 14);
    // The number of rows comes from billings, so an achievement without a billing gets no row.
    for (int index = 0; index < int(std::size(billings)); ++index) addRow(grid, handler, index);
    addSuccessPanel(screen, handler, menu);

    // The function outlives this call, so it holds Refs to the handler and the panel and not the
    // local names.
    return [handler = Ref(handler), panel = Ref(card.root)] {
        panel->setActive(true);
        handler->AchievementsButtonClicked();
    };
}

}  // namespace kerb::menu
