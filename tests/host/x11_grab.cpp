/*
 * Each public call opens its own connection to the display, searches the window tree from the root
 * for the title, works on the window it finds and closes the connection again. No window handle is
 * kept between calls, so each call searches afresh. A display that can't be opened gives the same
 * answer as a missing window: false or an empty screenshot. X errors are swallowed, so a failure
 * shows only in what the Xlib calls return.
 */
#include "x11_grab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace showtest {
namespace {

// A window that goes away while we look is no reason to end the test
// process, which is what Xlib's default error handler does.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

Display* openDisplay(const std::string& name) {
    // The handler is global to the process and stays set after the connection closes. It has to be
    // in place before the first request that can fail.
    XSetErrorHandler(ignoreError);
    return XOpenDisplay(name.c_str());
}

// Searches depth first: a window is tested before its children, and the first match ends the
// search. 0 means none.
Window findNamed(Display* x, Window w, const std::string& name) {
    char* title = nullptr;
    if (XFetchName(x, w, &title) != 0 && title != nullptr) {
        // The window's title is "show", or "show: PROGRAM" while one runs.
        const std::string t = title;
        // For the name "show" this takes "show" and "show: DEMO" but not "showcase".
        const bool match = t == name || t.rfind(name + ": ", 0) == 0;
        XFree(title);
        if (match) {
            return w;
        }
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(x, w, &root, &parent, &children, &count) != 0) {
        for (unsigned i = 0; i < count && found == 0; ++i) {
            found = findNamed(x, children[i], name);
        }
        if (children != nullptr) {
            XFree(children);
        }
    }
    return found;
}

// Shifts mask and pixel down together until the mask's lowest bit is set: pixel 0x12AB34 with mask
// 0xFF0000 gives 0x12. A zero mask has no such bit and would loop forever, hence the early return.
uint8_t channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    while ((mask & 1) == 0) {
        mask >>= 1;
        pixel >>= 1;
    }
    return static_cast<uint8_t>(pixel & mask);
}

Screenshot grab(Display* x, Window w) {
    XWindowAttributes attrs;
    if (XGetWindowAttributes(x, w, &attrs) == 0) {
        return {};
    }
    XImage* image = XGetImage(x, w, 0, 0, static_cast<unsigned>(attrs.width),
                              static_cast<unsigned>(attrs.height), AllPlanes, ZPixmap);
    Screenshot shot;
    // XGetImage fails on an unmapped window, for example; width and height then stay 0 beside the
    // empty pixels.
    if (image == nullptr) {
        return shot;
    }
    shot.width = attrs.width;
    shot.height = attrs.height;
    shot.rgb.reserve(static_cast<size_t>(attrs.width * attrs.height * 3));
    for (int y = 0; y < attrs.height; ++y) {
        for (int xx = 0; xx < attrs.width; ++xx) {
            const unsigned long p = XGetPixel(image, xx, y);
            shot.rgb.push_back(channel(p, image->red_mask));
            shot.rgb.push_back(channel(p, image->green_mask));
            shot.rgb.push_back(channel(p, image->blue_mask));
        }
    }
    XDestroyImage(image);
    return shot;
}

}  // namespace

bool hasWindow(const std::string& display, const std::string& title) {
    Display* x = openDisplay(display);
    if (x == nullptr) {
        return false;
    }
    const bool found = findNamed(x, DefaultRootWindow(x), title) != 0;
    XCloseDisplay(x);
    return found;
}

Screenshot grabWindow(const std::string& display, const std::string& title) {
    Display* x = openDisplay(display);
    if (x == nullptr) {
        return {};
    }
    Screenshot shot;
    if (const Window w = findNamed(x, DefaultRootWindow(x), title); w != 0) {
        shot = grab(x, w);
    }
    XCloseDisplay(x);
    return shot;
}

namespace {

// Calls `act` on the window titled `title`, then waits for the display.
template <typename Act>
bool actOnWindow(const std::string& display, const std::string& title, Act act) {
    Display* x = openDisplay(display);
    if (x == nullptr) {
        return false;
    }
    const Window w = findNamed(x, DefaultRootWindow(x), title);
    if (w != 0) {
        act(x, w);
        // Xlib buffers requests; this sends them and waits until the server has handled them.
        XSync(x, False);
    }
    XCloseDisplay(x);
    // True says that the window was found, not that `act` succeeded, since X errors are ignored.
    return w != 0;
}

}  // namespace

bool destroyWindow(const std::string& display, const std::string& title) {
    return actOnWindow(display, title, [](Display* x, Window w) { XDestroyWindow(x, w); });
}

bool killClientOf(const std::string& display, const std::string& title) {
    return actOnWindow(display, title, [](Display* x, Window w) { XKillClient(x, w); });
}

}  // namespace showtest
