/*
 * Puts the start-up scene together in three steps: the objects that outlive it, the street behind
 * the title, and the title canvas with its loading bar. The InitialSceneHandler on that canvas is
 * given the bar to fill.
 */
#include "content/scenes/splash.h"

#include "content/scenes/services/service_objects.h"
#include "content/theme/theme.h"
#include "openworld/missions/mission_data_handler.h"
#include "shell/app_state_manager.h"
#include "shell/data_handler.h"
#include "shell/splash_handler.h"

namespace kerb {
namespace {

void addLastingObjects() {
    Object::create("DataHandler").add<DataHandler>()._MissionDataHandler = MissionDataHandler::shared();
    Object::create("AppStateManager").add<AppStateManager>();
    addServiceObjects();
}

void addTitle() {
    using namespace theme;
    Object& root = canvas("Splash");
    Label& title = label(root, "Kerbside", {anchor::topLeft, {100, -70}, {1000, 290}}, Text::Title, anchor::left);
    title.size = 290;
    title.shadow = true;
    shape(root, "Rule", {anchor::topLeft, {110, -350}, {180, 14}}, accent, fullyRound);
    label(root, "Walk. Drive. Ride. Fly.", {anchor::topLeft, {108, -384}, {800, 80}}, Text::Heading, anchor::left)
        .shadow = true;

    auto& splash = root.add<InitialSceneHandler>();
    splash.Sdelay = 5.5f;
    // Stretches across the screen less 220, which is a margin of 110 on either side, in line with
    // the rule and the "Loading" label.
    splash.SliderFiller = bar(root, "Bar", {anchor::bottom, {0, 70}, {-220, 16}, {1, 0}});
    label(root, "Loading", {anchor::bottomLeft, {110, 96}, {400, 70}}, Text::Heading, anchor::left).shadow = true;
}

}  // namespace

void buildSplash() {
    addLastingObjects();
    buildSplashStreet();
    addTitle();
}

}  // namespace kerb
