#include "platform/host/x11_watch.h"

#include <X11/Xlib.h>

namespace pc {

namespace {

// What the handlers saw. Xlib calls them without any context of ours, so
// this lives here, for the one watch there may be.
struct Seen {
    bool lost = false;      // the connection broke
    bool failed = false;    // a request was refused
    int errorCode = 0;      // the first refusal's
    std::string errorText;  // and its name as the display gives it
};
Seen seen;
XErrorHandler replacedError = nullptr;
XIOErrorHandler replacedIoError = nullptr;

int noteRefusal(Display* display, XErrorEvent* event) {
    if (!seen.failed) {
        seen.failed = true;
        seen.errorCode = event->error_code;
        char text[160] = {};
        XGetErrorText(display, event->error_code, text, sizeof text);
        seen.errorText = text;
    }
    return 0;  // carry on: the window ends the run at its next frame
}

int noteLoss(Display*) {
    seen.lost = true;
    return 0;
}

// Called after noteLoss in place of Xlib's exit(1); returning leaves the
// display marked dead.
void stayAlive(Display*, void*) {
    seen.lost = true;
}

}  // namespace

X11Watch::X11Watch(void* display) : display_(display) {
    seen = {};
    replacedError = XSetErrorHandler(noteRefusal);
    replacedIoError = XSetIOErrorHandler(noteLoss);
    XSetIOErrorExitHandler(static_cast<Display*>(display), stayAlive, nullptr);
}

X11Watch::~X11Watch() {
    // Whoever set a handler after us (SDL putting back its own as it shuts
    // down) keeps it.
    const XErrorHandler current = XSetErrorHandler(replacedError);
    if (current != noteRefusal) {
        XSetErrorHandler(current);
    }
    XSetIOErrorHandler(replacedIoError);
}

std::string X11Watch::trouble() const {
    if (seen.lost) {
        return "the connection to the X display was lost";
    }
    if (!seen.failed) {
        return {};
    }
    if (seen.errorCode == BadWindow || seen.errorCode == BadDrawable) {
        return "the window was destroyed from outside";
    }
    return "the X display refused a request of the window (" + seen.errorText + ")";
}

bool X11Watch::connectionLost() const {
    return seen.lost;
}

void X11Watch::sync() const {
    XSync(static_cast<Display*>(display_), False);
}

}  // namespace pc
