#include "platform/host/window_sink.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/host/bios_keys.h"
#include "platform/host/frame_pacer.h"
#include "platform/host/frame_scaler.h"
#include "platform/host/window_geometry.h"
#include "platform/host/x11_watch.h"

namespace pc {

// The window and one of two ways of drawing into it: an accelerated SDL
// renderer that scales on the GPU, or, where the only "acceleration" is a
// software rasteriser (Xvfb, a VM), our own scaling straight into the
// window's framebuffer, which costs a fraction of the rasteriser's time.
// Both scale "sharp bilinear" (frame_scaler.h).
struct WindowSink::Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;  // null: draw into the window surface
    SDL_Texture* texture = nullptr;    // the frame as it is
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_Texture* enlarged = nullptr;  // the frame times whole factors
    int enlargedWidth = 0;
    int enlargedHeight = 0;
    SharpScaler scaler;  // the framebuffer's
    std::unique_ptr<X11Watch> x11;
    std::string title;
    FramePacer pacer;
    // The size of the picture on screen: a frame the scan-out marks as the
    // same as the last, at that size, is not drawn again.
    int shownWidth = 0;
    int shownHeight = 0;
    bool redraw = true;  // exposed or resized since the last drawing

    // The mouse pointer: where it was last seen over the window, and when
    // it last moved.
    bool pointerInWindow = false;
    int pointerX = 0;
    int pointerY = 0;
    uint64_t pointerMovedAt = 0;
    bool pointerMoved = true;  // since the last frame
    bool pointerIsHidden = false;

    SDL_Texture* enlargedFrame(int width, int height);
    void notePointer(const SDL_WindowEvent& event);
    void showOrHidePointer(uint64_t frameNumber);

    ~Sdl() {
        if (x11 && x11->connectionLost()) {
            // The display is gone and with it the window; SDL's teardown would
            // wait for its answers for ever. The process ends next.
            return;
        }
        destroyRenderer();
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        if (x11) {
            // Errors that destroying a window already gone brings, before SDL
            // puts Xlib's exiting handler back.
            x11->sync();
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        x11.reset();
    }
    void destroyRenderer() {
        if (enlarged != nullptr) {
            SDL_DestroyTexture(enlarged);
            enlarged = nullptr;
        }
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
    }
};

namespace {

// SDL names keys by USB usage; the BIOS by PC scan code (set 1).
uint8_t pcScanCode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10) {
        return static_cast<uint8_t>(0x3B + (code - SDL_SCANCODE_F1));
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) {
        return static_cast<uint8_t>(0x02 + (code - SDL_SCANCODE_1));
    }
    switch (code) {
        // clang-format off
        case SDL_SCANCODE_Q: return 0x10; case SDL_SCANCODE_W: return 0x11;
        case SDL_SCANCODE_E: return 0x12; case SDL_SCANCODE_R: return 0x13;
        case SDL_SCANCODE_T: return 0x14; case SDL_SCANCODE_Y: return 0x15;
        case SDL_SCANCODE_U: return 0x16; case SDL_SCANCODE_I: return 0x17;
        case SDL_SCANCODE_O: return 0x18; case SDL_SCANCODE_P: return 0x19;
        case SDL_SCANCODE_A: return 0x1E; case SDL_SCANCODE_S: return 0x1F;
        case SDL_SCANCODE_D: return 0x20; case SDL_SCANCODE_F: return 0x21;
        case SDL_SCANCODE_G: return 0x22; case SDL_SCANCODE_H: return 0x23;
        case SDL_SCANCODE_J: return 0x24; case SDL_SCANCODE_K: return 0x25;
        case SDL_SCANCODE_L: return 0x26; case SDL_SCANCODE_Z: return 0x2C;
        case SDL_SCANCODE_X: return 0x2D; case SDL_SCANCODE_C: return 0x2E;
        case SDL_SCANCODE_V: return 0x2F; case SDL_SCANCODE_B: return 0x30;
        case SDL_SCANCODE_N: return 0x31; case SDL_SCANCODE_M: return 0x32;
        case SDL_SCANCODE_ESCAPE: return 0x01; case SDL_SCANCODE_MINUS: return 0x0C;
        case SDL_SCANCODE_EQUALS: return 0x0D; case SDL_SCANCODE_BACKSPACE: return 0x0E;
        case SDL_SCANCODE_TAB: return 0x0F; case SDL_SCANCODE_LEFTBRACKET: return 0x1A;
        case SDL_SCANCODE_RIGHTBRACKET: return 0x1B; case SDL_SCANCODE_RETURN: return 0x1C;
        case SDL_SCANCODE_KP_ENTER: return 0x1C; case SDL_SCANCODE_SEMICOLON: return 0x27;
        case SDL_SCANCODE_APOSTROPHE: return 0x28; case SDL_SCANCODE_GRAVE: return 0x29;
        case SDL_SCANCODE_BACKSLASH: return 0x2B; case SDL_SCANCODE_COMMA: return 0x33;
        case SDL_SCANCODE_PERIOD: return 0x34; case SDL_SCANCODE_SLASH: return 0x35;
        case SDL_SCANCODE_KP_MULTIPLY: return 0x37; case SDL_SCANCODE_SPACE: return 0x39;
        case SDL_SCANCODE_HOME: return 0x47; case SDL_SCANCODE_UP: return 0x48;
        case SDL_SCANCODE_PAGEUP: return 0x49; case SDL_SCANCODE_LEFT: return 0x4B;
        case SDL_SCANCODE_RIGHT: return 0x4D; case SDL_SCANCODE_END: return 0x4F;
        case SDL_SCANCODE_DOWN: return 0x50; case SDL_SCANCODE_PAGEDOWN: return 0x51;
        case SDL_SCANCODE_INSERT: return 0x52; case SDL_SCANCODE_DELETE: return 0x53;
        // clang-format on
        default:
            return 0;
    }
}

