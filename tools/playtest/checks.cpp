/*
 * Turns the words of a script's check into a `Check`, whose functions look at the running game.
 * `readCheck` consumes the words once, while `holds` and `actual` read the state afresh at each
 * call, so one check can be asked repeatedly. Kinds with a value go through `comparison`, which
 * handles the signs and the message; the others bring their own test. The functions outlive the
 * parsing, so they capture their words by value.
 */
#include "playtest/checks.h"

#include "engine/core/numbers.h"
#include "engine/platform/files.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_system.h"
#include "kits/character/health.h"
#include "playtest/confront.h"
#include "playtest/fingers.h"

namespace kerb {
namespace {

/// Compares what `read` gives with the words that are left: a value, or one of < <= > >= and a number.
Check comparison(Words& words, std::function<std::optional<std::string>()> read) {
    const bool orBelow = words.take("<="), orAbove = words.take(">=");
    // A sign with `=` sets two flags: `<=` is both below and equal. With no sign, equality alone
    // is asked for.
    const bool below = orBelow || words.take("<"), above = orAbove || words.take(">");
    const bool equal = orBelow || orAbove || (!below && !above);
    const std::string wanted = words.rest();
    const auto holds = [=] {
        const auto text = read();
        const auto actual = parseFloat(text.value_or("")), limit = parseFloat(wanted);
        // When either side is not a number the texts are compared, and `<` or `>` cannot hold. A
        // missing value equals no text, not even an empty one.
        if (!actual || !limit) return equal && text == wanted;
        // For `<= 5`, 4 holds through `below`, 5 through `equal`, and 6 fails because `above` is
        // false. As numbers, 5 and 5.0 are equal.
        return *actual == *limit ? equal : *actual < *limit ? below : above;
    };
    return {holds, [=] { return read().value_or("not set"); }};
}

/// "A" is any active object of that name; "A/B" one named B at any depth below the first A.
bool objectIsOut(std::string_view name) {
    const auto slash = name.find('/');
    if (slash == std::string_view::npos) return bool(findObject(name));
    // The owner is sought among inactive objects too, as the answer rests on the part's own state.
    const Ref<Object> owner = findObject(name.substr(0, slash), Search::All);
    const Ref<Object> part = owner ? owner->findBelow(name.substr(slash + 1)) : nullptr;
    return part && part->active();
}

/// The text of the label on that object, or below it, as `objectIsOut` names it.
std::optional<std::string> labelText(std::string_view name) {
    const auto slash = name.find('/');
    // Without a slash `substr` takes the whole name, so this finds the object itself.
    const Ref<Object> owner = findObject(name.substr(0, slash), Search::All);
    const Ref<Object> part =
        owner && slash != std::string_view::npos ? owner->findBelow(name.substr(slash + 1)) : owner;
    const Ref<Label> label = part ? part->getInChildren<Label>() : nullptr;
    // A hidden label counts as having no text, so a comparison fails and reports "not set".
    if (!label || !part->active()) return {};
    return label->text;
}

/// A control's picture at more than half brightness, as a switch that is on shows.
bool isLit(const std::string& name) {
    return std::ranges::any_of(ui::visibleControls(), [&](const auto& control) {
        const Ref<Button> button = control->template get<Button>();
        // Only the red channel is looked at, and exactly 0.5 is not lit.
        return control->object().name == name && button && button->image && button->image->colour.r > 0.5f;
    });
}

Check textCheck(std::string text) {
    const auto holds = [text] {
        return std::ranges::any_of(ui::visibleLabels(),
                                   [&](const auto& label) { return label->text.find(text) != std::string::npos; });
    };
    const auto shown = [] {
        std::string all = "showing";
        for (const auto& label : ui::visibleLabels()) all += " [" + label->text + ']';
        return all;
    };
    return {holds, shown};
}

Check recordCheck(Words& words) {
    // The file name has to be taken before `rest` uses up the remaining words.
    const auto file = app::dataFolder() / words.text();
    // The file is read again at each call, and one that cannot be read counts as empty. `actual`
    // stays an empty function here, so a caller must test it before calling.
    return {[file, text = words.rest()] { return readFile(file).value_or("").find(text) != std::string::npos; }};
}

}  // namespace

std::optional<std::string> prefText(const std::string& key) {
    const JsonValue* value = preferenceStore().find(key);
    // `get_if` gives null for a null pointer, so a key that is not stored falls through to the
    // empty result.
    if (const auto* whole = std::get_if<long long>(value)) return std::to_string(*whole);
    // Narrowed to float for the shorter text: a stored 0.10000000149011612 is written as 0.1.
    if (const auto* real = std::get_if<double>(value)) return fmt::format("{}", float(*real));
    if (const auto* text = std::get_if<std::string>(value)) return *text;
    return {};
}

Check readCheck(Words& words) {
    if (words.take("no")) {
        // Reads the rest as an ordinary check and turns its answer round. `actual` is passed on as
        // it is, so the message still shows the real value.
        const Check opposite = readCheck(words);
        return {[=] { return !opposite.holds(); }, opposite.actual};
    }
    const std::string kind = words.text();
    if (kind == "scene") return comparison(words, [] { return scenes::activeName(); });
    if (kind == "text") return textCheck(words.rest());
    // The capture takes the key while the argument is being built, before `comparison` reads the
    // sign and the value from the same words.
    if (kind == "pref") return comparison(words, [key = words.text()] { return prefText(key); });
    if (kind == "record") return recordCheck(words);
    if (kind == "timescale") return comparison(words, [] { return fmt::format("{}", time::scale()); });
    if (kind == "control") return {[name = words.rest()] { return canTouch(name); }};
    if (kind == "object") return {[name = words.rest()] { return objectIsOut(name); }};
    if (kind == "label") return comparison(words, [name = words.text()] { return labelText(name); });
    if (kind == "lit") return {[name = words.rest()] { return isLit(name); }};
    if (kind == "dead") return {[name = words.rest()] { return anyDead(name); }};
    if (kind == "health")
        return comparison(words, [health = words.object().get<Health>()] { return fixed(health->current(), 1); });
    if (kind == "height")
        return comparison(words, [object = Ref(words.object())] { return fixed(object->position().y, 2); });
    if (kind == "distance") {
        // Both objects are looked up once, here; later calls measure between these same two.
        const Ref<Object> a = words.object(), b = words.object();
        return comparison(words, [=] { return fixed(distance(a->position(), b->position()), 2); });
    }
    fail("there is no check \"{}\"", kind);
}

}  // namespace kerb
