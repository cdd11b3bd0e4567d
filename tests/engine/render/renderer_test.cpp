/*
 * Draws small scenes offscreen and checks the colours of single pixels in the result. The fixture
 * holds a camera at the origin, an overlay and the last picture. A test places cards or other
 * objects, calls draw() to render and read the picture back, and then samples it with at(). Other
 * tests count draw calls, stored resources, linked shaders or the photographs taken.
 */
#include "app/screen.h"
#include "content/models/mesh_builder.h"
#include "engine/render/camera.h"
#include "engine/render/gl/program.h"
#include "engine/render/light.h"
#include "engine/render/lines.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/quality.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

using namespace colours;

// The overlay's positions and clips are in these units as well.
constexpr int side = 96;  // pixels

/// A square picture from a camera at the origin, which sees 10 m each way at 10 m.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        game.engine().resize(Vec2(side));
        camera.fieldOfView = 90;
        // A plain background in place of the sky, so that a pixel which nothing covers has a known
        // colour.
        camera.clear = Camera::Clear::Colour;
    }

    // Unlit unless told otherwise, so that the picture shows the painted colour itself. A look
    // passed without .lit = false takes Material's own default. At 10 m a 4 m card covers a fifth
    // of the picture's width.
    static MeshRenderer& card(Vec3 position, Colour colour, Material look = {.lit = false}, float size = 4) {
        const MeshPtr mesh = MeshBuilder().paint(colour).panel({}, Vec2(size)).build();
        return Object::create("Card", position).add<MeshRenderer>(mesh, makeMaterial(look));
    }

    // Has to follow every change to the scene, as at() reads only the picture kept here.
    DrawStats draw() {
        const DrawStats stats = screen.renderer().draw(overlay, side, side);
        picture = screen.renderer().readBack();
        return stats;
    }

    /// Across the picture, in 0..1.
    Vec3 at(float x, float y) {
        // Both must stay below 1, since 1 × 96 is one past the last pixel. 0.75 gives pixel 72.
        const Colour colour = picture.at(int(x * side), int(y * side)).colour();
        return {colour.r, colour.g, colour.b};
    }

    // Projects through the main camera, so it finds whatever is drawn at that spot, even if
    // something nearer hides the point. {5, 5, 10} lands at (0.75, 0.75).
    Vec3 at(Vec3 point) { return at(camera.worldToViewport(point).x, camera.worldToViewport(point).y); }
    static testing::AssertionResult shows(Vec3 seen, Colour colour) {
        return near(seen, {colour.r, colour.g, colour.b}, 0.06f);
    }

    // Lays the texture over the whole picture as two triangles with six indices. The clip, in
    // pixels, can cut that down.
    void coverWith(TexturePtr texture, Rect clip = {{0, 0}, {side, side}}) {
        overlay = {{{{0, 0}, {0, 0}}, {{0, side}, {0, 1}}, {{side, side}, {1, 1}}, {{side, 0}, {1, 0}}},
                   {0, 1, 2, 0, 2, 3},
                   {{std::move(texture), clip, 6}}};
    }

    Screen screen{Vec2(side), Window::Mode::Offscreen};
    Camera& camera = Object::create("Camera").add<Camera>();
    Overlay overlay;
    Texture picture;
};

TEST_F(RendererTest, ShowsFrontFacesWhereTheCameraSaysAndMirrorsThem) {
    card({5, 5, 10}, red);
    // A negative scale reverses the winding of the triangles, and the card must still count as
    // facing the camera.
    card({-5, 5, 10}, green).object().setLocalScale({-1, 1, 1});
    // Half a turn shows the camera the card's back, which is not drawn.
    card({5, -5, 10}, blue).object().setLocalAngles({0, 180, 0});
    draw();
    EXPECT_TRUE(shows(at(0.75f, 0.75f), red));
    EXPECT_TRUE(shows(at({-5, 5, 10}), green));
    EXPECT_TRUE(shows(at({5, -5, 10}), black));
    EXPECT_TRUE(near(camera.viewportRay({0.75f, 0.75f}).direction, normalised({5, 5, 10})));

    camera.mirrored = true;
    camera.filters.greyscale = 1;
    draw();
    // The card from the right now appears on the left, and pure red turns into a grey of 0.3.
    EXPECT_TRUE(shows(at(0.25f, 0.75f), white.shaded(0.3f)));
}