// A renderer that is accelerated in name only: OpenGL on a CPU rasteriser.
bool isSoftwareRasteriser(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_ACCELERATED) == 0) {
        return true;
    }
    if (std::string_view(info.name).rfind("opengl", 0) != 0) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned glRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(glRenderer) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string_view gl(reinterpret_cast<const char*>(name));
    for (std::string_view soft : {"llvmpipe", "softpipe", "Software", "swrast"}) {
        if (gl.find(soft) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

SDL_Window* createWindow(Size size) {
    return SDL_CreateWindow("show", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                            size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The watch over the window's X connection, where SDL runs on X11.
std::unique_ptr<X11Watch> watchX11(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    return std::make_unique<X11Watch>(info.info.x11.display);
}

bool isFullscreenToggle(const SDL_KeyboardEvent& key) {
    return key.keysym.scancode == SDL_SCANCODE_F11 ||
           (key.keysym.scancode == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT) != 0);
}

}  // namespace

std::unique_ptr<WindowSink> WindowSink::open(std::string& error) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    SDL_SetMainReady();
    // The stop signals belong to the host, which ends the run by them; SDL
    // would turn SIGINT and SIGTERM into a plain window close.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    auto sdl = std::make_unique<Sdl>();
    // With no server to reach, SDL falls back to a driver that shows nothing
    // (offscreen, dummy): that is no window, and the run must say so.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr ||
        (std::string_view(driver) != "x11" && std::string_view(driver) != "wayland")) {
        error = std::string("no usable video (") +
                (driver != nullptr ? "SDL found only its '" + std::string(driver) + "' driver"
                                   : "SDL found no video driver") +
                ")";
        return nullptr;
    }
    // 4:3, a whole multiple of a graphics frame's width, and room to spare
    // on the desktop; resizable and fullscreen for more.
    SDL_DisplayMode desktop{};
    const Size size = SDL_GetDesktopDisplayMode(0, &desktop) == 0
                          ? windowSizeFor(desktop.w, desktop.h)
                          : windowSizeFor(0, 0);
    // The framebuffer path must be plain shared memory, not another renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdl->window = createWindow(size);
    if (sdl->window == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // No vsync: the pacer keeps 70.086 Hz whatever the monitor runs at.
    sdl->renderer = SDL_CreateRenderer(sdl->window, -1, SDL_RENDERER_ACCELERATED);
    if (sdl->renderer != nullptr && isSoftwareRasteriser(sdl->renderer)) {
        // A window that held a GL context is best not reused for plain drawing.
        sdl->destroyRenderer();
        SDL_DestroyWindow(sdl->window);
        sdl->window = createWindow(size);
        if (sdl->window == nullptr) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return nullptr;
        }
    }
    SDL_SetWindowMinimumSize(sdl->window, 320, 240);
    sdl->x11 = watchX11(sdl->window);
    return std::unique_ptr<WindowSink>(new WindowSink(std::move(sdl)));
}

