#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/ui/dispatch.h"
#include "engine/ui/ui_system.h"

namespace kerb::ui {
namespace {

constexpr int firstKeyFinger = 1 << 20;  // keys hold controls as fingers do, under numbers that no finger has

/// What one key has done since it went down.
struct Stroke {
    Ref<Control> control;
    bool spent = false;  // it has clicked something, and must not go on to press what that uncovered
};

RunLocal<std::array<Stroke, std::size_t(Key::Count)>> strokes;

int fingerOf(Key key) { return firstKeyFinger + int(key); }

bool answersTo(const Control& control, Key key) {
    if (control.shortcut.empty()) return false;
    const std::vector<Key>& keys = input::keysOf(control.shortcut);
    return std::ranges::find(keys, key) != keys.end();
}

Ref<Control> controlFor(Key key, const Survey& survey) {
    if (key == Key::PadA && focus() && survey.find(*focus())) return focus()->clicks() ? focus() : nullptr;
    if (movesFocus(key)) return {};
    for (auto element = survey.elements().rbegin(); element != survey.elements().rend(); ++element) {
        if (element->control && answersTo(*element->control, key) && survey.reachable(*element))
            return element->control;
    }
    return {};
}

/// One survey for all the keys of a frame, taken when first needed and again after anything has been pressed.
class LazySurvey {
public:
    const Survey& get() {
        if (!survey_) survey_.emplace();
        return *survey_;
    }
    void forget() { survey_.reset(); }

private:
    std::optional<Survey> survey_;
};

void followHeldKey(Key key, Stroke& stroke, LazySurvey& lazySurvey) {
    if (stroke.spent) return;
    const Survey& survey = lazySurvey.get();
    const Ref<Control> control = controlFor(key, survey);
    if (stroke.control && stroke.control->heldBy(fingerOf(key))) {
        if (control == stroke.control) return;
        lazySurvey.forget();
        stroke.control->release();
    } else if (!control) {
        stroke.spent = input::pressed(key) && navigates(key, survey);
        if (!stroke.spent) return;
        lazySurvey.forget();
        navigate(key);
    } else if (!control->held() && (input::pressed(key) || !control->clicks())) {
        stroke = {control, control->clicks()};
        const Vec2 where = survey.find(*control)->visibleBounds().centre();
        lazySurvey.forget();
        control->press({fingerOf(key), where});
        if (stroke.spent && control->live()) control->click();
    }
}

}  // namespace

bool tookKey(Key key) {
    const Stroke& stroke = (*strokes)[std::size_t(key)];
    return stroke.spent || stroke.control;
}

void dispatchKeys() {
    const bool typing = bool(InputField::editing);
    if (typing) InputField::editing->takeTyping();

    // Releases first, so that a second key on the same control takes over without a gap.
    for (int index = 0; index < int(Key::Count); ++index) {
        Stroke& stroke = (*strokes)[index];
        if ((!stroke.control && !stroke.spent) || (input::held(Key(index)) && !input::pressed(Key(index)))) continue;
        const Ref<Control> control = std::exchange(stroke, {}).control;
        if (control && control->heldBy(fingerOf(Key(index)))) control->release();
    }
    LazySurvey survey;
    for (int index = 0; index < int(Key::Count); ++index) {
        if (!input::held(Key(index))) continue;
        Stroke& stroke = (*strokes)[index];
        stroke.spent |= typing && Key(index) < Key::MouseLeft;
        followHeldKey(Key(index), stroke, survey);
    }
}

}  // namespace kerb::ui