TEST_F(RendererTest, DrawsCopiesInOneCallAndLeavesOutWhatCannotBeSeen) {
    // Shadow passes would add calls and triangles of their own to the counts.
    camera.shadows = false;
    const MeshRenderer& first = card({-5, 0, 10}, white);
    const int callsForOne = draw().drawCalls;
    const auto copy = [&](Vec3 position) -> MeshRenderer& {
        return Object::create("Copy", position).add<MeshRenderer>(first.mesh, first.material);
    };
    // Another tint must not cost another call, as mesh and material are the same.
    copy({5, 0, 10}).tint = green;
    // This copy is behind the camera, the next beyond its own maximum distance and the last on a
    // layer that the camera does not see.
    copy({0, 0, -10});
    copy({0, 0, 10}).maxDistance = 5;
    copy({0, 0, 10}).object().setLayer(3);
    camera.sees = {0};

    const DrawStats stats = draw();
    EXPECT_EQ(stats.drawCalls, callsForOne);
    EXPECT_EQ(stats.triangles, 2 * 2 + 1);  // the last is the finishing pass's
    EXPECT_TRUE(shows(at({-5, 0, 10}), white));
    EXPECT_TRUE(shows(at({5, 0, 10}), green));
}

TEST_F(RendererTest, AFineMeshHasNoHolesMirroredOrReachingBehindTheCamera) {
    // Its strips are thinner than a pixel far off, and every other one is glossy.
    MeshBuilder strips;
    // The strips lie side by side from x = 0 to 10, and the floors scaled by -1 cover the other
    // side.
    for (int i = 0; i < 200; ++i)
        strips.paint({red, float(i % 2) * 0.02f}).floor({0.05f * float(i), 0, 0}, {0.05f, 40});
    const MeshPtr floor = strips.build();
    const MaterialPtr plain = makeMaterial({.lit = false});
    for (const float x : {1.f, -1.f}) {
        for (const float y : {3.f, -3.f}) {
            Object::create("Floor", {0, y, 0}).add<MeshRenderer>(floor, plain).object().setLocalScale({x, 1, 1});
        }
    }
    draw();
    for (int x = 0; x < side; ++x) {
        // Height 0.3 looks down 0.4 m for each metre forward and meets the floor 7.5 m ahead,
        // where the picture spans 7.5 m to each side, within the floor's 10. Each column is tested
        // at its middle, so a gap between strips would show.
        EXPECT_TRUE(shows(at((float(x) + 0.5f) / side, 0.3f), red)) << x;
        EXPECT_TRUE(shows(at((float(x) + 0.5f) / side, 0.7f), black)) << "the one overhead faces away";
    }
}

TEST_F(RendererTest, BlendsFromTheBackWithRibbonsAmongTheMeshes) {
    // Created first though it is nearest, so drawing in order of creation would blend wrongly.
    card({0, 0, 5}, red.withAlpha(0.5f), {.blend = Blend::Alpha, .lit = false});
    auto& line = Object::create("Line").add<LineRenderer>();
    line.points = {{-5, 0, 8}, {5, 0, 8}};
    line.startWidth = line.endWidth = 3;
    line.startColour = line.endColour = green.withAlpha(0.5f);
    card({0, 0, 10}, blue, {.blend = Blend::Alpha, .lit = false});
    draw();
    // Blue gives (0, 0, 1), half green over it (0, 0.5, 0.5) and half red over that (0.5, 0.25,
    // 0.25).
    EXPECT_TRUE(shows(at(0.5f, 0.5f), {0.5f, 0.25f, 0.25f}));
}

