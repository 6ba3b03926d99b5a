// Test helpers: grab finished frames from a Machine and, when asked to,
// write them out as PPM files for a person to look at.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "tests/support/probe.h"
#include "tests/support/program_run.h"

namespace pctest {

struct CapturedFrame {
    uint64_t number = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    std::array<uint8_t, 3> at(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

inline CapturedFrame copyFrame(const pc::Frame& f) {
    CapturedFrame c;
    c.number = f.number;
    c.width = f.width;
    c.height = f.height;
    c.rgb.assign(f.rgb, f.rgb + static_cast<size_t>(f.width) * f.height * 3);
    return c;
}

// Runs the clock with no program until the next frame that is drawn in full
// has finished, and returns it.
inline CapturedFrame nextFrame(pc::Machine& m) {
    CapturedFrame captured;
    bool got = false;
    pc::ProbeSink sink([&](const pc::Machine&, const pc::Frame& f) {
        captured = copyFrame(f);
        got = true;
    });
    m.setSink(&sink);
    while (!got) {
        m.idleFrames(1);
    }
    m.setSink(nullptr);
    return captured;
}

// The RGB a 6-bit DAC entry shows.
inline std::array<uint8_t, 3> dacRgb(const pc::Machine& m, int index) {
    return entryRgb(m.dac(), static_cast<size_t>(index));
}

// With SHOW_TEST_FRAMES set to a folder, saves the frame there as NAME.ppm.
inline void saveIfAsked(const CapturedFrame& f, const std::string& name) {
    const char* dir = std::getenv("SHOW_TEST_FRAMES");
    if (dir == nullptr) {
        return;
    }
    const std::string path = std::string(dir) + "/" + name + ".ppm";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return;
    }
    std::fprintf(file, "P6\n%d %d\n255\n", f.width, f.height);
    std::fwrite(f.rgb.data(), 1, f.rgb.size(), file);
    std::fclose(file);
}

}  // namespace pctest
