/*
 * Moves coins between the store and a run-time copy; AddCurrency changes the store first and then
 * reloads the copy.
 */
#include "shell/player_data.h"

#include "engine/core/log.h"
#include "shell/data_handler.h"

namespace kerb::Pelto {

void PlayerData::LoadCurrency() { *currency = DataHandler::Instance->Currency(); }
void PlayerData::SaveCurrency() { DataHandler::Instance->Currency.set(*currency); }

void PlayerData::AddCurrency(int amount) {
    DataHandler::Instance->Currency.add(amount);
    LoadCurrency();
}

// Takes nothing only at a balance of 0 or less; without the caller's check, 300 less 500 gives
// -200.
void PlayerData::DeductCurrency(int amount) { AddCurrency(DataHandler::Instance->Currency() > 0 ? -amount : 0); }

void PlayerData::Unlock(const std::string& name) { prefs::setInt(name, 1); }

void PlayerData::ClearData() {
    prefs::removeAll();
    *currency = startingCurrency;
    SaveCurrency();
    log::info("Player data has been reset.");
}

}  // namespace kerb::Pelto
