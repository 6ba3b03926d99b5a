// Looking at a window on an X display from a test: find it by title, take
// its picture, or do to it what another client can. Keeps Xlib's macros
// away from the test sources. A window counts as titled `title` when its
// title is that or `title: PROGRAM` (the host names the running program).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace showtest {

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // empty when there is no such window
};

// Whether `display` has a window titled `title`.
bool hasWindow(const std::string& display, const std::string& title);
// The picture of the window titled `title` (24-bit TrueColor displays).
Screenshot grabWindow(const std::string& display, const std::string& title);
// Destroys the window titled `title` from this other client; false when
// there is no such window.
bool destroyWindow(const std::string& display, const std::string& title);
// Has the display close the connection of the client that made the window
// (what xkill does); false when there is no such window.
bool killClientOf(const std::string& display, const std::string& title);

}  // namespace showtest
