/*
 * Builds the menu's dialogs: settings, yes-or-no questions, purchase prompts and the coin shop.
 * ask lays out a question and returns references to its parts, and wire ties the two answers to
 * controller methods and passes on the root. The roots are stored in the controller, which needs
 * them to show and hide the dialogs. The purchase prompt skips wire, because its buttons go to the
 * controller unbound. The shop's button works through a DailyVideoButton component instead of the
 * controller.
 */
#include "content/scenes/menu/menu_parts.h"
#include "engine/core/numbers.h"
#include "kits/controls/actions.h"
#include "shell/rewards/daily_video_button.h"
#include "shell/utilities/switches.h"

namespace kerb::menu {
namespace {

using namespace theme;
using Menu = MainMenuController;

/// A dialog that asks something and offers two answers.
struct Question {
    // References to elements that the scene owns, valid as long as the dialog exists.
    Object& root;
    Label& text;
    Button &yes, &no;
};

Question ask(Object& screen, const std::string& title, std::string iconName, std::string words, std::string yes = "Yes",
             std::string no = "No") {
    // The title doubles as the object's name.
    const Dialog card = dialog(screen, title, title, {860, 560});
    picture(card.body, "Icon", {anchor::top, {0, -10}, Vec2(110)}, icon(std::move(iconName)), accent);
    Object& answers = stack(card.body, "Answers", {anchor::bottom}, 0, 24);
    // Added before Yes, so it comes first in the row.
    Button& noButton = button(answers, std::move(no), {.size = {340, 110}});
    Button& yesButton = button(answers, std::move(yes), {.size = {340, 110}}, Style::Primary);
    // Every question answers to the same two keys: back declines and confirm accepts.
    noButton.shortcut = actions::back;
    yesButton.shortcut = actions::confirm;
    return {card.root, label(card.body, std::move(words), {anchor::top, {0, -136}, {760, 120}}), yesButton, noButton};
}

// Returns the root so that a question can be asked, wired and stored in the controller in one
// expression.
Object& wire(const Question& question, Menu& menu, void (Menu::*yes)(), void (Menu::*no)()) {
    question.yes.clicked.add(menu, yes);
    question.no.clicked.add(menu, no);
    return question.root;
}

void addQuestions(Object& screen, Menu& menu) {
    menu.ExitPanel =
        wire(ask(screen, "Exit", "power_settings_new", "Do you want to leave the game?"), menu, &Menu::Yes, &Menu::No);
    menu.RateUSPanel =
        wire(ask(screen, "Rate us", "star", "Enjoying Kerbside?\nTell others on its store page.", "Rate", "Later"),
             menu, &Menu::Yes_rateus, &Menu::No_rateus);
    menu.PrivacyPolicyPanel =
        wire(ask(screen, "Privacy policy", "privacy_tip", "Read the privacy policy in your browser?"), menu,
             &Menu::Yes_privacy, &Menu::No_privacy);
    menu.MoreGamesPanel = wire(ask(screen, "More games", "sports_esports", "See our other games in your browser?"),
                               menu, &Menu::more, &Menu::HideMoreGames);
}

void addPurchasePrompts(Object& screen, Menu& menu) {
    // The text is empty because it depends on the vehicle; the controller gets the label to fill
    // in, and both buttons without any click handler.
    const Question purchase = ask(screen, "Buy vehicle", "shopping_cart", "");
    menu.promptPanel = purchase.root;
    menu.promptText = purchase.text;
    menu.accept = purchase.yes;
    menu.cancel = purchase.no;

    const Question tooDear =
        ask(screen, "Not enough coins", "savings", "You need more coins for this vehicle.", "Visit shop", "Later");
    menu.VisitShopPanel = tooDear.root;
    // Either answer closes the prompt. "Visit shop" then gets a second handler that opens the
    // shop, added after the one that closes.
    for (Button* answer : {&tooDear.yes, &tooDear.no})
        answer->clicked.add(menu, [&menu] { menu.VisitShopPanel->setActive(false); });
    tooDear.yes.clicked.add(menu, &Menu::OpenShop);
}

void addSettings(Object& screen, Menu& menu) {
    const Dialog card = dialog(screen, "SettingsPanel", "Settings", {860, 470});
    menu.settingsPanel = card.root;
    // Closing goes through UpdateUI, not through a plain hide.
    card.addCloseButton().clicked.add(menu, &Menu::UpdateUI);

    // Writes just the caption on the left. The control is placed separately at the same y, so the
    // two numbers must be changed together. Rows are 110 high and 140 apart.
    const auto addRow = [&](const std::string& name, float y) {
        label(card.body, name, {anchor::topLeft, {16, y}, {320, 110}}, Text::Heading, anchor::left);
    };
    addRow("Sound", -20);
    Button& sound = blankButton(card.body, "Sound", {anchor::topRight, {-16, -20}, {360, 110}});
    // Index 0 is the icon for sound on and index 1 the one for off. The button below starts with
    // index 0.
    menu.ONOFFSounds = {icon("volume_up"), icon("volume_off")};
    menu.SoundButton = picture(sound.object(), "Icon", {.size = Vec2(72)}, menu.ONOFFSounds[0], accent);
    sound.clicked.add(menu, &Menu::SetMasterVol);

    addRow("Graphics", -160);
    menu.qualityDropDown =
        dropdown(card.body, "Graphics", {anchor::topRight, {-16, -160}, {360, 110}}, {"Low", "Medium", "High"});
    // One choice calls both methods, and this one is registered first.
    menu.qualityDropDown->changed.add(menu, &Menu::OnQualityChanged);
    menu.qualityDropDown->changed.add(menu, &Menu::SetGraphicsQuality);
}

void addShop(Object& screen, Menu& menu) {
    const Dialog card = dialog(screen, "ShopPanel", "Coin shop", {860, 700});
    menu.shop_panel = card.root;
    card.addCloseButton().clicked.add(menu, &Menu::CloseShop);

    // Offsets of the coins in the pile. Later coins are drawn over earlier ones, so the front row
    // comes last.
    constexpr Vec2 heap[] = {{-62, 34}, {62, 34}, {0, 62}, {-124, -8}, {124, -8}, {-46, -16}, {46, -16}};
    for (const Vec2 at : heap) picture(card.body, "Coin", {anchor::top, at + Vec2(0, -76), Vec2(112)}, coinSprite());
    // The amount and the daily limit are read from the constants in the code, so the wording
    // follows when they change.
    label(card.body, grouped(Menu::coinsForAVideo) + " coins", {anchor::top, {0, -224}, {700, 96}}, Text::Title);
    const std::string terms = fmt::format("Free, up to {} times a day", DailyVideoButton::MaxDailyVideoCount);
    label(card.body, terms, {anchor::top, {0, -326}, {700, 48}}).colour = textMuted;

    Button& take = button(card.body, "Take coins", {anchor::bottom, {}, {440, 120}}, Style::Primary, "redeem");
    take.shortcut = actions::confirm;
    // Lives on an object of its own outside the shop panel, so hiding the shop doesn't deactivate
    // it.
    DailyVideoButton& limit = Object::create("DailyVideoButton").add<DailyVideoButton>();
    // The grant where one is allowed, and the message where not.
    take.clicked.add(
        limit, [&limit] { limit.CanShowRewardedVideoAd() ? limit.AddCoinsInVideo() : limit.AddCoinsByVideoInShop(); });
    // notice returns the label, but the message to show and hide is the whole box round it, hence
    // the parent.
    limit.PopUpMsg = notice(card.root, "Limit", "That is all for today. Come back tomorrow!").object().parent();
    // With both anchors on one point the box keeps its own size, and its position counts from the
    // centre.
    limit.PopUpMsg->get<UiRect>()->anchorMin = limit.PopUpMsg->get<UiRect>()->anchorMax = anchor::centre;
    // The card is 700 high, so its lower edge is 350 below the centre and this lies 62 beyond it.
    limit.PopUpMsg->get<UiRect>()->anchoredPosition.y = -412;  // under the card
    limit.PopUpMsg->add<Disableme_afterTime>(2.5f);
}

}  // namespace

void addDialogs(Object& screen, Menu& menu) {
    addSettings(screen, menu);
    addQuestions(screen, menu);
    addPurchasePrompts(screen, menu);
    addShop(screen, menu);
}

}  // namespace kerb::menu
