#include "platform/runtime/Window.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <functional>
#include <thread>

#include "platform/Sdl.h"
#include "platform/display/Renderer.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/FramePacer.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kBaseWidth = 180;
constexpr int kBaseHeight = 320;
constexpr int kMouseTouchId = -1;

void endAsAsked(int) {
    std::raise(SIGTERM);
}

/// A closed terminal ends the game as a request to end does, which SDL turns into a quit: the game then stores what a
/// quit stores. Left alone where it was to be ignored, as under nohup.
void hearHangUps() {
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) return;
    std::signal(SIGHUP, endAsAsked);
}

struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) sdl::fail("cannot open a window");
        hearHangUps();
        // Without a display SDL falls back on a driver that shows nothing, which serves only those who ask for it.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            SDL_Quit();
            throw std::runtime_error("cannot open a window: there is no display");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

/// Without a graphics card, OpenGL is emulated. Up to this size SDL's own software renderer then starts sooner, takes
/// half the memory and a fraction of the time a frame, since the game blends its kept pictures itself where that
/// renderer draws, and it shows the same picture as at every smaller size.
constexpr int kMostSoftwarePixels = 1080 * 1920;
/// Without a graphics card, the largest window that the game opens unasked: at 1080x1920 the menus, which move over
/// the whole screen, take two to three times the CPU.
constexpr int kMostDefaultPixels = 540 * 960;

bool hasGraphicsCard() {
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [](const char* device) { return access(device, F_OK) == 0; });
}

void fitToDesktop(Options& options) {
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    int multiple = std::max(std::min(desktop.w / kBaseWidth, desktop.h / kBaseHeight), 1);
    while (!hasGraphicsCard() && multiple > 1 && multiple * multiple * kBaseWidth * kBaseHeight > kMostDefaultPixels) {
        --multiple;
    }
    options.width = kBaseWidth * multiple;
    options.height = kBaseHeight * multiple;
}

void chooseRenderer(const Options& options) {
    const bool plainX11 =
        std::string_view(SDL_GetCurrentVideoDriver()) == "x11" && !SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (hasGraphicsCard() || !plainX11 || options.width * options.height > kMostSoftwarePixels) return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Key keyOf(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_BACKSLASH:
            return Key::Backslash;
        case SDLK_q:
            return Key::Q;
        case SDLK_F2:
            return Key::F2;
        default:
            return Key::Other;
    }
}

Point pointOf(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

/// `woken` runs where the press brings the application back to the foreground, before the press lands.
void handleMouseButton(const SDL_MouseButtonEvent& event, Runtime& runtime, const std::function<void()>& woken) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const bool pressed = event.state == SDL_PRESSED;
    if (pressed && !runtime.isActive()) {
        runtime.setActive(true);  // Not every desktop gives a clicked window the focus.
        woken();
    }
    runtime.touch(pressed ? TouchPhase::Began : TouchPhase::Ended, pointOf(event.x, event.y), kMouseTouchId);
}

/// A finger's place comes as a share of the window's width and height.
void handleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, Point windowSize, Runtime& runtime) {
    const Point position{double{event.x} * windowSize.x, double{event.y} * windowSize.y};
    runtime.touch(phase, position, static_cast<int>(event.fingerId));
}

}  // namespace

class Window::Impl {
public:
    Impl(const std::string& title, Options& options) {
        if (options.width == 0) fitToDesktop(options);
        chooseRenderer(options);
        // Hidden until there is something to show: a start that fails flashes no window.
        window_.reset(sdl::checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                    options.width, options.height, SDL_WINDOW_HIDDEN),
                                   "cannot open a window"));
        target_.reset(sdl::checked(SDL_CreateRenderer(window_.get(), -1, 0), "cannot draw in the window"));
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(target_.get(), &info);
        drawsOnWindowSurface_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        renderer_ = std::make_unique<Renderer>(*target_);
        laidOutFor_ = {options.width, options.height};
    }

    void run(Runtime& runtime, Showing showing) {
        showing_ = showing;
        SDL_ShowWindow(window_.get());
        auto lastFrame = SteadyClock::now();
        FramePacer pacer(lastFrame);
        while (!runtime.isQuitting()) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                // A touch is in the window's pixels of its moment, so the stage must have the size it was made in.
                if (event.type != SDL_WINDOWEVENT) followSize(runtime);
                handle(event, runtime);
            }
            followSize(runtime);
            if (runtime.isActive()) {
                const auto now = SteadyClock::now();
                runtime.runFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
                present(runtime);
                std::this_thread::sleep_until(pacer.next(SteadyClock::now()));
            } else if (!runtime.isQuitting()) {
                SDL_WaitEvent(nullptr);
                lastFrame = SteadyClock::now();
                pacer = FramePacer(lastFrame);
            }
        }
    }

