// Looking at a window on an X display from a test: find it by title and
// take its picture. Keeps Xlib's macros away from the test sources.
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

}  // namespace showtest
