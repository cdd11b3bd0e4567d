#pragma once

#include <map>

#include "engine/ui/controls.h"
#include "playtest/headless_run.h"

namespace kerb {

/// A place where a finger would land on the control, if it is usable and any of it is uncovered.
std::optional<Vec2> reachablePoint(const Control& control);
/// Whether a control of that text or object name could be touched now.
bool canTouch(const std::string& name);

/// Touches controls by their text or object name, as a player would: through the input, on the glass.
class Fingers {
public:
    explicit Fingers(HeadlessRun& run) : run_(run) {}

    void tap(const std::string& name);
    void hold(const std::string& name);
    void release(const std::string& name);
    /// By pixels. A finger that was already holding the control stays down.
    void drag(const std::string& name, Vec2 offset);
    /// Brings a row of a list into view.
    void scrollTo(const std::string& name);
    /// Taps a thing of the scene where it shows, as a finger on the glass would.
    void touch(const Object& thing);

private:
    struct Finger {
        int id;
        Vec2 position;
    };

    HeadlessRun& run_;
    std::map<std::string, Finger> down_;
    int nextId_ = 0;
};

}  // namespace kerb
