/*
 * Two displays that follow the player's events. The dashboard takes its handler from
 * `OnPlayerSpawned`, rewrites its texts in a slow coroutine, and moves the plates and picks the
 * mode's gauge in each frame; before a player has spawned it changes nothing. The pop-ups listen
 * for near misses and destroyed cars, and use a fixed ring of labels in turn, copied from a
 * pattern at the start.
 */
#include "highway/score_display.h"

#include "engine/core/numbers.h"
#include "highway/assets.h"
#include "highway/game_flow.h"
#include "highway/panel_sounds.h"
#include "highway/player.h"

namespace kerb {
namespace {

using Mode = Mivo_GamePlayHandler::Mode;

constexpr float refreshPeriod = 0.26f, shortestSpell = 0.1f, fadeTime = 0.4f;  // seconds
constexpr float slideDistance = 500, sideOffset = 75, riseSpeed = 75;          // canvas units
constexpr float solidWithin = 30, clearBeyond = 110;                           // canvas units from a plate's home
constexpr int popUpCount = 10;

}  // namespace

// `side` is -1 for a plate that leaves to the left and 1 for the right. Home is wherever the scene
// has placed the plate, so it is read before the plate is moved away. `veil` and `away` are built
// from the members declared before them.
Zavik_UIDashboardDisplay_Mivo::Plate::Plate(const Label& text, float side)
    : rect(text.object().parent()->get<UiRect>()),
      veil(rect->object().add<CanvasGroup>()),
      home(rect->anchoredPosition),
      away(home + Vec2(side * slideDistance, 0)) {
    rect->anchoredPosition = away;
    veil->alpha = 0;
}

void Zavik_UIDashboardDisplay_Mivo::Plate::slide(bool shown) const {
    // Covers a share of what is left, so it starts fast and settles gently: with a frame of 0.02 s
    // a tenth, from 500 units to 450.
    rect->anchoredPosition = lerp(rect->anchoredPosition, shown ? home : away, 5 * time::delta());
    // Solid within 30 units of home and clear from 110 on; at 70 it is half faded.
    veil->alpha = 1 - inverseLerp(solidWithin, clearBeyond, kerb::distance(rect->anchoredPosition, home));
}

void Zavik_UIDashboardDisplay_Mivo::onCreate() {
    comboPlate_ = {*combo, -1};
    trafficComboPlate_ = {*trafficCombo, 1};
    highSpeedPlate_ = {*highSpeed, 1};
    oppositePlate_ = {*oppositeDirection, -1};
}

void Zavik_UIDashboardDisplay_Mivo::onEnable() {
    Mivo_PlayerHandler::OnPlayerSpawned->add(*this, [this](Mivo_PlayerHandler& spawned) { handler = spawned; });
    // Otherwise enabling it again could leave two loops running.
    refreshing_.stop();
    refreshing_ = run(refresh());
}

void Zavik_UIDashboardDisplay_Mivo::onDisable() { Mivo_PlayerHandler::OnPlayerSpawned->remove(*this); }

Routine Zavik_UIDashboardDisplay_Mivo::refresh() {
    while (true) {
        // The loop goes on without a player, so it may start before one spawns.
        if (handler) showNumbers();
        co_await seconds(refreshPeriod);
    }
}

void Zavik_UIDashboardDisplay_Mivo::showNumbers() const {
    score->text = fixed(handler->score, 0);
    speed->text = fixed(handler->speed, 0);
    distance->text = fixed(handler->distance, 2);
    highSpeed->text = fixed(handler->highSpeedCurrent, 1);
    oppositeDirection->text = fixed(handler->opposideDirectionCurrent, 1);
    timeLeft->text = fixed(handler->timeLeft, 1);
    combo->text = std::to_string(handler->combo);
    trafficCombo->text = std::to_string(handler->trafficCombo);
    for (const Ref<Slider>& gauge : {bombSlider, CoolDownFactor}) {
        // Both show the same value, as a share from 0 to 1; `onFrame` decides by the mode which of
        // them is seen.
        gauge->setValue(handler->bombHealth / Mivo_PlayerHandler::fullGauge);
    }
}

void Zavik_UIDashboardDisplay_Mivo::onFrame() {
    if (!handler) return;
    // A single near miss is no combo yet, so the plate comes with the second.
    comboPlate_.slide(handler->combo > 1);
    trafficComboPlate_.slide(handler->trafficCombo > 1);
    highSpeedPlate_.slide(handler->highSpeedCurrent > shortestSpell);
    oppositePlate_.slide(handler->opposideDirectionCurrent > shortestSpell);

    const Mode mode = Mivo_GamePlayHandler::Instance()->mode;
    timeLeft->object().parent()->setActive(mode == Mode::TimeAttack);
    bombSlider->object().setActive(mode == Mode::Bomb);
    CoolDownFactor->object().setActive(mode == Mode::PoliceChase);
}

void Mivo_DynamicScoreDisplayer::onEnable() {
    // The cast needs `Side::Left` and `Side::Right` to keep the values of `left` and `right` in
    // the player's handler.
    Mivo_PlayerHandler::OnNearMiss->add(*this, [this](auto&, int score, int side) { display(score, Side(side)); });
    Mivo_PlayerHandler::OnTrafficDestroyed->add(*this, [this](auto&, int score) { display(score, Side::Center); });
}

void Mivo_DynamicScoreDisplayer::onDisable() {
    Mivo_PlayerHandler::OnNearMiss->remove(*this);
    Mivo_PlayerHandler::OnTrafficDestroyed->remove(*this);
}

void Mivo_DynamicScoreDisplayer::onStart() {
    Object& scoreText = object().child(0);
    scoreText.setActive(false);
    const Label& pattern = *scoreText.get<Label>();
    defPos = scoreText.get<UiRect>()->anchoredPosition;

    for (int i = 0; i < popUpCount; ++i) {
        Object& copy = object().addChild(scoreText.name);
        copy.add<UiRect>().size = scoreText.get<UiRect>()->size;
        Label& label = copy.add<Label>();
        label.font = pattern.font;
        label.size = pattern.size;
        label.shadow = pattern.shadow;
        // An alpha of 0 marks a label as idle, and `onFrame` passes over it.
        label.colour = pattern.colour.withAlpha(0);
        scoreTexts.push_back(label);
    }
}

void Mivo_DynamicScoreDisplayer::display(int score, Side side) {
    // Takes the labels in turn, so when all are in use the oldest is cut short.
    index = (index + 1) % scoreTexts.size();
    Label& label = *scoreTexts[index];
    label.text = "+" + std::to_string(score);
    label.colour.a = 1;
    const float offset = side == Side::Left ? -sideOffset : side == Side::Right ? sideOffset : 0;
    // Its last use has left the label higher up.
    label.get<UiRect>()->anchoredPosition = defPos + Vec2(offset, 0);
    timer = lifeTime;
    playPanelSound(Mivo_QuellonProperties::Instance().nearMissAudioClip);
}

void Mivo_DynamicScoreDisplayer::onFrame() {
    timer = std::max(timer - time::delta(), 0.f);
    for (const Ref<Label>& label : scoreTexts) {
        if (label->colour.a == 0) continue;
        label->get<UiRect>()->anchoredPosition.y += riseSpeed * time::delta();
        // One timer serves the newest label alone, so a new pop-up lets the one before it fade at
        // once. With a `lifeTime` of 0.5, the last one is seen for 0.9 s and rises 67.5 units.
        const bool held = timer > 0 && label == scoreTexts[index];
        if (!held) label->colour.a = moveTowards(label->colour.a, 0, time::delta() / fadeTime);
    }
}

}  // namespace kerb
