#include "engine/render/gl/studio.h"

#include "engine/core/random.h"

namespace kerb::gl {
namespace {

constexpr float foreground = 30;  // metres round a given standpoint that have shadows
constexpr int oversampling = 3;
constexpr float margin = 1.04f;
constexpr Vec3 sunFromCamera{42, 38, 0};  // over the photographer's left shoulder
// Like the game's own, the map's side is no power of two, for which a driver may compile every shader again.
constexpr quality::Settings studioSettings{.samples = 1, .shadowMapSize = 1088};

/// Where to stand so that every point just fits the picture, and lies evenly round its middle.
Vec3 standpoint(const std::vector<Vec3>& points, Quat facing, Vec2 spread) {
    // Each side of the view is a plane; push it in until it meets a point, then see where opposite sides cross.
    Vec2 low(infinity), high(-infinity);
    for (const Vec3& point : points) {
        const Vec3 seen = inverse(facing) * point;
        low = glm::min(low, Vec2(seen) + spread * seen.z);
        high = glm::max(high, Vec2(seen) - spread * seen.z);
    }
    const Vec2 depth = (low - high) / (2.f * spread);
    return facing * Vec3((low + high) / 2.f, std::min(depth.x, depth.y));
}

std::vector<Vec3> pointsOf(const std::vector<MeshRenderer*>& renderers) {
    std::vector<Vec3> points;
    for (const MeshRenderer* renderer : renderers) {
        const auto [mesh, matrix] = renderer->shape();
        for (const Vertex& vertex : mesh->vertices) points.push_back(matrix * Vec4(vertex.position, 1));
    }
    return points;
}

/// Averages each block of pixels. The picture was drawn on clear black, which has to be divided out again.
std::vector<Pixel> shrunk(Texture large) {
    const int width = large.width / oversampling, height = large.height / oversampling;
    std::vector<Vec4> sums(std::size_t(width) * height);
    for (int y = 0; y < large.height; ++y) {
        for (int x = 0; x < large.width; ++x) {
            const Pixel pixel = large.at(x, y);
            sums[y / oversampling * width + x / oversampling] += Vec4(pixel.r, pixel.g, pixel.b, pixel.a);
        }
    }

    std::vector<Pixel> pixels;
    for (int i = 0; i < width * height; ++i) {
        // A clear pixel takes its neighbours' colour, or filtering would draw a dark line round the model.
        Vec4 sum = sums[i];
        for (const int step : {-1, 1, -width, width, -width - 1, -width + 1, width - 1, width + 1}) {
            if (sums[i].a == 0 && i + step >= 0 && i + step < width * height) sum += sums[i + step];
        }
        const Vec3 colour = sum.a > 0 ? Vec3(sum) / sum.a : Vec3(0.4f);
        pixels.push_back(Colour{colour.r, colour.g, colour.b, sums[i].a / (255 * square(oversampling))});
    }
    return pixels;
}

std::vector<Pixel> expose(const Object& model, const Shot& shot, ViewPass& pass) {
    std::vector<MeshRenderer*> renderers;
    for (const auto& renderer : model.getAllInChildren<MeshRenderer>()) {
        if (!renderer->enabled() || !renderer->mesh || renderer->minDistance > 0) continue;
        if (renderer->onlyWhileGlowing && renderer->glow <= 0) continue;
        renderer->maxDistance = infinity;  // the finest level of detail, however far off we stand
        renderers.push_back(renderer.get());
    }
    const std::vector<Vec3> points = pointsOf(renderers);
    if (points.empty()) return std::vector<Pixel>(std::size_t(shot.width) * shot.height, colours::clear);
    Bounds bounds;
    for (const Vec3& point : points) bounds.include(point);
    const float radius = std::max(length(bounds.size()) / 2, 0.01f);

    const float tangent = std::tan(radians(shot.fieldOfView / 2));
    const Quat facing = euler(shot.angles);
    const Vec2 spread = Vec2(float(shot.width) / float(shot.height), 1) * tangent / margin;
    const Pose pose = shot.from ? *shot.from : Pose{standpoint(points, facing, spread), facing};
    const float away = distance(pose.position, bounds.centre());

    Camera camera;
    camera.fieldOfView = 2 * degrees(std::atan(tangent / shot.zoom));
    camera.nearClip = shot.from ? 1 : std::max(away - radius, away / 50);
    camera.farClip = away + 2 * radius;
    camera.clear = shot.sky ? Camera::Clear::Sky : Camera::Clear::Colour;
    camera.background = colours::clear;
    camera.fog = shot.from.has_value();

    Atmosphere studioLight;
    studioLight.sunAngles = sunFromCamera + Vec3(0, shot.angles.y, 0);
    const Ref<Atmosphere> ownLight = model.getInChildren<Atmosphere>();
    const Surface::Format format{.size = Size(shot.width, shot.height) * oversampling};
    View view(camera, pose, ownLight ? *ownLight : studioLight, studioSettings, format.size);
    view.shadows = {bounds.centre(), radius * 1.25f, view.air.sunAngles, studioSettings.shadowMapSize};
    if (shot.from) view.shadows = {pose.position, foreground, view.air.sunAngles, studioSettings.shadowMapSize};

    Surface surface;
    pass.draw(view, DrawList(view, renderers, {}, {}), surface, format);
    surface.picture();
    return shrunk(readPixels(format.size));
}

}  // namespace

std::vector<Pixel> takePhotograph(const Sitting& sitting, ViewPass& pass) {
    Object& studio = Object::create("Studio");
    studio.setActive(false);
    Object& model = studio.addChild("Model");

    const Random untouched = dice();  // a run must go the same way whether or not it is drawn
    guarded("a photograph's model", [&] { sitting.model(model); });
    dice() = untouched;

    std::vector<Pixel> pixels = expose(model, sitting.shot, pass);
    studio.destroy();
    return pixels;
}

}  // namespace kerb::gl
