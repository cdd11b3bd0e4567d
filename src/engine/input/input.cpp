/*
 * Gathers what the platform reports between frames and turns it once a frame into a picture that
 * the reading functions share. The feed functions write to `live`, `incoming` and the fingers;
 * `beginFrame` then moves `incoming` into `shown`, keeps the old amounts in `previous`, and
 * updates touches and eased axes from the result. Actions and axes are looked up by name and
 * reduced to the strongest of their keys. Mouse position, acceleration and `usingKeyboard` bypass
 * this and change as soon as they are fed.
 */
#include "engine/input/input.h"

#include <array>
#include <map>
#include <utility>

#include "engine/core/run_state.h"
#include "engine/time/clock.h"

namespace kerb::input {
namespace {

constexpr float heldFrom = 0.3f;        // of a trigger's or a stick's travel
// From rest to full takes a sixth of a second, or ten frames at 60 a second.
constexpr float axisRate = 6;           // of an axis's range from the middle, a second
constexpr float mouseAxisScale = 0.1f;  // a point

struct Axis {
    std::vector<Key> negative, positive;
    float eased = 0;
};

// `reported` is the position the game was last shown. A lifted finger stays listed until its end
// has been shown, so one id can be here twice.
struct Finger {
    int id;
    Vec2 position, reported;
    bool announced = false, lifted = false;
};

using Amounts = std::array<float, std::size_t(Key::Count)>;

/// What builds up between frames, and is then shown for one.
struct Gathered {
    Amounts amounts{};  // the most that each key was held
    Vec2 mouseMovement;
    float wheel = 0;
    std::string text;
};

struct State {
    // `live` is the latest report for each key and lasts until the next one. `previous` is what
    // the last frame showed, not what was live then.
    Amounts live{}, previous{};
    Gathered incoming, shown;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    Vec2 mousePosition;
    Vec3 acceleration{0, -1, 0};
    bool usingKeyboard = false;
    std::map<std::string, std::vector<Key>, std::less<>> actions;
    std::map<std::string, Axis, std::less<>> axes;
};

RunLocal<State> state;

// No keys give 0, which is how an unknown action reads as untouched.
float strongest(const Amounts& amounts, const std::vector<Key>& keys) {
    float most = 0;
    for (const Key key : keys) most = std::max(most, amounts[std::size_t(key)]);
    return most;
}

bool wasHeld(Key key) { return state->previous[std::size_t(key)] >= heldFrom; }
bool wasHeld(std::string_view action) { return strongest(state->previous, keysOf(action)) >= heldFrom; }

// Opposite keys work against each other: 1 on the positive side and 0.4 on the negative give 0.6.
float push(const Axis& axis) {
    return strongest(state->shown.amounts, axis.positive) - strongest(state->shown.amounts, axis.negative);
}

// The pointer goes into the vector, so it holds only until a finger is added or erased.
Finger* fingerDown(int id) {
    const auto at =
        std::ranges::find_if(state->fingers, [id](const Finger& finger) { return finger.id == id && !finger.lifted; });
    return at == state->fingers.end() ? nullptr : &*at;
}

// Shows at most one phase per finger id a frame, so a tap that begins and ends between two frames
// is Began in one and Ended in the next.
void showTouches() {
    auto& touches = state->touches;
    touches.clear();
    std::erase_if(state->fingers, [&](Finger& finger) {
        // A finger that came down again within the frame waits its turn.
        if (std::ranges::count(touches, finger.id, &Touch::finger) > 0) return false;
        if (!std::exchange(finger.announced, true)) {
            // Began is shown where the finger landed. If it landed at x = 100 and has already
            // moved to 110, the next frame reports 110 with a delta of 10.
            touches.push_back({finger.id, Touch::Phase::Began, finger.reported});
            return false;
        }
        const Vec2 moved = finger.position - std::exchange(finger.reported, finger.position);
        touches.push_back(
            {finger.id, finger.lifted ? Touch::Phase::Ended : Touch::Phase::Held, finger.position, moved});
        return finger.lifted;
    });
}

}  // namespace

float amount(Key key) { return state->shown.amounts[std::size_t(key)]; }
bool held(Key key) { return amount(key) >= heldFrom; }
bool pressed(Key key) { return held(key) && !wasHeld(key); }
bool released(Key key) { return !held(key) && wasHeld(key); }

void bind(std::string action, std::vector<Key> keys) { state->actions[std::move(action)] = std::move(keys); }

// The reference leads into the bindings, so binding the action again changes what it refers to.
const std::vector<Key>& keysOf(std::string_view action) {
    static const std::vector<Key> none;
    const auto at = state->actions.find(action);
    return at == state->actions.end() ? none : at->second;
}

float amount(std::string_view action) { return strongest(state->shown.amounts, keysOf(action)); }
bool held(std::string_view action) { return amount(action) >= heldFrom; }
// The action counts as one key: pressing a second of its keys while the first is still held is no
// new press.
bool pressed(std::string_view action) { return held(action) && !wasHeld(action); }
bool released(std::string_view action) { return !held(action) && wasHeld(action); }

// Binding a name again also puts its eased value back to 0.
void bindAxis(std::string name, std::vector<Key> negative, std::vector<Key> positive) {
    state->axes[std::move(name)] = {std::move(negative), std::move(positive)};
}

float rawAxis(std::string_view name) {
    // Mouse movement is not clamped to -1..1: 30 points give 3.
    if (name == "Mouse X") return state->shown.mouseMovement.x * mouseAxisScale;
    if (name == "Mouse Y") return state->shown.mouseMovement.y * mouseAxisScale;
    const auto at = state->axes.find(name);
    return at == state->axes.end() ? 0 : push(at->second);
}

float axis(std::string_view name) {
    const auto at = state->axes.find(name);
    // A name that was not bound falls through to the raw value, so the mouse's axes come out
    // uneased.
    return at == state->axes.end() ? rawAxis(name) : at->second.eased;
}

const std::vector<Touch>& touches() { return state->touches; }
Vec2 mousePosition() { return state->mousePosition; }
float wheel() { return state->shown.wheel; }
const std::string& typedText() { return state->shown.text; }
Vec3 acceleration() { return state->acceleration; }
bool usingKeyboard() { return state->usingKeyboard; }

// The order matters: `previous` must be taken before `shown` is replaced, and `push` reads the new
// `shown`.
void beginFrame() {
    state->previous = state->shown.amounts;
    // `incoming` starts each frame at zero, so a key that is still down without a new report is
    // filled in from `live`. For a tap, `live` and `previous` are both 0, and the peak in
    // `incoming` stands for this frame; in the next, `previous` is above 0 and the key drops to 0.
    for (std::size_t key = 0; key < state->live.size(); ++key) {
        // Only a press that no frame has seen is stretched; a release shows at once.
        if (state->live[key] > 0 || state->previous[key] > 0) state->incoming.amounts[key] = state->live[key];
    }
    state->shown = std::exchange(state->incoming, {});
    showTouches();
    for (auto& [name, axis] : state->axes) {
        const float target = push(axis);
        // A reversal starts again from the middle: at 0.8 with a target of -1, the axis first
        // drops to 0 and eases on from there.
        axis.eased = moveTowards(axis.eased * target < 0 ? 0 : axis.eased, target, axisRate * time::realDelta());
    }
}

namespace feed {

void key(Key key, float amount) {
    float& most = state->incoming.amounts[std::size_t(key)];
    most = std::max(most, amount);
    state->live[std::size_t(key)] = amount;
    // Relies on the order of `Key`: whatever comes before PadA, mouse buttons included, counts as
    // keyboard. Releases and a slightly tilted stick change nothing.
    if (amount >= heldFrom) state->usingKeyboard = key < Key::PadA;
}

void touchBegan(int finger, Vec2 position) {
    // Ends an earlier touch with the same id that is still down, so that `fingerDown` has at most
    // one to find.
    touchEnded(finger);
    state->fingers.push_back({finger, position, position});
    if (finger >= 0) state->usingKeyboard = false;  // the mouse's finger is negative
}

void touchMoved(int finger, Vec2 position) {
    if (Finger* down = fingerDown(finger)) down->position = position;
}

void touchEnded(int finger) {
    if (Finger* down = fingerDown(finger)) down->lifted = true;
}

void mouse(Vec2 position, Vec2 movement) {
    state->mousePosition = position;
    state->incoming.mouseMovement += movement;
}

void wheel(float notches) { state->incoming.wheel += notches; }
void text(std::string_view typed) { state->incoming.text += typed; }
void acceleration(Vec3 gravity) { state->acceleration = gravity; }

void releaseEverything() {
    // `incoming` is left alone, so a press not yet shown still gets its frame.
    state->live = {};
    for (Finger& finger : state->fingers) finger.lifted = true;
}

}  // namespace feed
}  // namespace kerb::input
