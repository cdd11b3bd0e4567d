#pragma once

#include <mutex>

#include "engine/scene/component.h"
#include "services/backends/ad_mediation.h"
#include "services/backends/app_services.h"
#include "services/backends/attribution.h"
#include "services/backends/display_ads.h"

namespace kerb {

/// Where a back end leaves work for the main thread, from any thread.
class MainThreadQueue {
public:
    void post(float realDelay, std::function<void()> work);
    /// Does what is due, and what that posts without delay.
    void run(float realSeconds);

private:
    std::function<void()> takeDue();

    struct Errand {
        double dueAt;
        std::function<void()> work;
    };

    std::mutex mutex_;
    std::vector<Errand> errands_;
    double now_ = 0;  // real seconds
};

/// The outside services of this run. The application chooses the back ends before the first scene.
struct Services {
    MainThreadQueue mainThread;
    std::shared_ptr<AdMediation> mediation;
    std::shared_ptr<DisplayAds> displayAds;
    std::shared_ptr<AppServices> app;
    std::shared_ptr<Attribution> attribution;
};

Services& services();

/// Gives the back ends their turn every frame.
class ServicePump : public Component {
    void onFrame() override { services().mainThread.run(time::realDelta()); }
};

}  // namespace kerb
