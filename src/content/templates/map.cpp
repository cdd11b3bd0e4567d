/*
 * Builds the minimap's objects: a round map in the corner, a full-screen sheet, and what the map
 * cameras look at. Both maps come from `addView`, in which an overhead camera renders the minimap
 * layer to a texture shown in the interface. The Minimap component receives the two views and the
 * buttons that switch between them. Ground, lettering and the map's route line are real objects in
 * the scene, and appear on the maps because they are put on that layer.
 */
#include "content/templates/map.h"

#include "content/theme/theme.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "engine/render/mesh_renderer.h"
#include "kits/controls/actions.h"
#include "kits/layers.h"
#include "kits/minimap/route_line.h"
#include "openworld/population/traffic_cameras.h"

namespace kerb {
namespace {

using namespace theme;

constexpr Vec2 fullSize{1500, 900};                  // canvas units
constexpr float fullReach = 250, cameraHeight = 50;  // metres

// Adds the picture before the icons, so that the icons draw over it; `addRim` relies on this
// order. `root` is what the view is shown and hidden by, and `frame` is what holds the picture,
// which may be the same object.
Minimap::View addView(Object& root, Object& frame, Vec2 size, float reach, float radius) {
    constexpr float pixelsPerUnit = 0.85f;
    auto& camera = Object::create("Map Camera", axis::up * cameraHeight, euler(90, 0, 0)).add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = reach;
    camera.sees = {layers::minimap};
    camera.clear = Camera::Clear::Colour;
    camera.shadows = camera.fog = false;
    // Both sides use the same scale, so the texture keeps the picture's proportions: the full map
    // of 1500 by 900 units renders at 1275 by 765 pixels.
    camera.target = renderTarget(int(size.x * pixelsPerUnit), int(size.y * pixelsPerUnit));
    Image& image = picture(frame, "Picture", {.size = size}, {.texture = camera.target});
    image.fit = Image::Fit::Stretch;
    image.cornerRadius = radius;
    return {root, camera, image.get<UiRect>(), group(frame, "Icons")};
}

// Call it after `addView`: the rim arrives as the third child and is moved between the picture and
// the icons.
Object& addRim(Object& frame, float radius) {
    Image& rim = shape(frame, "Rim", fill(-5), surface, radius);
    rim.outline = 7;
    rim.object().setSiblingIndex(1);  // over the picture, under the icons
    return rim.object();
}

void addCornerMap(MapParts& parts, Object& canvas) {
    Minimap& minimap = *parts.minimap;
    Object& corner = group(canvas, "Map", {anchor::topLeft, {margin, -margin}, Vec2(minimapSize)});
    parts.corner = corner.add<Button>();
    parts.corner->shortcut = actions::map;
    parts.corner->clicked.add(minimap, &Minimap::ToggleSize);
    // Must come before the target arrow, which is added to this view's icons.
    minimap.mini = addView(corner, corner, Vec2(minimapSize), minimapReach, fullyRound);
    parts.cornerRim = addRim(corner, fullyRound);
    minimap.north = shape(corner, "North", {.size = Vec2(34)}, surface.withAlpha(1), fullyRound).object();
    label(*minimap.north, "N", fill(), Text::Caption).colour = text;

    minimap.targetArrow = group(*minimap.mini.icons, "You", {.size = Vec2(46)});
    // The outline is the same glyph at full size behind an arrow inset by 7, which leaves a
    // contrasting border showing round it.
    picture(*minimap.targetArrow, "Outline", fill(), icon("navigation"), textOnAccent);
    picture(*minimap.targetArrow, "Arrow", fill(7), icon("navigation"), accent);
}

void addFullMap(MapParts& parts, Object& canvas) {
    Minimap& minimap = *parts.minimap;
    Object& screen = group(canvas, "Full Map");
    // Opaque, for the controls and readouts of the game behind would show through a translucent one as a muddle.
    Image& backdrop = shape(screen, "Backdrop", fill(), surface.withAlpha(1), 0);
    backdrop.lowerTint = colours::white.shaded(0.7f);
    // Keeps touches on the open map from reaching the game's controls behind it.
    backdrop.blocksTouches = true;
    parts.backdrop = backdrop.object();
    Object& sheet = group(screen, "Map Sheet", {.size = fullSize});
    minimap.full = addView(screen, sheet, fullSize, fullReach, cornerRadius);
    // The rim reaches 5 units beyond the sheet, so its radius is 5 larger too and the two curves
    // run parallel.
    parts.fullRim = addRim(sheet, cornerRadius + 5);

    sheet.add<Control>();
    auto& mover = sheet.add<MoveMap>();
    mover.minimap = minimap;
    mover.bigMapView = minimap.full.camera;

    parts.back = iconButton(screen, "Close map", {anchor::topRight, Vec2(-margin), Vec2(touchTarget)}, "close",
                            Style::Primary, actions::map);
    parts.back->clicked.add(minimap, &Minimap::ToggleSize);
    // The full map starts closed, and is hidden once everything in it has been built.
    screen.setActive(false);
}

// The line gets a child object of its own, so one follower can carry several lines with different
// layers and materials.
RouteLine& addRouteLine(Object& follower, std::string name, float width, Colour colour, MaterialPtr material) {
    Object& holder = follower.addChild(std::move(name));
    auto& line = holder.add<LineRenderer>();
    line.liesFlat = true;
    line.startWidth = line.endWidth = width;
    line.startColour = line.endColour = colour;
    line.material = std::move(material);
    return holder.add<RouteLine>();
}

Object& addMapSheet(std::string name, MeshPtr mesh) {
    Object& sheet = Object::create(std::move(name));
    sheet.setLayer(layers::minimap);
    // Unlit and without fog, so the map's colours stay the same at any time of day and from the
    // camera's height.
    sheet.add<MeshRenderer>(std::move(mesh), makeMaterial({.lit = false, .fogged = false})).castsShadow = false;
    return sheet;
}

}  // namespace

MapParts buildMinimap(MeshPtr ground) {
    addMapSheet("Map Ground", std::move(ground));

    Object& canvas = theme::canvas("MiniMap", order::map);
    canvas.add<CanvasGroup>();
    // Set before the two calls below, since both dereference `parts.minimap`.
    MapParts parts{.minimap = canvas.add<Minimap>()};
    addCornerMap(parts, canvas);
    addFullMap(parts, canvas);
    return parts;
}

// Adds the same names as two sheets, one turned, and appends them with `up` as one entry, so
// further calls add to the lettering and do not replace it.
void addMapLettering(const MapParts& parts, MeshPtr asLaid, MeshPtr turned, Vec2 up) {
    parts.minimap->lettering.push_back(
        {addMapSheet("Map Names", std::move(asLaid)), addMapSheet("Map Names Turned", std::move(turned)), up});
}

MapIcon& addMapIcon(Object& owner, std::string glyph, Colour colour, bool staysOnRim) {
    // An empty glyph is allowed: the icon then has an empty sprite and a fixed size of 13.
    auto& marker = owner.addChild("Map Icon").add<MapIcon>(glyph.empty() ? Sprite() : icon(glyph), colour);
    marker.staysOnRim = staysOnRim;
    if (glyph.empty()) marker.size = 13;
    return marker;
}

RouteLines addRouteLines(Object& follower) {
    constexpr float arrowPitch = 2.4f;  // metres
    const TexturePtr arrows = paintTexture(64, 32, [](Vec2 uv) {
        // Shapes a chevron pointing towards low u. The solid band is 0.3 wide, from u = 0.1 to 0.4
        // along the middle and from 0.4 to 0.7 at the edges, so it never crosses the seam where
        // the picture repeats.
        const float behindTip = uv.x - 0.1f - 0.6f * std::abs(uv.y - 0.5f);
        // Inside the band opacity is 0.95 and outside it 0.22, so a faint ribbon joins the arrows.
        // The factor of 40 makes the change within 0.025 of the band's edge, which keeps it crisp
        // but not jagged.
        return colours::white.withAlpha(lerp(0.22f, 0.95f, (0.15f - std::abs(behindTip - 0.15f)) * 40));
    });
    // The line's texture coordinates run past 1, so without `repeat` there would be no row of
    // arrows.
    arrows->repeat = arrows->mipmaps = true;
    const Material flowing{
        .texture = arrows, .uvScale = {1 / arrowPitch, 1}, .blend = Blend::Alpha, .lit = false, .doubleSided = true};
    // The same route is drawn twice: a narrow line with arrows for the road, and a plain one 7 m
    // wide that still shows from the height of the map.
    const RouteLines lines{addRouteLine(follower, "Route", 1.1f, accent, makeMaterial(flowing)),
                           addRouteLine(follower, "Route on Map", 7, rgb(0xff7a1a), {})};
    lines.inWorld->flowSpeed = 3;
    // Puts the wide line where the map cameras look, as they see no other layer.
    lines.onMap->object().setLayer(layers::minimap);
    return lines;
}

}  // namespace kerb