TEST_F(RendererTest, TheSunCastsShadowsThatALampLightsAndLowQualityKeepsForSmallThings) {
    Object::create("Sky").add<Atmosphere>().sunAngles = {0, 45, 0};
    card({0, 0, 10}, grey, {}, 30);
    card({0, 0, 5}, grey, {}, 3);
    // At 45 degrees the shadow moves 5 m sideways over the 5 m between the card and the wall, so
    // it is centred on x = 5.
    const Vec3 shaded(5, 0, 10), sunlit(-5, 0, 10);
    draw();
    EXPECT_LT(at(shaded).r, at(sunlit).r - 0.1f);

    Light& lamp = Object::create("Lamp", {5, 0, 8}).add<Light>();
    lamp.type = Light::Type::Spot;
    draw();
    EXPECT_GT(at(shaded).r, at(sunlit).r);

    // Low spares a wall its shadow, but not a person or a car.
    lamp.object().setAngles({0, 180, 0});
    // The lamp has just been turned away from the wall, so only the sun lights it now and the
    // shadow can be seen again.
    quality::setLevel(quality::Level::Low);
    draw();
    const Vec3 lit = at(sunlit);
    EXPECT_LT(at(shaded).r, lit.r - 0.1f);
    // Scaled to 15 m, this wall spans x = -20.5 to -5.5, while at that depth the camera sees only
    // to -5. Its shadow would reach from -15.5 to -0.5 and darken the sunlit spot.
    card({-13, 0, 5}, grey, {}, 3).object().setLocalScale({5, 1.2f, 1});  // out of sight, but not its shadow
    draw();
    EXPECT_TRUE(near(at(sunlit), lit, 0.02f));
}

TEST_F(RendererTest, AProjectorThrowsItsPictureAndACutoutHasHoles) {
    // The comparison gives an alpha of 1 on the right half and 0 on the left.
    const TexturePtr rightHalf = paintTexture(8, 8, [](Vec2 uv) { return green.withAlpha(uv.x > 0.5f); });
    card({0, 0, 10}, grey, {}, 30);
    card({0, -3, 5}, white, {.texture = rightHalf, .blend = Blend::Cutout, .lit = false}, 3);
    Object::create("Projector", {0, 4, 0}).add<Projector>().picture = rightHalf;
    draw();
    EXPECT_GT(at({2, 4, 10}).g, at({-2, 4, 10}).g + 0.2f);
    // The projector adds only its own green, so red stays the same on both sides.
    EXPECT_NEAR(at({2, 4, 10}).r, at({-2, 4, 10}).r, 0.02f);
    EXPECT_TRUE(shows(at({1, -3, 5}), green));
    // Through the hole the grey wall behind shows, not the black background.
    EXPECT_GT(at({-1, -3, 5}).r, 0.2f);
}

TEST_F(RendererTest, ALaterCameraDrawsOnlyWithinItsViewport) {
    camera.background = blue;
    auto& inset = Object::create("Rear view", {}, euler(0, 180, 0)).add<Camera>();
    inset.viewport = {{0.5f, 0.5f}, {1, 1}};
    inset.depth = 1;
    // The second camera looks at the card from behind, hence the two sides.
    card({0, 0, -10}, red, {.lit = false, .doubleSided = true});
    draw();
    EXPECT_EQ(Camera::main(), Ref(camera));
    EXPECT_TRUE(shows(at(0.75f, 0.75f), red));
    EXPECT_GT(at(0.55f, 0.95f).g, 0.3f);  // its sky
    // Just left of the inset the first camera's background must have survived.
    EXPECT_TRUE(shows(at(0.45f, 0.75f), blue));
}

