// The files --record can make: video containers that ffmpeg chooses by the
// file's extension and that keep the display's 70.086 Hz frame rate with
// even frame intervals and a 4:3 picture.
#pragma once

#include <string>
#include <string_view>

namespace pc {

// `ext` lower case, without the dot (see fileExtension).
bool isVideoContainer(std::string_view ext);

// Containers that keep frames only in the order they are shown (AVI): the
// encoder must not reorder them, or the last frames lose their times.
bool storesFramesInDisplayOrder(std::string_view ext);

// ".mp4, .mov, ..." for messages.
std::string videoContainerList();

}  // namespace pc
