#pragma once

#include "engine/scene/component.h"

namespace kerb {

/// Starts the app services, and hands the remote values to the ad objects.
class FirebaseManager : public Component {
    void onStart() override;
};

/// Starts the attribution service.
class SolarEngineIntergration : public Component {
public:
    std::string appKey_Android, userCode;
    bool isDebug = false;

private:
    void onCreate() override { currentAppKey = appKey_Android; }
    void onStart() override;

    std::string currentAppKey;
};

}  // namespace kerb