TEST_F(RendererTest, ASkinFollowsItsBoneIntoView) {
    Object& body = Object::create("Body", {0, 0, -20});
    // The bone's place in the body is that of the panel in the mesh, so the panel's middle goes
    // wherever the bone goes.
    Object& bone = body.addChild("Bone", {0, 3, 0});
    const MeshPtr mesh = MeshBuilder().bone(0).paint(red).panel({0, 3, 0}, {4, 4}).build();
    body.add<SkinnedMeshRenderer>(mesh, makeMaterial({.lit = false})).bind({bone});
    for (const float x : {-5, 5}) {
        // The body itself stays behind the camera. The skin would be left out if it were judged by
        // the body's position and not by its bone's.
        bone.setPosition({x, 0, 10});
        draw();
        EXPECT_TRUE(shows(at({x, 0, 10}), red));
        EXPECT_TRUE(shows(at({-x, 0, 10}), black));
    }
}

TEST_F(RendererTest, AFloorReflectsWhatStandsAboveItAndNothingBelow) {
    auto& mirror = Object::create("Mirror camera").add<Camera>();
    mirror.fieldOfView = camera.fieldOfView;
    mirror.clear = Camera::Clear::Colour;
    mirror.target = renderTarget(64, 64);
    // The plane is y + 2 = 0, the height of the floor.
    mirror.reflectionPlane = Vec4(axis::up, 2);
    const MaterialPtr polished = makeMaterial({.lit = false, .reflection = mirror.target, .reflectivity = 1});
    Object::create("Floor").add<MeshRenderer>(MeshBuilder().floor({0, -2, 0}, {50, 50}).build(), polished);
    card({4, 3, 10}, red);
    card({-3, -3.5f, 4}, green, {.lit = false}, 2.5f);
    draw();
    // Mirrored at y = -2, the card's height of 3 becomes -7.
    EXPECT_TRUE(shows(at({4, -7, 10}), red));
    // A point of the green card at y = -2.8 would be mirrored to -1.2. Black there means that
    // things under the floor are kept out of the reflection.
    EXPECT_TRUE(shows(at({-3, -1.2f, 4}), black));
}

TEST_F(RendererTest, TheOverlayShowsATargetInItsFirstFrameWithinItsClip) {
    auto& map = Object::create("Map camera", {0, 0, -30}).add<Camera>();
    map.orthographic = true;
    // The view ends at z = -10, past the green card and short of the origin.
    map.farClip = 20;
    map.target = renderTarget(32, 32);
    card({0, 0, -20}, green, {.lit = false}, 12);
    EXPECT_EQ(Camera::main(), Ref(camera));

    coverWith(map.target, {{0, 0}, {side / 2, side}});
    // A single draw must fill the target before the overlay reads it.
    draw();
    EXPECT_TRUE(shows(at(0.25f, 0.5f), green));
    EXPECT_TRUE(shows(at(0.75f, 0.5f), black));
}

TEST_F(RendererTest, TheOverlayShowsCoverageAsWhiteAsOpaqueAsItCovers) {
    card({0, 0, 10}, red, {.lit = false}, 40);
    // Rows of an odd length, which the card must not read as if padded to whole words.
    coverWith(std::make_shared<Texture>(Texture{.width = 3, .height = 2, .coverage = {255, 0, 128, 255, 0, 128}}));
    draw();
    // Sixths hit the middles of the three columns, whose coverage is 255, 0 and 128. Both rows are
    // alike, so a second row read from the wrong byte would show.
    for (const float y : {0.25f, 0.75f}) {
        EXPECT_TRUE(shows(at(1 / 6.f, y), white));
        EXPECT_TRUE(shows(at(3 / 6.f, y), red));
        EXPECT_TRUE(shows(at(5 / 6.f, y), lerp(red, white, 0.5f)));
    }
}

