/*
 * Once a player has died, a coroutine fills the panel with the figures of the play, pays coins and
 * gems into the saved totals, and starts the slides and counts. A slide waits for the one named in
 * `playWhenThisEnds`, brings its element home, then sets off the count inside it, and reports its
 * end only when that count has ended. The labels must hold their final numbers first, because a
 * count reads its goal from its label.
 */
#include "highway/results.h"

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "highway/assets.h"
#include "highway/panel_sounds.h"
#include "highway/player.h"
#include "shell/data_handler.h"
#include "vehicle/create_audio_source.h"

namespace kerb {
namespace {

constexpr float slideSpeed = 4000, countSpeed = 350;  // canvas units, and numbers, a second
constexpr float countsByItselfAfter = 2;              // seconds
// How near counts as there: in canvas units for a slide, in the number itself for a count.
constexpr float arrived = 0.05f;

const Mivo_QuellonProperties& properties() { return Mivo_QuellonProperties::Instance(); }

}  // namespace

void Mivo_GameOverPanel::onEnable() {
    Mivo_PlayerHandler::OnPlayerDied->add(*this, [this](Mivo_PlayerHandler& player) {
        // Only the first death is taken; a second one would pay the play again.
        if (!std::exchange(isPlayerDead, true)) run(DisplayResults(player));
    });
}

void Mivo_GameOverPanel::onDisable() { Mivo_PlayerHandler::OnPlayerDied->remove(*this); }

Routine Mivo_GameOverPanel::DisplayResults(Ref<Mivo_PlayerHandler> player) {
    co_await realSeconds(1);
    content->setActive(true);
    co_await realSeconds(0.5f);

    totalScore->text = fixed(std::floor(player->score), 0);
    totalDistance->text = fixed(player->distance, 2);
    totalNearMiss->text = std::to_string(player->nearMisses);
    totalOverspeed->text = fixed(player->highSpeedTotal, 1);
    totalOppositeDirection->text = fixed(player->opposideDirectionTotal, 1);
    totalDestroyed->text = std::to_string(player->trafficDestroyed);

    const int coins = showEarnings(*player), gems = dice().integer(1, 5);
    totalMoney->text = std::to_string(coins);
    totalGems->text = std::to_string(gems);
    DataHandler::Instance->Currency.add(coins);
    DataHandler::Instance->DiamondsEarned.add(gems);
    prefs::save();

    for (const auto& slide : object().getAllInChildren<Mivo_ButtonSlideAnimation>()) slide->Animate();
    // Comes after all the labels are filled: it reads each goal out of the text and then puts 0
    // there.
    for (const auto& count : object().getAllInChildren<Mivo_CountAnimation>()) count->GetNumber();
}

// Each amount is cut to whole coins before the sum, so the total matches the lines shown. At a
// rate of 10, 2.57 km gives 25 and 12.39 s gives 123, together 148, not the 149 that the uncut
// amounts would give.
int Mivo_GameOverPanel::showEarnings(const Mivo_PlayerHandler& player) const {
    const auto earn = [](Label& label, float amount, int rate) {
        const int coins = int(amount * float(rate));
        label.text = std::to_string(coins);
        return coins;
    };
    const Mivo_QuellonProperties& rates = properties();
    return earn(*totalDistanceMoney, player.distance, rates._totalDistanceMoneyMP) +
           earn(*totalNearMissMoney, float(player.nearMisses), rates._totalNearMissMoneyMP) +
           earn(*totalDestroyedMoney, float(player.trafficDestroyed), rates._totalNearMissMoneyMP) +
           earn(*totalOverspeedMoney, player.highSpeedTotal, rates._totalOverspeedMoneyMP) +
           earn(*totalOppositeDirectionMoney, player.opposideDirectionTotal, rates._totalOppositeDirectionMP);
}

void Mivo_ButtonSlideAnimation::onCreate() {
    getRect = get<UiRect>();
    // Read before `SetOffset` moves the element, or the place off the panel would become its home.
    originalPosition = getRect->anchoredPosition;
    SetOffset();
}

void Mivo_ButtonSlideAnimation::onEnable() {
    if (!actWhenEnabled) return;
    SetOffset();
    endedAnimation = false;
    Animate();
}

void Mivo_ButtonSlideAnimation::SetOffset() {
    const float x = originalPosition.x, y = originalPosition.y;
    // Indexed by `SlideFrom`, so the order must match that of the enum. One coordinate stays at
    // home, which keeps the slide straight: from the right, (120, 40) starts at (1000, 40).
    getRect->anchoredPosition = std::array{Vec2(-1000, y), Vec2(1000, y), Vec2(x, 500), Vec2(x, -500)}[int(slideFrom)];
    sliding_ = false;
}

void Mivo_ButtonSlideAnimation::onFrame() {
    if (endedAnimation) return setEnabled(actWhenEnabled);
    if (!actNow || (playWhenThisEnds && !playWhenThisEnds->endedAnimation)) return;
    if (!std::exchange(sliding_, true) && playSound) playPanelSound(properties().labelSlideAudioClip);

    Vec2& place = getRect->anchoredPosition;
    // The step is capped by the distance left, so it can't overshoot. 1000 units take a quarter of
    // a second.
    place += clampLength(originalPosition - place, slideSpeed * time::realDelta());
    if (distance(place, originalPosition) >= arrived) return;
    place = originalPosition;
    const auto count = getInChildren<Mivo_CountAnimation>();
    if (count) count->Count();
    // Reached again in each frame while the count runs, which holds back a slide that waits for
    // this one.
    endedAnimation = !count || count->endedAnimation;
}

void Mivo_CountAnimation::onCreate() {
    text = get<Label>();
    // Lets a number count even when no slide sets it off.
    callAfter(countsByItselfAfter, [this] { Count(); });
}

void Mivo_CountAnimation::GetNumber() {
    originalValue = parseFloat(text->text).value_or(0);
    text->text = "0";
}

void Mivo_CountAnimation::onFrame() {
    if (!actNow || endedAnimation) return;
    targetValue = moveTowards(targetValue, originalValue, countSpeed * time::realDelta());
    // The last stretch is skipped and the exact goal is shown. At 350 a second, 700 takes two
    // seconds.
    endedAnimation = originalValue - targetValue <= arrived;
    text->text = fixed(endedAnimation ? originalValue : targetValue, 0);
    if (const Ref<AudioSource> sound = panelSound(properties().countingPointsAudioClip))
        keepPlaying(*sound, !endedAnimation);
}

}  // namespace kerb
