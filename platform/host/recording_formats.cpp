#include "platform/host/recording_formats.h"

#include <array>

namespace pc {
namespace {

// Each holds H.264 with the exact 125875/1796 rate and a frame time that is
// exact or within a 90 kHz tick. Left out: containers with a 1 ms timebase
// (.mkv, .webm, .flv), whose frames would alternate between 14 and 15 ms;
// Ogg, whose Theora stream loses frames at this rate; single pictures, sound
// only, and fixed broadcast rates (GIF's 1/100 s delays, MPEG-1/2's rate
// table).
struct Container {
    std::string_view ext;
    bool storesInDisplayOrder;  // no presentation times: no B-frames
};

constexpr std::array<Container, 6> containers = {{
    {"mp4", false},
    {"mov", false},
    {"m4v", false},
    {"avi", true},
    {"nut", false},
    {"ts", false},
}};

const Container* find(std::string_view ext) {
    for (const Container& c : containers) {
        if (c.ext == ext) {
            return &c;
        }
    }
    return nullptr;
}

}  // namespace

bool isVideoContainer(std::string_view ext) {
    return find(ext) != nullptr;
}

bool storesFramesInDisplayOrder(std::string_view ext) {
    const Container* c = find(ext);
    return c != nullptr && c->storesInDisplayOrder;
}

std::string videoContainerList() {
    std::string list;
    for (const Container& c : containers) {
        list += list.empty() ? "." : ", .";
        list += c.ext;
    }
    return list;
}

}  // namespace pc
