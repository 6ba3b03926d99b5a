#include "platform/host/window_sink.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/host/bios_keys.h"
#include "platform/host/frame_pacer.h"

namespace pc {

struct WindowSink::Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    std::string title;
    FramePacer pacer;

    ~Sdl() {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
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

// The largest 4:3 rectangle that fits the output, centred: a 640x400 or
// 720x400 frame fills a 4:3 screen on a VGA monitor, so pixels are not square.
SDL_Rect pictureRect(SDL_Renderer* renderer) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Rect r{0, 0, w, h};
    if (w * 3 > h * 4) {
        r.w = h * 4 / 3;
        r.x = (w - r.w) / 2;
    } else {
        r.h = w * 3 / 4;
        r.y = (h - r.h) / 2;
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
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    auto sdl = std::make_unique<Sdl>();
    // 960x720 where the desktop has room, else 640x480: both 4:3.
    int width = 960;
    int height = 720;
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && (desktop.w < 1000 || desktop.h < 760)) {
        width = 640;
        height = 480;
    }
    sdl->window = SDL_CreateWindow("show", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (sdl->window != nullptr) {
        // No vsync: the pacer keeps 70.086 Hz whatever the monitor runs at.
        sdl->renderer = SDL_CreateRenderer(sdl->window, -1, 0);
    }
    if (sdl->renderer == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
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
    s.pacer.waitFor(frame.number);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    const SDL_Rect rect = pictureRect(s.renderer);
    SDL_RenderCopy(s.renderer, s.texture, nullptr, &rect);
    SDL_RenderPresent(s.renderer);
    pollEvents();
}

void WindowSink::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            throw StopRun{0, "window closed"};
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