TEST_F(RendererTest, APhotographIsTakenOnceWhenFirstShownAndFitsItsModel) {
    int sittings = 0;
    const auto model = [&](Object& root) {
        ++sittings;
        const MeshPtr ball = MeshBuilder().paint(red).ellipsoid({}, Vec3(3), 16).build();
        root.addChild("Ball", {40, 0, 0}).add<MeshRenderer>(ball, makeMaterial({.lit = false}));
    };
    const TexturePtr photo = photograph(model, {.width = 32, .height = 32});
    draw();
    // Neither making the photograph nor drawing a picture without it calls the model.
    EXPECT_EQ(sittings, 0);

    camera.background = blue;
    coverWith(photo);
    draw();
    draw();
    EXPECT_EQ(sittings, 1);
    // The ball stands 40 m from its root, yet the photograph must find it and fill the frame with
    // it.
    EXPECT_TRUE(shows(at(0.12f, 0.5f), red));
    EXPECT_TRUE(shows(at(0.88f, 0.5f), red));
    EXPECT_TRUE(shows(at(0.05f, 0.05f), blue));
    const auto onTheRim = [](Pixel pixel) { return pixel.a > 0 && pixel.a < 255; };
    EXPECT_TRUE(std::ranges::any_of(photo->pixels, onTheRim));
    // Half-covered pixels keep the full red and only their alpha falls, or the ball would get a
    // dark edge when blended.
    EXPECT_TRUE(std::ranges::none_of(photo->pixels, [&](Pixel pixel) { return onTheRim(pixel) && pixel.r < 250; }));
}

TEST_F(RendererTest, ForSteadyFramesAPanelsPhotographsComeAtOnceAndTheWorldsOneAFrameAfterTheFirst) {
    Renderer steady(Renderer::Priority::SteadyFrames);
    camera.background = blue;
    int onPanel = 0, inWorld = 0;
    // These batches have a texture but no triangles; naming a photograph in the overlay is enough
    // to have it taken.
    for (int i = 0; i < 3; ++i) overlay.batches.push_back({photograph([&](Object&) { ++onPanel; })});
    for (int i = 0; i < 3; ++i)
        card({float(i) - 1, 0, 10}, white, {.texture = photograph([&](Object&) { ++inWorld; }), .lit = false}, 1);
    for (int frame = 1; frame <= 30; ++frame) {
        steady.draw(overlay, side, side);
        picture = steady.readBack();
        EXPECT_EQ(onPanel, 3);
        // None in frame 1, then one more in each of frames 2, 3 and 4, and no more after that.
        EXPECT_EQ(inWorld, std::clamp(frame - 1, 0, 3)) << frame;
        // In the first frame the world is not drawn yet, so even the blue background is missing.
        EXPECT_TRUE(shows(at(0.02f, 0.02f), frame == 1 ? black : blue)) << frame;
    }
}

TEST_F(RendererTest, RenewsWhatChangesAndFreesWhatDies) {
    MeshRenderer& shown =
        card({0, 0, 10}, red, {.texture = paintTexture(2, 2, [](Vec2) { return white; }), .lit = false});
    draw();
    // One is the card's mesh, the other its texture.
    EXPECT_EQ(screen.renderer().storedCount(), 2);

    for (Vertex& vertex : shown.ownMesh().vertices) vertex.colour = green;
    // Follows the edit of the vertices, to have the stored copy renewed at the next draw.
    shown.mesh->changed();
    draw();
    EXPECT_TRUE(shows(at(0.5f, 0.5f), green));

    shown.object().destroy();
    // A frame has to pass after destroy(), and then a draw, before the count is read.
    frame();
    draw();
    EXPECT_EQ(screen.renderer().storedCount(), 0);
}

TEST_F(RendererTest, AShaderFirstMetAfterTheCompilerIsLetGoStillDraws) {
    draw();
    const int linked = gl::Program::linkedCount();
    draw();
    // The rest relies on this: only after a frame without new links does the card's shader come
    // late.
    ASSERT_EQ(gl::Program::linkedCount(), linked) << "a frame that links nothing lets the compiler go";
    card({0, 0, 10}, red, {.lit = false});
    draw();
    EXPECT_GT(gl::Program::linkedCount(), linked);
    EXPECT_TRUE(shows(at(0.5f, 0.5f), red));
}

}  // namespace
}  // namespace kerb
