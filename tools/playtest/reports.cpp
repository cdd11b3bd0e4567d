/*
 * Answers the script's print command: the next word picks what to report, and the matching helper
 * writes it to standard output, one item to a line. An unknown word is an error. Asking for the
 * stats also begins a new stretch of them.
 */
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "playtest/checks.h"
#include "playtest/script_player.h"

namespace kerb {
namespace {

void printLine(std::string text) {
    // A label with a line break would otherwise look like two items.
    std::ranges::replace(text, '\n', ' ');
    fmt::print("{}\n", text);
}

void printTexts() {
    for (const auto& label : ui::visibleLabels()) {
        if (!label->text.empty()) printLine(label->text);
    }
}

void printControls() {
    for (const auto& control : ui::visibleControls()) {
        if (reachablePoint(*control)) printLine(control->object().name);
    }
}

void printComponents() {
    // The set sorts the names and drops repeats, so the output does not depend on the order of
    // creation.
    std::set<std::string> names;
    for (const std::type_info* type : world().createdClasses) names.insert(className(*type));
    for (const std::string& name : names) printLine(name);
}

void printPosition(Vec3 position) { fmt::print("{:.3f} {:.3f} {:.3f}\n", position.x, position.y, position.z); }

}  // namespace

void printReport(HeadlessRun& run, Words& words) {
    if (words.take("texts")) return printTexts();
    if (words.take("controls")) return printControls();
    if (words.take("components")) return printComponents();
    if (words.take("pref")) return printLine(prefText(words.text()).value_or(""));
    if (words.take("position")) return printPosition(words.object().position());
    // The loading time is carried into the fresh stats, since it belongs to the scene and not to
    // the stretch just printed.
    if (words.take("stats")) return printLine(std::exchange(run.stats, {.loadMs = run.stats.loadMs}).json());
    fail("there is no such thing to print");
}

}  // namespace kerb
