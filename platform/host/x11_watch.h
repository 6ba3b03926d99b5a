// Keeps a lost X display from ending the process behind the host's back.
// Xlib's own handlers print raw error lines and exit when the window is
// destroyed by another client or the connection to the display breaks;
// with the watch the failure is only noted, Xlib carries on with a dead
// display (its calls return at once), and the window ends the run with one
// message.
#pragma once

#include <string>

namespace pc {

class X11Watch {
  public:
    // Watches `display` (an Xlib Display*) from now on. One watch at a time:
    // Xlib's error handlers are the process's, not the display's.
    explicit X11Watch(void* display);
    // Puts back the handlers it replaced (those still its own).
    ~X11Watch();
    X11Watch(const X11Watch&) = delete;
    X11Watch& operator=(const X11Watch&) = delete;

    // Why the window is gone, or empty while all is well.
    std::string trouble() const;
    // Whether the connection itself is gone: then nothing may wait for the
    // display any more (SDL's teardown would wait for ever).
    bool connectionLost() const;
    // Waits for the display's answers to every request sent so far, so that
    // the errors they bring reach the watch and not a handler set later.
    void sync() const;

  private:
    void* display_;
};

}  // namespace pc
