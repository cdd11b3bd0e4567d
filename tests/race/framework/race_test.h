/*
 * Brings a test to a loaded scene or to the moment the race is on, then gives it the live race
 * through the singletons. The start helper builds on load, and the accessors dereference without a
 * check, so a scene must be loaded first.
 */
#pragma once

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/standings/rank_manager.h"
#include "race/framework/standings/statistics.h"
#include "support/fixtures.h"

namespace kerb::Pelto {

class RaceTest : public GameTest {
protected:
    void load(std::string_view scene) {
        log::setEnabled(false);
        game.loadScene(scene);
        wait(0.2f);
    }
    /// Up to the start signal.
    void start(std::string_view scene) {
        load(scene);
        // Only a scene still waiting on its grid is given the countdown; elsewhere the wait below
        // is enough.
        if (race()._raceState == RaceState::StartingGrid) ui().StartCountDown(0);
        ASSERT_TRUE(game.waitUntil(15, [] { return race().raceStarted; }));
    }

    static RaceManager& race() { return *RaceManager::instance; }
    static RaceUI& ui() { return *RaceUI::instance; }
    static Statistics& player() { return *race().player->get<Statistics>(); }
    /// From 1.
    static Statistics& placed(int place) { return *RankManager::instance->racerRanks.at(place - 1).racer; }
};

}  // namespace kerb::Pelto