WindowSink::WindowSink(std::unique_ptr<Sdl> sdl) : sdl_(std::move(sdl)) {}

WindowSink::~WindowSink() = default;

void WindowSink::frameStarting(Machine& machine, uint64_t number) {
    (void)number;
    for (uint16_t key : pendingKeys_) {
        machine.pushKey(key);
    }
    pendingKeys_.clear();
}

void WindowSink::frame(const Machine& machine, const Frame& frame) {
    Sdl& s = *sdl_;
    if (s.title != machine.programName()) {
        s.title = machine.programName();
        SDL_SetWindowTitle(s.window, s.title == "-" ? "show" : ("show: " + s.title).c_str());
    }
    s.pacer.waitFor(frame.number);
    const bool same =
        frame.sameAsLast && frame.width == s.shownWidth && frame.height == s.shownHeight;
    if (!same || s.redraw) {
        s.shownWidth = frame.width;
        s.shownHeight = frame.height;
        if (s.renderer != nullptr) {
            presentWithRenderer(frame);
        } else {
            presentOnSurface(frame);
        }
        s.redraw = false;
    }
    pollEvents();
    s.showOrHidePointer(frame.number);
    if (s.x11) {
        if (std::string why = s.x11->trouble(); !why.empty()) {
            throw StopRun{1, why};
        }
    }
}

void WindowSink::presentWithRenderer(const Frame& frame) {
    Sdl& s = *sdl_;
    if (s.texture == nullptr || s.textureWidth != frame.width || s.textureHeight != frame.height) {
        if (s.texture != nullptr) {
            SDL_DestroyTexture(s.texture);
        }
        s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB24,
                                      SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height);
        if (s.texture == nullptr) {
            throw StopRun{1, std::string("cannot show the picture: ") + SDL_GetError()};
        }
        s.textureWidth = frame.width;
        s.textureHeight = frame.height;
    }
    SDL_UpdateTexture(s.texture, nullptr, frame.rgb, frame.width * 3);
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(s.renderer, &w, &h);
    const Area a = fitFourByThree(w, h);
    // Sharp bilinear: enlarged by whole factors with nearest neighbour into
    // a target texture, then filtered linearly to the picture's size.
    SDL_Texture* picture = s.enlargedFrame(frame.width * sharpPrescale(frame.width, a.width),
                                           frame.height * sharpPrescale(frame.height, a.height));
    SDL_SetTextureScaleMode(s.texture,
                            picture == s.texture ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    const SDL_Rect rect{a.x, a.y, a.width, a.height};
    SDL_RenderCopy(s.renderer, picture, nullptr, &rect);
    SDL_RenderPresent(s.renderer);
}

SDL_Texture* WindowSink::Sdl::enlargedFrame(int width, int height) {
    Sdl& s = *this;
    if ((width == s.textureWidth && height == s.textureHeight) ||
        SDL_RenderTargetSupported(s.renderer) != SDL_TRUE) {
        return s.texture;
    }
    if (s.enlarged == nullptr || s.enlargedWidth != width || s.enlargedHeight != height) {
        if (s.enlarged != nullptr) {
            SDL_DestroyTexture(s.enlarged);
        }
        s.enlarged = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, width, height);
        s.enlargedWidth = width;
        s.enlargedHeight = height;
        if (s.enlarged == nullptr) {
            return s.texture;  // too large for the GPU: plain linear filtering
        }
        SDL_SetTextureScaleMode(s.enlarged, SDL_ScaleModeLinear);
    }
    SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeNearest);
    if (SDL_SetRenderTarget(s.renderer, s.enlarged) != 0) {
        return s.texture;
    }
    SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
    SDL_SetRenderTarget(s.renderer, nullptr);
    return s.enlarged;
}

