// What keeps the player's next step on the screen, and the charges of the job at the depot.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/graphics.h"

namespace kerb {

class Health;

/// The card that says what to do now, and how far off or how far on that is.
class GoalCard : public Component {
public:
    Ref<Label> goalText, progressText;

    /// With the distance to the end of the route.
    void show(std::string goal);
    void show(std::string goal, int done, int total);

private:
    void onFrame() override;

    bool counting_ = false;
};

/// A charge for each truck. Once all are planted, they go off one after another.
class TruckBombs : public Component {
public:
    std::vector<Ref<Health>> trucks;
    Event<int> planted;  // with the count so far
    Event<> smokeCleared;

    void plant() { planted(++planted_); }
    void detonate() { run(blowUp()); }

private:
    Routine blowUp();

    int planted_ = 0;
};

}  // namespace kerb
