/*
 * Describes a template for a telemetry canvas: a scaled panel with three pedal bars, and a nested
 * template from which the overlay can make its lines of text.
 */
#include "content/templates/cars/telemetry_sheet.h"

#include "content/theme/theme.h"
#include "vehicle/telemetry.h"

namespace kerb {
namespace {

using namespace theme;

void buildLine(Object& root) {
    auto& rect = root.add<UiRect>();
    // Anchored to the top middle of the parent but pivoted at its own top left, so an x offset
    // gives the line's left edge, measured from the middle.
    rect.anchorMin = rect.anchorMax = anchor::top;
    rect.pivot = anchor::topLeft;
    rect.size = {195, 20};
    auto& line = root.add<Label>();
    line.size = 12;
    line.alignment = anchor::left;
    line.wraps = false;
}

void buildSheet(Object& root) {
    root.add<UiRect>();
    root.add<Canvas>(order::notices);
    auto& overlay = root.add<TelemetryOverlay>();
    // Stores the recipe for a line; no line is built here.
    overlay.line = {"Line", buildLine};
    overlay.sheet = panel(root, "Sheet", {anchor::top, {0, -10}, {800, 280}}, colours::grey.withAlpha(0.8f)).object();
    // At this scale the 800 by 280 panel covers 1200 by 420.
    overlay.sheet->setLocalScale(Vec3(1.5f));  // its layout is in pixels of a 720-line screen

    // `x` is the left edge of a bar 10 wide, hence the 5 added to reach its middle. Steps of 15
    // leave gaps of 5.
    const auto addBar = [&](std::string name, float x, Colour colour) -> Image& {
        Image& gauge = shape(*overlay.sheet, std::move(name), {anchor::top, {x + 5, -160}, {10, 100}}, colour, 0);
        gauge.fill = Image::Fill::Vertical;
        return gauge;
    };
    overlay.gasBar = addBar("Gas Bar", -20, colours::green);
    overlay.brakeBar = addBar("Brake Bar", -35, colours::red);
    overlay.clutchBar = addBar("Clutch Bar", -50, colours::blue);
}

}  // namespace

Template telemetrySheet() { return {"Telemetry", buildSheet}; }

}  // namespace kerb
