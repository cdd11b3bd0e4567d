#pragma once

#include "engine/core/run_state.h"
#include "engine/scene/component.h"

namespace kerb {

/// A component that the renderer finds without searching the scene: the live ones of each `Kind` are kept in a list.
template <class Kind> class Listed : public EngineComponent {
public:
    /// In no particular order.
    static const std::vector<Kind*>& allLive() { return runState<List>().members; }

    bool enabledBefore(const Listed& other) const { return turn_ < other.turn_; }

protected:
    void onEnable() override {
        List& list = runState<List>();
        seat_ = list.members.size();
        turn_ = ++list.turns;
        list.members.push_back(static_cast<Kind*>(this));
    }

    void onDisable() override {
        auto& members = runState<List>().members;
        members[seat_] = members.back();
        static_cast<Listed*>(members[seat_])->seat_ = seat_;
        members.pop_back();
    }

private:
    struct List {
        std::vector<Kind*> members;
        unsigned turns = 0;
    };

    std::size_t seat_ = 0;
    unsigned turn_ = 0;
};

}  // namespace kerb