private:
    /// Presents only a picture that differs from the one on show.
    void present(const Runtime& runtime) {
        const Point origin = originOf(runtime);
        if (showing_ == Showing::FirstPictureAgain) {
            if (!shownOnce_) renderer_->draw(runtime.stage, origin);
            shownOnce_ = true;
            SDL_RenderPresent(target_.get());
        } else if (renderer_->draw(runtime.stage, origin)) {
            showChanges();
        }
    }

    /// A renderer that draws in memory, on the window's surface, sends the desktop only the rectangles that the
    /// picture changed: without a graphics card, the display server's copy of a whole large window costs as much as
    /// the game's own drawing.
    void showChanges() {
        if (!drawsOnWindowSurface_) return SDL_RenderPresent(target_.get());
        SDL_RenderFlush(target_.get());
        const std::vector<SDL_Rect>& changed = renderer_->changedRectangles();
        if (changed.empty()) return;
        SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
    }

    /// A desktop may give the window another size than it asked for, at any moment. The game is laid out again once
    /// for the last size given, before the next frame: the stage then is what a window opened at that size shows. In
    /// the background, where no frame runs, that waits for the first frame back, and the picture stands in the middle.
    void followSize(Runtime& runtime) {
        const SDL_Point size = windowSize();
        if (size.x <= 0 || size.y <= 0 || (size.x == laidOutFor_.x && size.y == laidOutFor_.y)) return;
        renderer_->forgetPicture();
        if (!runtime.isActive()) return present(runtime);
        laidOutFor_ = size;
        runtime.resize(size.x, size.y);
    }

    /// Where the stage's top left corner goes in the window.
    Point originOf(const Runtime& runtime) const {
        const SDL_Point size = windowSize();
        if (size.x == laidOutFor_.x && size.y == laidOutFor_.y) return {runtime.screen().x, runtime.screen().y};
        // Whole pixels, as a window opened at this size places its stage.
        const int left = (size.x - runtime.stage.stageWidth) / 2;
        const int top = (size.y - runtime.stage.stageHeight) / 2;
        return {static_cast<double>(left), static_cast<double>(top)};
    }

    SDL_Point windowSize() const {
        SDL_Point size{};
        SDL_GetWindowSize(window_.get(), &size.x, &size.y);
        return size;
    }

    void handle(const SDL_Event& event, Runtime& runtime) {
        switch (event.type) {
            case SDL_QUIT:
                return runtime.quit();
            case SDL_WINDOWEVENT:
                return handleWindow(event.window, runtime);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                return handleMouseButton(event.button, runtime, [&] { followSize(runtime); });
            case SDL_MOUSEMOTION:  // The stage drops the moves of a finger that is not down.
                return runtime.touch(TouchPhase::Moved, pointOf(event.motion.x, event.motion.y), kMouseTouchId);
            case SDL_FINGERDOWN:
                return handleFinger(event.tfinger, TouchPhase::Began, laidOutSize(), runtime);
            case SDL_FINGERMOTION:
                return handleFinger(event.tfinger, TouchPhase::Moved, laidOutSize(), runtime);
            case SDL_FINGERUP:
                return handleFinger(event.tfinger, TouchPhase::Ended, laidOutSize(), runtime);
            case SDL_KEYDOWN:
                if (!event.key.repeat) runtime.pressKey(keyOf(event.key));
                return;
            case SDL_KEYUP:
                return runtime.releaseKey(keyOf(event.key));
            case SDL_TEXTINPUT:
                return runtime.stage.textTyped.emit(event.text.text);
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                renderer_->forgetPicture();
                renderer_->forgetTextures();
                return runtime.stage.contextRestored.emit();
            default:
                return;
        }
    }

    void handleWindow(const SDL_WindowEvent& event, Runtime& runtime) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                return runtime.setActive(false);
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                return runtime.setActive(true);
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // The desktop may have lost the picture. A running game shows it again in its next frame.
                renderer_->forgetPicture();
                if (!runtime.isActive()) present(runtime);
                return;
            default:
                return;
        }
    }

    /// Where a finger's share of the window lands: in the window's size as the game is laid out for it.
    Point laidOutSize() const { return {static_cast<double>(laidOutFor_.x), static_cast<double>(laidOutFor_.y)}; }

public:
    SDL_Window* sdlWindow() const { return window_.get(); }

private:
    Video video_;
    sdl::Owner<SDL_Window, SDL_DestroyWindow> window_;
    sdl::Owner<SDL_Renderer, SDL_DestroyRenderer> target_;
    std::unique_ptr<Renderer> renderer_;
    Showing showing_ = Showing::Changes;
    bool shownOnce_ = false;
    SDL_Point laidOutFor_{};  ///< The window's size, as the game is laid out for it.
    bool drawsOnWindowSurface_ = false;
};

Window::Window(const std::string& title, Options& options) : impl_(std::make_unique<Impl>(title, options)) {}

Window::~Window() = default;

void Window::run(Runtime& runtime, Showing showing) {
    impl_->run(runtime, showing);
}

void Window::setIcon(const std::string& picturePath) {
    try {
        const Bitmap icon = Bitmap::decode(readFile(picturePath));
        SDL_SetWindowIcon(impl_->sdlWindow(), sdl::surfaceOver(icon).get());
    } catch (const std::runtime_error& error) {
        logLine(error.what());
    }
}

}  // namespace platform
