// The menu controller's showroom: showing, turning and selling vehicles.
#include "engine/audio/audio_source.h"
#include "engine/core/numbers.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/particles.h"
#include "services/max_ads_manager.h"
#include "shell/data_handler.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/picking.h"
#include "shell/player_data.h"

namespace kerb {
namespace {

constexpr float greetingDelay = 0.6f;  // seconds
constexpr float barResponse = 3;       // a second
constexpr int unlocksCounted = 4;      // the achievement asks no more

// An index that matches no object, such as -1 or one past the end, hides them all.
void showOnly(const std::vector<Ref<Object>>& objects, int shown) {
    for (int index = 0; const Ref<Object>& object : objects) object->setActive(index++ == shown);
}

void playParticles(const Object& effect) {
    for (const Ref<ParticleSystem>& particles : effect.getAllInChildren<ParticleSystem>()) particles->play();
}

}  // namespace

void MainMenuController::openShowroom() {
    CheckLocksOfVehiclesAtStart();
    vehicleIndex = DataHandler::Instance->SelectedPlayerCarIndex.indexBelow(menuVehicles->size());
    CycleVehicles();
    // turnVehicle switches autoRotateVehicles off during a drag; this copy holds the setting to go
    // back to.
    _autoRotate = autoRotateVehicles;
    for (int tab = 0; tab < int(vehicleClassSelection_Btns.size()); ++tab) {
        vehicleClassSelection_Btns[tab]->clicked.add(*this, [this, tab] { selectVehicleClass(tab); });
    }
    initializeVehicleClass();
}

// The flag goes both ways: a vehicle marked unlocked in the list is first written to the store,
// then each record takes the stored value. One bought in an earlier run is thus unlocked even if
// the list has it locked.
void MainMenuController::CheckForUnlockedVehicles() {
    for (MenuVehicle& record : *menuVehicles) {
        if (record.unlocked) DataHandler::Instance->SetUnlockedVehicles(record.name);
        record.unlocked = DataHandler::Instance->GetUnlockedVehicles(record.name) == 1;
    }
}

void MainMenuController::CheckLocksOfVehiclesAtStart() {
    for (int index = 0; const MenuVehicle& record : *menuVehicles)
        MenuVehiclesLockIcon.at(index++)->setActive(!record.unlocked);
}

// Showing

void MainMenuController::SelectVehicleNewWay(int index) {
    vehicleIndex = index;
    CycleVehicles();
    OnCarSelectSound->play();
}

void MainMenuController::CycleVehicles() {
    // Undoes the turning from the vehicle's last showing.
    onShow().vehicle->setPose(PlayerSpawnpos->pose());
    for (const MenuVehicle& record : *menuVehicles) record.vehicle->setActive(&record == &onShow());
    // Drops a greeting that is still waiting, so that quick browsing plays the particles for the
    // last vehicle alone.
    StopDelayInNovaFireCoroutine();
    novaFireCoroutine = run(greetVehicle());
    Vehiclespeed->text = fmt::format("{}  km/h", onShow().VehicleSpeed);
    UpdateUI();
    showOnly(CarsbtnHighlighters, vehicleIndex);
    DataHandler::Instance->PlayerVehicleInt.set(vehicleIndex);
}

Routine MainMenuController::greetVehicle() {
    co_await seconds(greetingDelay);
    playParticles(*novafire_particle);
}

void MainMenuController::initializeVehicleClass() {
    // upper_bound finds the first tab that starts after the vehicle, and the tab before that is
    // the vehicle's own. Index 10 finds 11 and gives tab 0, 11 finds 20 and gives tab 1, 25 finds
    // the end and gives tab 2.
    selectVehicleClass(int(std::ranges::upper_bound(classStarts, vehicleIndex) - classStarts.begin()) - 1);
}

void MainMenuController::selectVehicleClass(int tab) {
    showOnly(vehicleClasses, tab);
    showOnly(vehicleClassSelectButtonsParents, tab);
    showOnly(vehicleClassSelection_SelectedImage, tab);
}

void MainMenuController::refreshVehiclePanel() {
    const MenuVehicle& record = onShow();
    const bool sound = DataHandler::Instance->GetDamageStatusVehicles(vehicleIndex) > 0;
    vehicleName->text = record.name;
    itemPrice->text = record.unlocked ? "" : grouped(record.price);
    itemPrice->object().parent()->setActive(!record.unlocked);
    selectVehicleButton->object().setActive(sound && record.unlocked);
    buyVehicleButton->object().setActive(sound && !record.unlocked);
    BuyVehicleOnAD->object().setActive(sound && !record.unlocked);
    if (wreckedNote) wreckedNote->setActive(!sound);
}

void MainMenuController::easeStatBars() {
    const MenuVehicle& record = onShow();
    for (const auto& [bar, target] :
         {std::pair(speed, record.speed), {handling, record.handling}, {braking, record.braking}}) {
        // Covers a share of the gap that is left: at 60 frames a second that is 3/60, or 5
        // percent, each frame, so the bar slows as it nears its target.
        if (bar) bar->fillAmount = lerp(bar->fillAmount, target, time::delta() * barResponse);
    }
}

void MainMenuController::turnVehicle() {
    Object& model = *onShow().vehicle;
    if (autoRotateVehicles) model.rotate({0, rotateSpeed * time::delta() * rotateDir, 0});
    if (!rotateVehicleByDrag || input::touches().empty()) return;

    // A tap is reported only in the frame the finger lands, so raycastTarget carries the answer
    // through the rest of the drag.
    if (const Ref<Object> tapped = tappedObject(/*throughInterface=*/true)) {
        raycastTarget = tapped->isWithin(model);
        autoRotateVehicles = !raycastTarget;
    }
    const Touch& finger = input::touches().front();
    if (raycastTarget) model.rotate({0, -finger.delta.x, 0});
    if (finger.phase == Touch::Phase::Ended) {
        // The side where the finger lifts sets the next spin: on a screen 1000 wide, 300 gives 1
        // and 500 gives -1.
        rotateDir = finger.position.x < app::screenSize().x / 2 ? 1 : -1;
        autoRotateVehicles = _autoRotate;
        raycastTarget = false;
    }
}

// Selling

void MainMenuController::Buy() {
    if (state != State::VehicleSelect) return;
    const bool affordable = DataHandler::Instance->Currency() >= onShow().price;
    // The accept button serves both outcomes, so the old handler goes first; otherwise one press
    // would also run those of earlier offers.
    accept->clicked.clear();
    accept->clicked.add(*this, affordable ? &MainMenuController::AcceptPrompt : &MainMenuController::OpenShop);
    cancel->object().setActive(affordable);
    if (!affordable) return VisitShopPanel->setActive(true);

    // Kept apart from vehicleIndex, so showing another vehicle while the prompt is open does not
    // change what is sold.
    offeredIndex_ = vehicleIndex;
    cancel->clicked.clear();
    cancel->clicked.add(*this, &MainMenuController::ClosePromptPanel);
    promptText->text = "Do you really want to purchase this vehicle?";
    promptPanel->setActive(true);
}

void MainMenuController::AcceptPrompt() {
    // Tested again because an ad may have unlocked the vehicle, or the balance may have changed,
    // since the prompt opened. Once the prompt has closed offeredIndex_ is empty, so a second
    // press takes no money.
    if (state == State::VehicleSelect && offeredIndex_ && !menuVehicles->at(*offeredIndex_).unlocked) {
        const int price = menuVehicles->at(*offeredIndex_).price;
        if (DataHandler::Instance->Currency() >= price) {
            Pelto::PlayerData::DeductCurrency(price);
            celebrateUnlock(*offeredIndex_);
        } else {
            VisitShopPanel->setActive(true);
        }
    }
    // Also refreshes the panel, which celebrateUnlock leaves to its caller.
    ClosePromptPanel();
}

void MainMenuController::ClosePromptPanel() {
    offeredIndex_.reset();
    promptPanel->setActive(false);
    UpdateUI();
}

void MainMenuController::BuyVehicleOnAd() {
    if (!MaxAdsManager::Instance) return;
    // The index is copied now, so the reward goes to the vehicle that was on show when the ad was
    // asked for.
    MaxAdsManager::Instance->ShowMaxRewardedAd(*this, [this, index = vehicleIndex] { run(VehicleReward(index)); });
}

Routine MainMenuController::VehicleReward(int index) {
    co_await endOfFrame();
    celebrateUnlock(index);
    UpdateUI();
}

void MainMenuController::unlock(int index) {
    menuVehicles->at(index).unlocked = true;
    MenuVehiclesLockIcon.at(index)->setActive(false);
    DataHandler::Instance->SetUnlockedVehicles(menuVehicles->at(index).name);
}

void MainMenuController::celebrateUnlock(int index) {
    // The same 4 stands as this goal's target in achievementTable; the two must change together.
    DataHandler::Instance->UnlkockNewCar4Times.raise(unlocksCounted);
    unlock(index);
    playParticles(*BuyParticle);
    BuyParticle->get<AudioSource>()->play();
}

}  // namespace kerb
