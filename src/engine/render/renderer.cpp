#include "engine/render/renderer.h"
#include "engine/core/memory.h"

#include <set>

#include "engine/render/gl/finish_pass.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/rehearsal.h"
#include "engine/render/gl/studio.h"

namespace kerb {
namespace {

using Cameras = std::vector<const Camera*>;

bool hides(const Camera& later, const Camera& earlier) {
    return later.clear != Camera::Clear::DepthOnly && later.viewport.contains(earlier.viewport.min) &&
           later.viewport.contains(earlier.viewport.max);
}

/// The cameras that draw into `target`, in order, less those that a later one hides.
Cameras camerasOf(const TexturePtr& target) {
    Cameras cameras;
    std::ranges::copy_if(Camera::allLive(), std::back_inserter(cameras),
                         [&](const Camera* camera) { return camera->target == target; });
    std::ranges::sort(cameras, [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->enabledBefore(*b);
    });
    for (auto camera = cameras.begin(); camera != cameras.end();) {
        const bool hidden =
            std::any_of(camera + 1, cameras.end(), [&](const Camera* later) { return hides(*later, **camera); });
        camera = hidden ? cameras.erase(camera) : camera + 1;
    }
    return cameras;
}

Camera::Filters strongestFilters(const Cameras& cameras) {
    Camera::Filters all;
    for (const Camera* camera : cameras) {
        const auto& [greyscale, bloom, shake] = camera->filters;
        all = {std::max(all.greyscale, greyscale), std::max(all.bloom, bloom), std::max(all.shake, shake)};
    }
    return all;
}

void clearToBlack() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

struct Renderer::State {
    /// The working surface of a texture that cameras draw into.
    struct Target {
        std::weak_ptr<Texture> texture;
        gl::Surface surface;
        gl::Framebuffer finished;
    };

    Priority priority;
    gl::Context context;
    gl::ViewPass views{context};
    gl::FinishPass finish{context};
    gl::OverlayPass overlay{context};
    gl::Rehearsal rehearsal;
    gl::Surface screen;
    gl::Size screenSize{0};
    std::map<const Texture*, Target> targets;
    std::set<const Texture*> prepared;  // in this frame
    bool tookPhotograph = false;        // likewise
    bool drewAFrame = false;
    int programsLinked = 0;  // by the end of the last frame
    bool compiling = false;  // the last frame linked some

    bool steady() const { return priority == Priority::SteadyFrames; }

    /// Brings a texture that is about to be shown up to date: takes its photograph, or lets its cameras draw. A panel
    /// shows every picture from its first frame, while the world may wait a frame or two for its next photograph.
    void prepare(const TexturePtr& texture, bool onPanel = false) {
        if (!texture || texture->painted() || !prepared.insert(texture.get()).second) return;
        if (texture->sitting) {
            if (std::exchange(tookPhotograph, true) && steady() && !onPanel) return;
            texture->pixels = gl::takePhotograph(*std::exchange(texture->sitting, nullptr), views);
            ++texture->revision;
        } else if (const Cameras cameras = camerasOf(texture); !cameras.empty()) {
            Target& target = targets[texture.get()];
            target.texture = texture;
            glBindFramebuffer(GL_FRAMEBUFFER, target.finished);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                   context.store.bind(gl::Unit::Picture, texture), 0);
            drawCameras(cameras, target.surface, target.finished, {texture->width, texture->height});
        }
    }

    void drawCameras(const Cameras& cameras, gl::Surface& surface, GLuint framebuffer, gl::Size size) {
        const quality::Settings settings = quality::settings();
        const gl::Surface::Format format{glm::max(gl::Size(Vec2(size) * settings.resolution), 1), settings.samples};
        const Atmosphere clearAfternoon;
        const Ref<Atmosphere> air = Atmosphere::current();
        const Camera& first = *cameras.front();
        if (first.clear == Camera::Clear::DepthOnly || first.viewport.size() != Vec2(1)) {
            surface.begin(format);
            clearToBlack();
        }

        for (const Camera* camera : cameras) {
            const gl::View view(*camera, camera->object().pose(), air ? *air : clearAfternoon, settings, format.size);
            const gl::DrawList list(view, MeshRenderer::allLive(), SpriteSource::allLive(), gl::chooseLamps(view));
            for (const auto* batches : {&list.solid, &list.translucent}) {
                for (const gl::Batch& batch : *batches) {
                    prepare(batch.material->texture);
                    if (!camera->reflectionPlane && batch.material->reflectivity > 0)
                        prepare(batch.material->reflection);
                }
            }
            views.draw(view, list, surface, format);
        }
        finish.draw(surface, strongestFilters(cameras), settings.edgeFilter && !first.reflectionPlane, framebuffer,
                    size);
    }
};

Renderer::Renderer(Priority priority) : state_(std::make_unique<State>(priority)) { glDisable(GL_DITHER); }

Renderer::~Renderer() = default;

DrawStats Renderer::draw(const Overlay& overlay, int width, int height) {
    State& state = *state_;
    state.screenSize = {width, height};
    state.context.stats = {};
    state.context.unflushed = 0;
    // As many at once as this come of a scene load, whose memory the card should give back as the heap has.
    constexpr int manyOrphans = 32;
    if (state.context.store.freeOrphans() >= manyOrphans) releaseFreedMemory();
    std::erase_if(state.targets, [](const auto& pair) { return pair.second.texture.expired(); });
    state.prepared.clear();
    state.tookPhotograph = false;
    if (width <= 0 || height <= 0) return {};

    // The world's shaders can take a second to compile, so the first frame shows the interface without waiting.
    const bool opening = state.steady() && !std::exchange(state.drewAFrame, true);
    if (state.steady() && !opening) state.rehearsal.advance(state.views);

    for (const Overlay::Batch& batch : overlay.batches) state.prepare(batch.texture, true);
    if (const Cameras cameras = camerasOf(nullptr); !cameras.empty() && !overlay.opaque && !opening) {
        state.drawCameras(cameras, state.screen, 0, state.screenSize);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        clearToBlack();
    }
    state.overlay.draw(overlay, state.screenSize);

    // From its first shader on, the compiler keeps its library of built-in functions, megabytes of it. The first frame
    // that links no program after some that did lets it go, and a shader that comes later has it made again.
    const int linked = gl::Program::linkedCount();
    if (std::exchange(state.programsLinked, linked) != linked) {
        state.compiling = true;
    } else if (std::exchange(state.compiling, false)) {
        glReleaseShaderCompiler();
    }
    return state.context.stats;
}

void Renderer::finish() { glFinish(); }

Texture Renderer::readBack() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    Texture picture = gl::readPixels(state_->screenSize);
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

int Renderer::storedCount() const { return state_->context.store.size(); }

}  // namespace kerb
