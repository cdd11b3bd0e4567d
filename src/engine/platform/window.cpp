#include "engine/platform/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/sdl_input.h"

namespace kerb {
namespace {

constexpr int smallestWidth = 480, smallestHeight = 270;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// The software rasteriser frees and takes megabytes a frame; handing them back to the system halves the frame rate.
void keepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
#endif
}

/// An unloaded driver's statics would look like leaks to the leak checker.
void pinGraphicsDriver() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* all) {
        static_cast<std::vector<std::string>*>(all)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& name : libraries) {
        if (name.ends_with("_dri.so") || name.find("mesa") != std::string::npos)
            dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

void startVideo(Window::Mode mode) {
    const bool offscreen = mode == Window::Mode::Offscreen;
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Wayland cannot work without this folder, and would add a complaint of its own to ours.
    if (!driverChosen && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display");

    // Without a display SDL falls back on drivers that show nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
        throw std::runtime_error("there is no display to open a window on");
    }
}

}  // namespace

struct Window::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::optional<SdlInput> input;

    ~State() {
        input.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

Window::Window(Vec2 size, Mode mode) : state_(std::make_unique<State>()) {
    keepFreedMemory();
    startVideo(mode);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The world is drawn into a surface of its own, and only flat pictures reach the window: it needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // Without a window manager to enlarge it, a full-screen window would keep the size that it was made with.
    SDL_DisplayMode desktop{};
    if (mode == Mode::Fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) size = Vec2(desktop.w, desktop.h);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (mode == Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    state_->window =
        SDL_CreateWindow("Kerbside", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y), flags);
    if (!state_->window) fail("cannot open a window");
    state_->context = SDL_GL_CreateContext(state_->window);
    if (!state_->context) fail("OpenGL ES 3.0 is not available");
    pinGraphicsDriver();

    if (mode == Mode::Offscreen) return;
    SDL_SetWindowMinimumSize(state_->window, smallestWidth, smallestHeight);
    SDL_GL_SetSwapInterval(1);
    state_->input.emplace();
}

Window::~Window() = default;

Vec2 Window::size() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(state_->window, &width, &height);
    return Vec2(width, height);
}

void Window::pumpEvents(Engine& engine) {
    int width = 1, height = 1;
    SDL_GetWindowSize(state_->window, &width, &height);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (state_->input) state_->input->handle(event, Vec2(width, height), size());
        if (event.type == SDL_QUIT) app::quit();
        if (event.type == SDL_APP_WILLENTERBACKGROUND) engine.setPaused(true);
        if (event.type == SDL_APP_DIDENTERFOREGROUND) engine.setPaused(false);
        if (event.type != SDL_WINDOWEVENT) continue;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: engine.setPaused(true); break;
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: engine.setPaused(false); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: engine.setFocused(false); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: engine.setFocused(true); break;
        }
    }
    engine.resize(size());
}

void Window::present() { SDL_GL_SwapWindow(state_->window); }

}  // namespace kerb
