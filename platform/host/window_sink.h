// The window: frames shown in an SDL2 window at the display's 70.086 Hz.
// SDL stays inside window_sink.cpp; nothing here exposes it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace pc {

class WindowSink : public FrameSink {
  public:
    // Opens the window, or returns nullptr with the reason in `error` (no
    // display, or SDL cannot start its video).
    static std::unique_ptr<WindowSink> open(std::string& error);
    ~WindowSink() override;
    WindowSink(const WindowSink&) = delete;
    WindowSink& operator=(const WindowSink&) = delete;

    // Hands the keys pressed since the last frame to the keyboard buffer.
    void frameStarting(Machine& machine, uint64_t number) override;
    // Waits (sleeping) for the frame's time, shows it, and reads the window's
    // events. Throws StopRun (exit 0) when the window is closed, or, on the
    // closing screen, when a key is pressed; StopRun (exit 1) when the
    // window is lost (destroyed from outside, its X connection broken).
    void frame(const Machine& machine, const Frame& frame) override;
    // After the last program: keys end the run instead of reaching a program.
    void showClosingScreen() { closing_ = true; }

  private:
    struct Sdl;
    explicit WindowSink(std::unique_ptr<Sdl> sdl);
    void presentWithRenderer(const Frame& frame);
    void presentOnSurface(const Frame& frame);
    void pollEvents();

    std::unique_ptr<Sdl> sdl_;
    std::vector<uint16_t> pendingKeys_;
    bool closing_ = false;
};

}  // namespace pc
