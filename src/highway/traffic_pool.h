#pragma once

#include "engine/scene/template.h"

namespace kerb {

class Mivo_TrafficCar;

/// A fixed set of traffic cars: each that is left behind, or gets too far ahead, comes back somewhere up the road.
class Mivo_TrafficPooling : public Component {
public:
    struct TrafficCars {
        Template trafficCar;
        int frequence = 1;  // copies
    };

    static inline Ref<Mivo_TrafficPooling> Instance;

    std::vector<float> lines;  // the x of each lane's middle, from the left
    std::vector<TrafficCars> trafficCars;
    std::vector<Ref<Mivo_TrafficCar>> _trafficCars;

private:
    void onCreate() override { Instance = this; }
    void onStart() override;
    void onFrame() override;
    void realign(Mivo_TrafficCar& car) const;
    bool crowdsAnother(const Mivo_TrafficCar& car) const;

    Ref<Object> reference;
};

}  // namespace kerb
