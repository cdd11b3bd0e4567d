/*
 * Turns physics contacts and panel states into effects on the shared managers. `MyEvents` passes
 * each entry and exit through one tag test, raises its events first and then runs the reactions
 * that its flags select. `HeliHandler` keeps the hub's helicopter and its button in step with the
 * door the character stands at, and `ShownWithAny` works out its follower's visibility afresh in
 * every late frame.
 */
#include "openworld/managers/scene_triggers.h"

#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "kits/tags.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/sound_manager.h"
#include "openworld/vehicles/helicopter.h"
#include "services/ad_breaks/ad_break_timer.h"
#include "services/max_ads_manager.h"

namespace kerb {
namespace {

constexpr int cashValue = 10;

void allowAdBreaks(bool allowed) {
    if (GameplayForcedAdScript::instance) GameplayForcedAdScript::instance->CanShowForceAd = allowed;
}

}  // namespace

void MyEvents::onEnable() {
    whenEnabled();
    if (CallIntersitail && MaxAdsManager::Instance) MaxAdsManager::Instance->ShowMaxInterstitialAd();
    if (StopForceAd) allowAdBreaks(false);
}

void MyEvents::onDisable() {
    whenDisabled();
    if (StopForceAd) allowAdBreaks(true);
}

/// A vehicle has several colliders, and one that is used up must not pay each of them.
bool MyEvents::answersTo(const Collider& other) const {
    return !object().doomed() && (other.hasTag(Tag) || other.hasTag(Tag_1));
}

void MyEvents::onTriggerEnter(Collider& other) {
    if (!answersTo(other)) return;
    whenEntered();
    if (GiveMessage && !Message.empty()) MyGameManager::instance->ShowPopUpMessage(Message);
    if (IsCash) {
        CashManager::instance->AddCash(cashValue, true);
        SoundManagerSk::instance->PlaySound(SoundManagerSk::PickCash);
    }
    if (IsCheckPoint && NextPoint) NextPoint->setActive(true);
    // Destruction comes after the payment and the next point. From then on the object is doomed,
    // so `answersTo` refuses further colliders, on leaving as well.
    if (IsCash || IsCheckPoint || IsDestroy) object().destroy();
    if (StopMobieSpawning) MyGameManager::instance->IsInsideHouse = true;
}

void MyEvents::onTriggerLeave(Collider& other) {
    if (!answersTo(other)) return;
    whenLeft();
    if (StopMobieSpawning) MyGameManager::instance->IsInsideHouse = false;
}

void HeliHandler::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tags::heliTrigger)) return;
    MyGameManager& hub = *MyGameManager::instance;
    hub.HeliEnterButton->object().setActive(true);
    // The tagged collider belongs to the helicopter's hierarchy, so the controller is sought
    // upwards from it.
    hub.CurrentHeli = other.getInParent<HelicopterController>();
}

void HeliHandler::onTriggerLeave(Collider& other) {
    if (!other.hasTag(tags::heliTrigger)) return;
    MyGameManager& hub = *MyGameManager::instance;
    hub.HeliEnterButton->object().setActive(false);
    hub.CurrentHeli = {};
}

void ShownWithAny::onLateFrame() {
    const auto shows = [](const auto& leader) { return leader && leader->active(); };
    const auto hasChildShowing = [&](const Ref<Object>& parent) {
        return std::ranges::any_of(parent->childNodes(), shows);
    };
    // An empty reference counts as hidden, and with nothing showing the follower is switched off,
    // whatever other code had set.
    follower->setActive(std::ranges::any_of(leaders, shows) || std::ranges::any_of(parentsOfLeaders, hasChildShowing));
}

}  // namespace kerb
