// The race interface's passing texts and fades.
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/optional_parts.h"

namespace kerb::Pelto {
namespace {

// At this rate a message is gone half a second after its showing time ends.
constexpr float infoFadeRate = 2;  // opacity a second
constexpr float queuedInfoSeconds = 2, driftInfoSeconds = 2, cutFadeSeconds = 0.35f;
// A cut dims the shot rather than blacking it out, so that no moment of the countdown reads as a dead screen.
constexpr float cutDipOpacity = 0.4f;

}  // namespace

void RaceUI::SetCountDownText(std::string text) { write(racingUI.countdown, std::move(text)); }
void RaceUI::SetFinishedText(std::string text) { write(racingUI.finishedText, std::move(text)); }

void RaceUI::SetFailRace(std::string title, std::string reason) {
    write(failTitle, std::move(title));
    write(failReason, std::move(reason));
}

void RaceUI::SetRewardText(const std::string& currency, const std::string& vehicleUnlock,
                           const std::string& trackUnlock) {
    // An empty argument leaves its label untouched, so rewards can be announced in separate calls.
    if (!currency.empty()) write(rewardTexts.rewardCurrency, "You won : " + currency);
    if (!vehicleUnlock.empty()) write(rewardTexts.rewardVehicle, "You Unlocked : " + vehicleUnlock);
    if (!trackUnlock.empty()) write(rewardTexts.rewardTrack, "You Unlocked : " + trackUnlock);
}

void RaceUI::ShowRaceInfo(std::string info, float seconds, Colour colour) {
    if (!racingUI.raceInfo) return;
    // The label's text doubles as the busy flag: while a message is up or fading, new ones wait in
    // raceInfos. A waiting message keeps only its text, not its own duration or colour.
    if (racingUI.raceInfo->text.empty()) {
        run(RaceInfo(std::move(info), seconds, colour));
    } else {
        raceInfos.push_back(std::move(info));
    }
}

Routine RaceUI::RaceInfo(std::string info, float showFor, Colour colour) {
    const Ref<Label> line = racingUI.raceInfo;
    line->text = std::move(info);
    line->colour = colour.withAlpha(1);
    co_await seconds(showFor);
    while (line->colour.a > 0) {
        line->colour.a = moveTowards(line->colour.a, 0, infoFadeRate * time::delta());
        co_await nextFrame();
    }
    // Must come before the next ShowRaceInfo, which would otherwise find the label busy and put
    // the message back in the list.
    line->text.clear();
    if (raceInfos.empty()) co_return;
    // The newest waiting message goes first, so older ones are shown after it.
    std::string latest = std::move(raceInfos.back());
    raceInfos.pop_back();
    ShowRaceInfo(std::move(latest), queuedInfoSeconds);
}

void RaceUI::ShowDriftRaceInfo(std::string info, Colour colour) {
    if (!driftUI.driftStatus) return;
    driftUI.driftStatus->text = std::move(info);
    driftUI.driftStatus->colour = colour;
    callAfter(driftInfoSeconds, [this] { write(driftUI.driftStatus, ""); });
}

void RaceUI::ScreenFadeOut(float speed) {
    // Any opacity above zero means that a fade is under way or the screen is covered, and it is
    // left alone.
    if (!screenFade || screenFade->colour.a > 0) return;
    screenFade->colour.a = 1;
    run(ScreenFade(0, speed));
}

Routine RaceUI::ScreenFadeIn(float speed, std::string scene) {
    screenFade->colour.a = 0;
    // The scene loads only once the screen is fully covered.
    co_await ScreenFade(1, speed);
    scenes::load(scene);
}

Routine RaceUI::ScreenFade(float opacity, float speed) {
    // The exact comparison ends because moveTowards stops on the target. The speed must be above
    // zero; 0.5 takes two seconds for a full fade.
    while (screenFade->colour.a != opacity) {
        co_await nextFrame();
        screenFade->colour.a = moveTowards(screenFade->colour.a, opacity, speed * time::delta());
    }
}

void RaceUI::playCameraCutFade() {
    if (!screenFadecustom) return;
    // This is a separate image, so a camera cut does not disturb the opacity that ScreenFadeOut
    // tests.
    Image& cover = *screenFadecustom->get<Image>();
    cover.colour.a = cutDipOpacity;
    tween::fade(cover, 0, cutFadeSeconds);
}

}  // namespace kerb::Pelto
