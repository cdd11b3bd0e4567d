// The phone's screens, contacts, emotes and waves.
#include "openworld/phone/phone.h"

#include "engine/core/log.h"
#include "openworld/managers/game_manager.h"
#include "openworld/phone/phone_rows.h"
#include "openworld/population/waves.h"
#include "services/max_ads_manager.h"
#include "shell/data_handler.h"

namespace kerb {

void PlayerMobileHanlder::report(const std::string& event) {
    // Without an ads manager the event is simply dropped.
    if (MaxAdsManager::Instance) MaxAdsManager::Instance->CallingFireBaseEvent(event);
}

void PlayerMobileHanlder::clearRows(const Object& content) {
    for (const Ref<Object>& row : content.children()) {
        row->setActive(false);  // at once, so that the new ones take their places
        row->destroy();
    }
}

// The controls for play get the opposite state of the phone. Opening and closing go through here,
// so the two do not get out of step.
void PlayerMobileHanlder::setOpen(bool open) {
    MyGameManager& hub = *MyGameManager::instance;
    hub.SetActivethisCanvasGroup(*hub.PlayerControlButtons->get<CanvasGroup>(), !open);
    MobileMain->setActive(open);
}

void PlayerMobileHanlder::OnEnterMobilePanelButton() { setOpen(true); }

void PlayerMobileHanlder::OnExitMobile() {
    log::info("mobile Exit ");
    setOpen(false);
}

// Goes by the object's own state and not by a flag, so it is right whichever method opened or
// closed the phone last.
void PlayerMobileHanlder::OpenMobile() { setOpen(!MobileMain->activeSelf()); }

void PlayerMobileHanlder::OpenMobileScreen(int index) {
    // `at` throws for an index out of range, and does so on the first pass, before a screen has
    // changed.
    for (const Ref<Object>& screen : MobileScreens) screen->setActive(screen == MobileScreens.at(index));
}

void PlayerMobileHanlder::showPanel(Ref<Object> panel) {
    for (const auto& other :
         {MenuPanel, VechileSelectionPanel, VechileListPanel, ContactMissionSelectionPanel, EmoteSelectionPanel}) {
        // A panel that is not among the five would hide them all.
        other->setActive(other == panel);
    }
}

void PlayerMobileHanlder::disableVehicleMobileButtons() {
    for (const Ref<Object>& button : vehiclesMobileButtons) button->setActive(false);
}

void PlayerMobileHanlder::OnContactMissionSelection() {
    std::vector<EventContactList> entries;
    // Wrapped as an event so that both lists share one way of making rows. The fields that a
    // mission lacks keep their defaults: no formula car, environment 0, no saved level.
    for (const MissionContactList& mission : MissionContact_list) entries.push_back({mission});
    listContacts(entries, "gang_mission_selection_screen");
}

void PlayerMobileHanlder::OnContactEventSelection() { listContacts(EventContact_list, "events_selection_screen"); }

void PlayerMobileHanlder::listContacts(const std::vector<EventContactList>& entries, const std::string& event) {
    // The rows are made anew at each opening, because a row works out whether its mission has been
    // played, and may be dialled, when it is filled.
    clearRows(*ContactMissionContent);
    showPanel(ContactMissionSelectionPanel);
    for (const EventContactList& entry : entries) {
        ContactMissionPrefab.createUnder(ContactMissionContent).get<kerb::ContactMissionPrefab>()->PopulateMe(entry);
    }
    report(event);
}

void PlayerMobileHanlder::OnMissionSelected() {
    // The menu is put back before closing, so that the phone next opens on it and not on an empty
    // list.
    showPanel(MenuPanel);
    clearRows(*ContactMissionContent);
    setOpen(false);
}

bool PlayerMobileHanlder::refusedInVehicle() {
    // The player's object having a parent is taken as the sign of sitting in a vehicle.
    const bool seated = bool(CurrentPlayerLocation->parent());
    if (seated) MyGameManager::instance->ShowPopUpMessage("Get out of the vehicle first");
    return seated;
}

void PlayerMobileHanlder::PlayEmote(int index) {
    // An index of 3 asks for "Emote_3", so the indices on the buttons must match those names.
    MyGameManager::instance->DoEmote(fmt::format("Emote_{}", index));
    showPanel(MenuPanel);
    setOpen(false);
}

void PlayerMobileHanlder::OnMapButton() { MyGameManager::instance->OpenAndCloseMap(); }

// The order of the checks decides what the player sees. Indoors or unarmed, the phone stays open
// under the message; once both are passed it closes, even if a running wave then refuses the call.
bool PlayerMobileHanlder::mayCallWave(std::string unarmedMessage) {
    MyGameManager& hub = *MyGameManager::instance;
    const auto refuse = [&](std::string message) {
        hub.ShowPopUpMessage(std::move(message));
        return false;
    };
    if (hub.IsInsideHouse) return refuse(" Go outside the house ");
    if (DataHandler::Instance->IsArmed() == 0) return refuse(std::move(unarmedMessage));
    OnExitMobile();
    // `refuse` returns false, so this is true when no wave is active, and otherwise shows the
    // message and gives false.
    return !hub.IsAiWaveActive || refuse(" First eliminate all the Enemies ");
}

void PlayerMobileHanlder::OnZombieSpawnButton() {
    constexpr int zombiesPerWave = 8;
    if (!mayCallWave("Please Select Any Weapon")) return;
    MyGameManager::instance->mobileAiSpawner->SpawnZombieWave(zombiesPerWave);
    report("zombies_activated");
}

void PlayerMobileHanlder::OnPoliceSpawnButton() {
    // The same conditions as for the zombies, so a helicopter is not sent while a wave is marked
    // as active.
    if (!mayCallWave("Please Select Any Gun")) return;
    MyGameManager::instance->mobileAiSpawner->SpawnHeli();
    report("police_force_activated");
}

void PlayerMobileHanlder::MoveCylenderInFront() {
    constexpr float lift = 0.45f;  // metres
    // Moved while it is off, so that it is not seen to jump, and left on even if it was hidden
    // before.
    cylender->setActive(false);
    cylender->setPosition(playerTransform->position() + playerTransform->forward() * moveDistance + axis::up * lift);
    cylender->setActive(true);
}

}  // namespace kerb
