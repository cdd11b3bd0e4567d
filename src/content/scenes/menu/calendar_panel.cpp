/*
 * Builds the daily reward calendar, a week of tiles with a claim button and a coin counter, and
 * joins it to the main menu. The calendar is built only when no instance exists; otherwise the
 * existing one is reused. Its logic and its canvas share one root object, and the canvas is hidden
 * whenever a scene loads. Each call points the menu at the calendar's counter and has a claim
 * refresh the menu's currency once the coins have flown.
 */
#include "content/scenes/menu/menu_parts.h"
#include "content/sounds/interface_sounds.h"
#include "engine/scene/scenes.h"
#include "kits/controls/actions.h"
#include "shell/rewards/animated_object.h"
#include "shell/rewards/daily_rewards_interface.h"

namespace kerb::menu {
namespace {

using namespace theme;

constexpr std::array dailyCoins{100, 200, 400, 600, 1000, 1500, 3000};
constexpr float coinFlight = 1;  // seconds until the first coin reaches the counter

Template flyingCoin() {
    return {"FlyingCoin", [](Object& root) {
                root.add<UiRect>().size = Vec2(56);
                root.add<Image>().sprite = coinSprite();
                root.add<AnimatedObject>();
                root.setLocalScale(Vec3(1.4f));
            }};
}

Object& addTile(Object& row, int day, Object& flightLayer, Object& counterIcon) {
    Object& tile = shape(row, fmt::format("Day {}", day), {.size = {208, 320}}, surfaceRaised).object();
    DailyRewardUI& look = tile.add<DailyRewardUI>();
    look.textDay = label(tile, "", {anchor::top, {0, -16}, {180, 56}}, Text::Heading);
    // The pile grows through the week.
    for (int coin = 1; coin < day; ++coin) {
        // Coins go down in pairs, left then right, each pair 12 closer to the centre and 22
        // higher. Coins 1 and 2 lie at x = -46 and 46, y = -6; coins 3 and 4 at -34 and 34, y =
        // 16. Day 1 has none, just the reward itself.
        const Vec2 at((coin % 2 ? -1 : 1) * (46 - 12 * ((coin - 1) / 2)), 22 * ((coin - 1) / 2) - 6);
        picture(tile, "Coin", {anchor::centre, at, Vec2(72)}, coinSprite(), colours::white.shaded(0.85f));
    }
    look.imageReward = picture(tile, "Reward", {anchor::centre, {0, -8}, Vec2(96)}, {});
    look.textReward = label(tile, "", {anchor::bottom, {0, 26}, {180, 56}}, Text::Readout);

    // The lock and the gift mark take the same corner, so only one of them can be seen properly at
    // a time.
    const auto addMark = [&](std::string iconName, Colour disc, Colour ink) -> Object& {
        Object& mark = shape(tile, "Mark", {anchor::bottomRight, {-10, 84}, Vec2(48)}, disc, fullyRound).object();
        picture(mark, "Icon", fill(9), icon(std::move(iconName)), ink);
        return mark;
    };
    look.notAvailableRewardLock_Image = addMark("lock", surface, textMuted);
    look.availableRewardTick_Image = addMark("redeem", accent, textOnAccent);  // a tick would say it was taken
    Image& hover = shape(tile, "Today", fill(), accent);
    hover.outline = 6;
    look.availableRewardHover_Image = hover.object();
    // Added after the coins and the reward so that it covers them, dimming the whole tile behind
    // its tick.
    look.claimedReward_Image = shape(tile, "Claimed", fill(), surface.withAlpha(0.72f)).object();
    picture(*look.claimedReward_Image, "Icon", {.size = Vec2(120)}, icon("check_circle"), good);

    AnimatedObjectManager& spray = tile.add<AnimatedObjectManager>();
    spray.FlyingObjectPrefab = flyingCoin();
    spray.SpawnPoint = tile;
    spray.SpawnPointparent = flightLayer;
    spray.movePoint = counterIcon;
    // From 10 coins on day 1 to 22 on day 7.
    spray.ObjectCount = 8 + 2 * day;
    spray.SpawnRadious = 70;
    spray.SpawnDelayRange = {0.02f, 0.05f};
    return tile;
}

DailyRewardsInterface& buildCalendar() {
    Object& root = Object::create("DailyRewards");
    DailyRewards& calendar = root.add<DailyRewards>();
    calendar.keepOpen = false;
    DailyRewardsInterface& panel = root.add<DailyRewardsInterface>();
    root.add<IntegrationDailyRewards>();

    Object& screen = canvas("Calendar", order::notices);
    screen.setParent(root);
    panel.canvas = screen;
    const Dialog card = dialog(screen, "CalendarPanel", "Daily reward", {1640, 740});
    card.root.setActive(true);  // it is the canvas that comes and goes
    panel.buttonCloseWindow = card.addCloseButton();
    // Drops the click action that came with the button. The card has to stay active inside its
    // canvas, or the calendar would open empty the next time.
    panel.buttonCloseWindow->clicked.clear();

    // The counter's parent is kept because its first child, the icon, is where the coins fly to.
    // Its name matters as well: findOrBuildCalendar looks it up as "Coins".
    Object& coins =
        *counter(*card.body.parent(), "Coins", {anchor::topLeft, {36, -26}, {260, 72}}, coinSprite()).object().parent();
    Object& row = stack(card.body, "Days", {anchor::top, {0, -16}}, 0, 16);
    Object& flightLayer = group(screen, "FlyingCoins");
    for (int day = 1; const int amount : dailyCoins) {
        // The reward and its tile are added in the same pass, so both lists share an order: entry
        // 0 is day 1.
        calendar.rewards.push_back({"Coins", amount, coinSprite()});
        panel.dailyRewardsButtons.push_back(addTile(row, day++, flightLayer, coins.child(0)));
    }
    panel.textTimeDue = label(card.body, "", {anchor::top, {0, -364}, {1200, 56}});
    panel.buttonClaim = button(card.body, "Claim", {anchor::bottom, {}, {420, 120}}, Style::Primary, "redeem");
    panel.buttonClaim->shortcut = actions::confirm;
    panel.buttonClaim->sound = sounds::coin();

    scenes::loaded().add(screen, [&screen](const std::string&) { screen.setActive(false); });
    return panel;
}

}  // namespace

DailyRewardsInterface& findOrBuildCalendar(MainMenuController& menu) {
    DailyRewardsInterface& panel =
        DailyRewards::_instance ? *DailyRewards::_instance->get<DailyRewardsInterface>() : buildCalendar();
    // Done on every call, even for a calendar that already existed, because the menu passed in may
    // be a new one.
    menu.playerCurrencyDailyReward = panel.canvas->findBelow("Coins")->getInChildren<Label>();
    // The wait of coinFlight lets the first coin arrive before the total changes. The listener is
    // registered under the menu that it captures.
    panel.get<DailyRewards>()->onClaimPrize.add(
        menu, [&menu](int) { menu.callAfter(coinFlight, [&menu] { menu.UpdateCurrency(); }); });
    return panel;
}

}  // namespace kerb::menu
