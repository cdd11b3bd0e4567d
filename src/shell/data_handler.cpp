/*
 * Keeps the player's progress in the preferences, under keys built from a vehicle's or track's
 * name or from an index. Saved games depend on the exact form of these keys.
 */
#include "shell/data_handler.h"

#include "engine/scene/singleton.h"

namespace kerb {
namespace {

// Vehicles and menu tracks share this form, so a name must not stand for both: "Desert" gives
// "DesertUnlocked" either way.
std::string unlockKey(const std::string& name) { return name + "Unlocked"; }
std::string damageKey(int index) { return std::to_string(index) + "DamageStatus"; }
std::string achievementKey(int index) { return "MegaAchievement" + std::to_string(index); }

}  // namespace

void DataHandler::onCreate() { claimLastingInstance(Instance, *this); }

int DataHandler::WinInAllMapsInCircuitMode() const {
    // The highest map won decides alone: a win in the stadium gives 3 even if the other two are
    // not won.
    if (WonInStadium() == 1) return 3;
    if (WonInEgyptian() == 1) return 2;
    return WonInDesert() == 1 ? 1 : 0;
}

bool DataHandler::AchievementDoneGet(int index) const { return prefs::getInt(achievementKey(index)) == 1; }
void DataHandler::AchievementDoneSet(int index, int value) { prefs::setInt(achievementKey(index), value); }

int DataHandler::GetUnlockedVehicles(const std::string& name) const { return prefs::getInt(unlockKey(name)); }

void DataHandler::SetUnlockedVehicles(const std::string& name) {
    prefs::setInt(unlockKey(name), 1);
    prefs::save();
}

void DataHandler::SetUnlockedMenuTracks(const std::string& name) { prefs::setInt(unlockKey(name), 1); }

float DataHandler::GetDamageStatusVehicles(int index) const {
    // A vehicle with no stored value counts as undamaged.
    return prefs::getFloat(damageKey(index), fullVehicleHealth);
}
void DataHandler::SetDamageStatusVehicles(int index, float value) { prefs::setFloat(damageKey(index), value); }

}  // namespace kerb
