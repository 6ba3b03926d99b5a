#include "platform/host/window_sink.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/host/bios_keys.h"
#include "platform/host/frame_pacer.h"
#include "platform/host/frame_scaler.h"

namespace pc {

// The window and one of two ways of drawing into it: an accelerated SDL
// renderer that scales on the GPU, or, where the only "acceleration" is a
// software rasteriser (Xvfb, a VM), our own scaling straight into the
// window's framebuffer, which costs a fraction of the rasteriser's time.
struct WindowSink::Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;  // null: draw into the window surface
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    std::string title;
    FramePacer pacer;
    // The picture on screen, so that an unchanged frame is not drawn again.
    std::vector<uint8_t> shown;
    int shownWidth = 0;
    int shownHeight = 0;
    bool redraw = true;  // exposed or resized since the last drawing

    ~Sdl() {
        destroyRenderer();
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void destroyRenderer() {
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
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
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

SDL_Window* createWindow(int width, int height) {
    return SDL_CreateWindow("show", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The largest 4:3 area that fits the output, centred: a 640x400 or 720x400
// frame fills a 4:3 screen on a VGA monitor, so pixels are not square.
Area fitFourByThree(int w, int h) {
    Area r{0, 0, w, h};
    if (w * 3 > h * 4) {
        r.width = h * 4 / 3;
        r.x = (w - r.width) / 2;
    } else {
        r.height = w * 3 / 4;
        r.y = (h - r.height) / 2;
    }
    return r;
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
    // SIGINT and SIGTERM belong to the host, which ends the run by them; SDL
    // would turn them into a plain window close.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    auto sdl = std::make_unique<Sdl>();
    // 640x480: 4:3, and as wide as a graphics frame, which keeps drawing
    // cheap where the CPU has to scale; resizable and fullscreen for more.
    const int width = 640;
    const int height = 480;
    // The framebuffer path must be plain shared memory, not another renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdl->window = createWindow(width, height);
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
        sdl->window = createWindow(width, height);
        if (sdl->window == nullptr) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return nullptr;
        }
    }
    SDL_SetWindowMinimumSize(sdl->window, 320, 240);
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
    const size_t bytes = static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 3;
    const bool same = frame.width == s.shownWidth && frame.height == s.shownHeight &&
                      std::memcmp(frame.rgb, s.shown.data(), bytes) == 0;
    if (!same || s.redraw) {
        s.shown.assign(frame.rgb, frame.rgb + bytes);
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
        SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeNearest);
        s.textureWidth = frame.width;
        s.textureHeight = frame.height;
    }
    SDL_UpdateTexture(s.texture, nullptr, frame.rgb, frame.width * 3);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(s.renderer, &w, &h);
    const Area a = fitFourByThree(w, h);
    const SDL_Rect rect{a.x, a.y, a.width, a.height};
    SDL_RenderCopy(s.renderer, s.texture, nullptr, &rect);
    SDL_RenderPresent(s.renderer);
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
        scaleNearestInto(frame.rgb, frame.width, frame.height, target, a);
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

}  // namespace pc
