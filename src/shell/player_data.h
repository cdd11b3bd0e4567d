#pragma once

#include "engine/core/run_state.h"
#include "engine/scene/component.h"

namespace kerb::Pelto {

/// The wallet that races, the highway and the showroom pay through: a copy of the store's coins.
class PlayerData : public Component {
public:
    static constexpr int startingCurrency = 500;
    static inline RunLocal<int> currency;

    static void LoadCurrency();
    static void SaveCurrency();
    static void AddCurrency(int amount);
    /// The caller checks that the balance covers it.
    static void DeductCurrency(int amount);
    static void Unlock(const std::string& name);
    /// Forgets everything that was ever saved.
    static void ClearData();
};

}  // namespace kerb::Pelto
