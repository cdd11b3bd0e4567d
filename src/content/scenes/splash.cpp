#include "content/scenes/splash.h"

#include "shell/app_state_manager.h"
#include "shell/data_handler.h"

namespace kerb {
namespace {

void addLastingObjects() {
    Object::create("DataHandler").add<DataHandler>();
    Object::create("AppStateManager").add<AppStateManager>();
}

}  // namespace

void buildSplash() { addLastingObjects(); }

}  // namespace kerb
