#pragma once

#include "engine/core/event.h"
#include "engine/scene/template.h"

namespace kerb {

class Label;

/// What the cash manager takes from the city's hub, which derives from this. The objects are interface elements.
class CashHub : public Component {
public:
    Ref<Object> CashPngTarget_TPS;  // the cash counter on foot
    Template CashPng;
    Ref<Object> PlayerControlButtons;
    Ref<Object> rampCashSpawnParent;
};

/// Pays coins in its scene, at once or as icons that fly to the cash counter.
class CashManager : public Component {
public:
    static inline Ref<CashManager> instance;

    // Interface elements. In the city the hub supplies them.
    Ref<Object> CashTarget;
    Ref<Object> CashSpawnPoint;      // parent of a single icon
    Ref<Object> RampCashSpawnPoint;  // parent of a burst
    Template CashImage;

    std::vector<Ref<Label>> CashTextList;
    std::string CashString = "CurrentCash";  // key of the running total of `AddCash`
    /// Raised for each icon of a burst, so that the scene can chime.
    Event<> iconLaunched;

    /// The balance rises at once; with `animate` the texts follow when the icon lands.
    void AddCash(int Amount, bool animate);
    /// Each icon pays as it lands. Those that have not landed when the scene goes are paid then.
    void AnimateMultipleCash(int amountPerImage, int count);
    void UpdateCashUI();
    int GetCash() const;

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void record(int amount);
    Routine burst(int amountPerImage, int count);

    long long inFlight_ = 0;  // coins of bursts, promised but not yet paid
};

}  // namespace kerb
