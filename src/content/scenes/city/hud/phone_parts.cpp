/*
 * Builds the phone's tiles and list rows out of a rect, an image and labels, and gives each a
 * button with the same click sound. The two templates wrap a builder that runs on a root object
 * and then stores the finished parts in the row's component, so that the phone can fill them in
 * later. Texts and most pictures are therefore left empty here.
 */
#include "content/scenes/city/hud/phone_parts.h"

#include "content/sounds/interface_sounds.h"
#include "openworld/phone/phone_rows.h"

namespace kerb::city {
namespace {

using namespace theme;

Button& makeButton(Object& object) {
    auto& button = object.add<Button>();
    button.sound = sounds::click();
    return button;
}

// The root gets its rect and face before the button, and the callers add pictures and labels on
// top of them.
Button& makeRow(Object& root, float height) {
    root.add<UiRect>().size = {phoneRowWidth, height};
    auto& face = root.add<Image>();
    face.colour = rgb(0x0b0e16, 0.55f);
    face.cornerRadius = cornerRadius;
    return makeButton(root);
}

}  // namespace

Button& addAppTile(Object& parent, std::string name, Sprite sign, Colour colour, float scale) {
    const float side = 124 * scale;
    // At scale 1 the face is 124 wide and the tile 150 × 198; the extra 74 in height holds the
    // caption.
    Object& tile = group(parent, name, {.size = {side + 26, side + 74}});
    Image& face = shape(tile, "Face", {anchor::top, {0, -8}, Vec2(side)}, colour, side / 4);
    face.lowerTint = colours::white.shaded(0.72f);
    const float share = sign.texture ? 1 : 0.62f;  // a photograph brings its own margin
    picture(face.object(), "Icon", {.stretch = Vec2(share)}, std::move(sign));
    label(tile, std::move(name), {anchor::bottom, {0, 16}, {0, 44}, {1, 0}}, Text::Caption).colour = text;
    return makeButton(tile);
}

// The braces are evaluated from left to right, so makeRow has prepared the root before the picture
// and the label are added. The result holds references, valid only as long as the row's parts.
VehicleRow addVehicleRow(Object& root) {
    const VehicleRow row{makeRow(root, 132), picture(root, "Picture", {anchor::left, {6, 0}, {200, 125}}, {}),
                         label(root, "", {anchor::left, {212, 0}, {206, 116}}, Text::Heading, anchor::left)};
    row.name.size = 40;
    return row;
}

Template vehicleRow() {
    return {"Vehicle Row", [](Object& root) {
                const VehicleRow parts = addVehicleRow(root);
                auto& row = root.add<VehicleSelectionPrefab>();
                row.NameText = parts.name;
                row.Icon = parts.picture;
                row.AdIcon =
                    picture(root, "Video", {anchor::right, {-14, 0}, Vec2(48)}, icon("smart_display"), accent).object();
            }};
}

Template contactRow() {
    return {"Contact Row", [](Object& root) {
                auto& row = root.add<ContactMissionPrefab>();
                row.DialButton = makeRow(root, 140);
                row.MissionIcon = picture(root, "Picture", {anchor::left, {10, 0}, {176, 120}}, {});
                row.MissionIcon->cornerRadius = 14;
                row.MissionIcon->fit = Image::Fit::Cover;
                row.MissionName = label(root, "", {anchor::topLeft, {200, -8}, {272, 72}}, Text::Heading, anchor::left);
                row.MissionName->size = 40;
                row.AvatarIcon = picture(root, "Avatar", {anchor::bottomLeft, {200, 10}, Vec2(48)}, {});
                row.AvatarIcon->cornerRadius = fullyRound;
                row.AvatarName =
                    label(root, "", {anchor::bottomLeft, {258, 10}, {214, 48}}, Text::Caption, anchor::left);
                // Covers the mission's picture with the same corner radius of 14. The row keeps
                // the object, so one switch shows or hides the cover together with its tick.
                row.AlreadyPlayed = shape(row.MissionIcon->object(), "Played", fill(), surface, 14).object();
                picture(*row.AlreadyPlayed, "Tick", {.size = Vec2(72)}, icon("check_circle"), good);
            }};
}

}  // namespace kerb::city
