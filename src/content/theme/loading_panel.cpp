/*
 * Builds the hidden cover shown during loading: a backdrop, a tilted stripe, a vehicle picture, a
 * tip and a spinner. The pictures are photographed from fleet models as the panel is built and
 * handed to the LoadingScreen component, with the first one already in place. The panel has a
 * canvas of its own, ordered by order::loading.
 */
#include "content/models/fleet.h"
#include "content/theme/theme.h"
#include "engine/core/random.h"
#include "engine/render/picture.h"
#include "shell/loading_screen.h"

namespace kerb::theme {
namespace {

constexpr int pictureCount = 3;
constexpr std::array tips{
    "Any car in the city is yours to take: walk up to its door.", "Your phone calls up vehicles, missions and races.",
    "Come back every day: the daily reward grows for a week.",    "Ramps pay. Hit them fast and fly through the rings.",
    "Run someone over and the police will come looking.",         "Achievements in the garage pay coins and gems.",
};

/// Turns on real time: the game may well be standing still behind the panel.
class Spinner : public Component {
    // The angle comes straight from the clock, not from added steps, so a long frame causes no
    // drift. At 300 degrees a second, a turn takes 1.2 seconds.
    void onFrame() override { object().setLocalAngles({0, 0, -300 * time::realNow()}); }
};

/// Larger than the fleet's own pictures, which would blur at this size. Not kept: each is a few megabytes.
TexturePtr poster(const fleet::Vehicle& vehicle) {
    return photograph([vehicle](Object& root) { fleet::build(root, vehicle); }, {.width = 960, .height = 600});
}

void addSpinner(Object& parent, const Place& place) {
    Image& track = shape(parent, "Spinner", place, groove, fullyRound);
    Image& arc = shape(track.object(), "Arc", fill(), accent, fullyRound);
    // One width for both, so that the arc lies exactly over the track.
    track.outline = arc.outline = 9;
    arc.fill = Image::Fill::Radial;
    arc.fillAmount = 0.3f;
    arc.object().add<Spinner>();
}

}  // namespace

Object& loadingPanel(Object& parent, std::string name) {
    Image& backdrop = panel(parent, std::move(name), fill(), rgb(0x2b3954));
    backdrop.lowerTint = colours::white.shaded(0.25f);
    Object& root = backdrop.object();
    root.setActive(false);
    root.add<Canvas>(order::loading);

    // Stretched across the screen and 400 units wider, so 200 hang over each side and the tilt
    // does not bring the ends into view.
    Image& stripe = shape(root, "Stripe", {anchor::centre, {0, 110}, {400, 300}, {1, 0}}, accent, 0);
    stripe.lowerTint = rgb(0xffc890);
    stripe.object().setLocalAngles({0, 0, 7});
    label(root, "Kerbside", {anchor::topLeft, {72, -48}, {500, 100}}, Text::Title, anchor::left);

    Random pick(time::frameCount());  // not the shared dice: a cover must not change how the game plays
    LoadingScreen& screen = root.add<LoadingScreen>();
    // 1040 by 650 has the same 8:5 shape as the 960 by 600 photographs, so change both together.
    screen.loadingRenderImage = picture(root, "Picture", {anchor::centre, {0, 100}, {1040, 650}}, {});
    // Each pick stands alone, so the same vehicle can come up twice.
    for (int i = 0; i < pictureCount; ++i)
        screen.loadingRenderSprites.push_back({poster(pick.pick(fleet::showroom()))});
    // Needs at least one picture, as front() on an empty list is undefined.
    screen.loadingRenderImage->sprite = screen.loadingRenderSprites.front();

    label(root, pick.pick(tips), {anchor::bottomLeft, {72, 110}, {1250, 80}}, Text::Body, anchor::left);
    label(root, "Loading", {anchor::bottomRight, {-180, 110}, {300, 80}}, Text::Heading, anchor::right);
    addSpinner(root, {anchor::bottomRight, {-72, 110}, {80, 80}});
    return root;
}

}  // namespace kerb::theme
