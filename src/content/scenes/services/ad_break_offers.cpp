/*
 * Builds the three ad-break dialogs, for coins, a car and a spin, on one canvas together with the
 * timer that is given them. Each dialog goes through addOffer, which adds its handler and the two
 * buttons and appends the dialog to the timer's list. The offer's own function then fills in the
 * handler's remaining fields. The code here only lays out and connects; the handlers and the timer
 * do the work when the game runs.
 */
#include "content/models/fleet.h"
#include "content/scenes/services/service_objects.h"
#include "content/sounds/interface_sounds.h"
#include "content/sounds/synth.h"
#include "content/theme/theme.h"
#include "kits/controls/actions.h"
#include "services/ad_breaks/ad_break_panels.h"
#include "services/ad_breaks/ad_break_timer.h"

namespace kerb {
namespace {

using namespace theme;

constexpr int prizes[] = {500, 1500, 750, 3000, 1000, 250, 5000, 2000};
constexpr Vec2 prizeSize{200, 220};
constexpr float prizeGap = 16;

// `Panel` can be any handler with `laterButton` and `claimRewardButton`. The dialogs enter
// `adBreakPanels` in the order in which the offers are added: cash, car, spin.
template <class Panel> Panel& addOffer(const Dialog& offer, GameplayForcedAdScript& timer, std::string claimText) {
    auto& panel = offer.root.add<Panel>();
    panel.laterButton = button(offer.body, "Later", {anchor::bottomLeft, {}, {340, 110}});
    panel.laterButton->shortcut = actions::back;
    panel.claimRewardButton = button(offer.body, std::move(claimText), {anchor::bottomRight, {}, {560, 110}},
                                     Style::Primary, "smart_display");
    // Gives the button one object name in all three dialogs, whatever `claimText` says.
    panel.claimRewardButton->object().name = "Claim";
    panel.claimRewardButton->shortcut = actions::confirm;
    timer.adBreakPanels.push_back(offer.root);
    return panel;
}

void addCarOffer(Object& parent, GameplayForcedAdScript& timer) {
    const Dialog offer = dialog(parent, "Car Offer", "A free car", {1020, 780});
    auto& panel = addOffer<ForcedAdCarsPanelHandler>(offer, timer, "Watch and unlock");
    panel.forcedAdCarDescription = "Watch one video and this class C car is yours.";
    panel.vehicleUnlockSuccessMessage = "Unlocked! It is waiting in your garage.";
    panel.descriptionText = label(offer.body, "", {anchor::top, {}, {900, 70}});
    panel.carImage = picture(offer.body, "Car", {anchor::centre, {0, -20}, {430, 270}}, {});
    // Sprites are added in the order of `carNames`, so the same index fits both lists. A name that
    // the showroom lacks throws at once, before the end iterator could be dereferenced.
    for (const std::string& name : panel.carNames) {
        const auto vehicle = std::ranges::find(fleet::showroom(), name, &fleet::Vehicle::name);
        if (vehicle == fleet::showroom().end()) throw Fault("the showroom has no " + name);
        panel.carSprites.push_back({fleet::picture(*vehicle)});
    }
    panel.vehiclePanelAudioSource = offer.root.add<AudioSource>();
    panel.vehicleRewardAudioClip = sounds::victory();
}

void addCashOffer(Object& parent, GameplayForcedAdScript& timer) {
    const Dialog offer = dialog(parent, "Cash Offer", "Coin bonus", {1020, 660});
    auto& panel = addOffer<ForcedAdCashPanelHandler>(offer, timer, "Watch and collect");
    label(offer.body, "Watch one video to collect them.", {anchor::top, {}, {900, 70}});
    picture(offer.body, "Coin", {anchor::centre, {-210, 20}, Vec2(190)}, coinSprite());
    // Left-aligned, so that a sum of any length starts at x -80, just to the right of the coin,
    // whose edge is at -115.
    panel.rewardText = label(offer.body, "", {anchor::centre, {130, 20}, {420, 190}}, Text::Title, anchor::left);
    panel.rewardText->size = 170;
    panel.rewardText->colour = accent;
}

ClipPtr ratchet() {
    // A click of 0.03 s in a loop of 0.09 s leaves 0.06 s of silence, which makes about 11 clicks
    // a second.
    return loopingSound("Ratchet", 0.09f,
                        [](Track& track) { track.tone({.length = 0.03f, .pitch = 1300, .volume = 0.3f}); });
}

void addSpinOffer(Object& parent, GameplayForcedAdScript& timer) {
    const Dialog offer = dialog(parent, "Spin Offer", "Lucky spin", {1020, 700});
    auto& panel = addOffer<ForcedAdSpinPanelHandler>(offer, timer, "Watch and spin");
    label(offer.body, "Watch one video and win what stops under the arrow.", {anchor::top, {}, {900, 70}});

    panel.scrollRect = list(offer.body, "Prizes", {anchor::centre, {0, 0}, {940, prizeSize.y}}, 0, prizeGap);
    // The player cannot drag the strip; moving it is left to the handler.
    panel.scrollRect->interactable = false;
    // Two more at either end, which cannot be won, keep the window full whichever prize stops in its middle.
    const int count = int(std::size(prizes));
    // A box and its gap take 216, and the window is 940 wide. With a prize in the middle, 370 is
    // left on either side, which is less than two boxes, so two extra are enough.
    for (int i = -2; i < count + 2; ++i) {
        // Adding `count` keeps the remainder from going negative: -2 gives index 6 (5000), and 8
        // gives index 0 (500).
        const int value = prizes[(i + count) % count];
        Object& box = shape(panel.scrollRect->content->object(), "Prize", {.size = prizeSize},
                            value >= 3000 ? rgb(0x7a4fd0) : surfaceRaised)
                          .object();
        picture(box, "Coin", {anchor::top, {0, -26}, Vec2(96)}, coinSprite());
        Label& amount = label(box, std::to_string(value), {anchor::bottom, {0, 14}, {180, 76}}, Text::Heading);
        // The extra boxes are drawn but not listed. The three lists below therefore run in step,
        // and their index 0 is the third box on the strip.
        if (i < 0 || i >= count) continue;
        panel.rewardItems.push_back(box.get<UiRect>());
        panel.cashAmountText.push_back(amount);
        panel.rewardCashValues.push_back(value);
    }
    panel.knob = picture(offer.body, "Knob", {anchor::centre, {0, prizeSize.y / 2 + 8}, Vec2(140)},
                         icon("arrow_drop_down"), accent)
                     .get<UiRect>();
    panel.spinPanelAudioSource = offer.root.add<AudioSource>(ratchet());
    panel.spinPanelAudioSource->loop = true;
}

}  // namespace

void addAdBreaks() {
    Object& root = canvas("Ad Breaks", order::panels + 5);
    auto& timer = root.add<GameplayForcedAdScript>();
    // The timer has to exist by now, since each offer adds its dialog to it.
    addCashOffer(root, timer);
    addCarOffer(root, timer);
    addSpinOffer(root, timer);
}

}  // namespace kerb