void WindowSink::presentOnSurface(const Frame& frame) {
    Sdl& s = *sdl_;
    SDL_Surface* surface = SDL_GetWindowSurface(s.window);
    if (surface == nullptr) {
        throw StopRun{1, std::string("cannot show the picture: ") + SDL_GetError()};
    }
    const Area a = fitFourByThree(surface->w, surface->h);
    if (s.redraw) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    }
    const SDL_PixelFormat* f = surface->format;
    if (f->BytesPerPixel == 4 && SDL_LockSurface(surface) == 0) {
        const Surface32 target{static_cast<uint8_t*>(surface->pixels),
                               surface->pitch,
                               surface->w,
                               surface->h,
                               f->Rshift,
                               f->Gshift,
                               f->Bshift};
        s.scaler.scaleInto(frame.rgb, frame.width, frame.height, target, a);
        SDL_UnlockSurface(surface);
    } else {
        // Unusual pixel formats: SDL's own (slower) scaling blit.
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint8_t*>(frame.rgb), frame.width, frame.height, 24, frame.width * 3,
            SDL_PIXELFORMAT_RGB24);
        SDL_Rect rect{a.x, a.y, a.width, a.height};
        if (picture != nullptr) {
            SDL_BlitScaled(picture, nullptr, surface, &rect);
            SDL_FreeSurface(picture);
        }
    }
    SDL_UpdateWindowSurface(s.window);
}

void WindowSink::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            throw StopRun{0, "window closed"};
        }
        if (event.type == SDL_WINDOWEVENT) {
            // Resizes, exposures and the like: draw the picture anew.
            sdl_->redraw = true;
            sdl_->notePointer(event.window);
            continue;
        }
        if (event.type == SDL_MOUSEMOTION) {
            sdl_->pointerInWindow = true;
            sdl_->pointerX = event.motion.x;
            sdl_->pointerY = event.motion.y;
            sdl_->pointerMoved = true;
            continue;
        }
        if (event.type != SDL_KEYDOWN) {
            continue;
        }
        const SDL_KeyboardEvent& key = event.key;
        if (isFullscreenToggle(key)) {
            if (key.repeat == 0) {
                const bool full = (SDL_GetWindowFlags(sdl_->window) & SDL_WINDOW_FULLSCREEN) != 0;
                SDL_SetWindowFullscreen(sdl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                sdl_->pointerMoved = true;  // shown until it rests again
            }
            continue;
        }
        // Modifiers alone are no keystroke (and Alt starts Alt+Enter).
        if (key.keysym.scancode >= SDL_SCANCODE_LCTRL && key.keysym.scancode <= SDL_SCANCODE_RGUI) {
            continue;
        }
        if (closing_) {
            throw StopRun{0, {}};
        }
        const uint8_t scan = pcScanCode(key.keysym.scancode);
        const auto word = scan == 0 ? std::nullopt
                                    : biosKeyWord(scan, {(key.keysym.mod & KMOD_SHIFT) != 0,
                                                         (key.keysym.mod & KMOD_CTRL) != 0});
        if (word) {
            pendingKeys_.push_back(*word);
        }
    }
}

void WindowSink::Sdl::notePointer(const SDL_WindowEvent& event) {
    Sdl& s = *this;
    if (event.event == SDL_WINDOWEVENT_LEAVE) {
        s.pointerInWindow = false;
    } else if (event.event == SDL_WINDOWEVENT_ENTER) {
        s.pointerInWindow = true;
        SDL_GetMouseState(&s.pointerX, &s.pointerY);
        s.pointerMoved = true;
    }
}

void WindowSink::Sdl::showOrHidePointer(uint64_t frameNumber) {
    Sdl& s = *this;
    if (s.pointerMoved) {
        s.pointerMoved = false;
        s.pointerMovedAt = frameNumber;
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(s.window, &w, &h);  // in the pointer's units
    const bool fullscreen = (SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN) != 0;
    const bool hide =
        s.pointerInWindow && pointerHidden(fullscreen, fitFourByThree(w, h), s.pointerX, s.pointerY,
                                           frameNumber - s.pointerMovedAt);
    if (hide != s.pointerIsHidden) {
        s.pointerIsHidden = hide;
        SDL_ShowCursor(hide ? SDL_DISABLE : SDL_ENABLE);
    }
}

}  // namespace pc
