#include "platform/host/recording_formats.h"

#include <array>

namespace pc {
namespace {

struct Container {
    std::string_view ext;
    bool yuv420;
};

// Formats for single pictures, sound only, or fixed broadcast rates (GIF's
// 1/100 s delays, MPEG-1's rate table) would not hold these frames, so they
// are left out.
constexpr std::array<Container, 10> kContainers = {{
    {"mp4", true},
    {"mkv", true},
    {"webm", true},
    {"mov", true},
    {"avi", true},
    {"m4v", true},
    {"nut", false},
    {"flv", false},
    {"ts", false},
    {"ogv", false},
}};

const Container* find(std::string_view ext) {
    for (const Container& c : kContainers) {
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

bool wantsYuv420(std::string_view ext) {
    const Container* c = find(ext);
    return c != nullptr && c->yuv420;
}

std::string videoContainerList() {
    std::string list;
    for (const Container& c : kContainers) {
        list += list.empty() ? "." : ", .";
        list += c.ext;
    }
    return list;
}

}  // namespace pc
