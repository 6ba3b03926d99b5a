/*
 * Dumps a frame as a PPM header and then its packed RGB bytes in one write, into a directory that
 * must already exist; an empty KIT_TEST_IMAGES counts as unset.
 */
#include "tests/kit/kit_test_support.h"

#include <fstream>

namespace kit_test {

void saveFrameIfAsked(const pc::Frame& frame, const std::string& name) {
    const char* dir = std::getenv("KIT_TEST_IMAGES");
    if (dir == nullptr || *dir == '\0') {
        return;
    }
    std::ofstream out(std::string(dir) + "/" + name + ".ppm", std::ios::binary);
    out << "P6\n" << frame.width << " " << frame.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(frame.rgb),
              static_cast<std::streamsize>(frame.width) * frame.height * 3);
}

}  // namespace kit_test
