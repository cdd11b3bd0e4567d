// The ways in which a component claims its class's static `instance`, for use in `onCreate`.
#pragma once

#include "engine/scene/component.h"

namespace kerb {

/// The first to ask holds `instance`; a later one destroys its own object and gets false.
template <class T> bool claimInstance(Ref<T>& instance, T& self) {
    if (instance && instance.get() != &self) {
        self.object().destroy();
        return false;
    }
    instance = self;
    return true;
}

/// The same, and the holder then outlives every scene.
template <class T> bool claimLastingInstance(Ref<T>& instance, T& self) {
    if (!claimInstance(instance, self)) return false;
    self.object().keepAcrossLoads();
    return true;
}

}  // namespace kerb
