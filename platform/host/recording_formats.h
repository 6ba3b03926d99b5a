// The files --record can make: video containers that ffmpeg chooses by the
// file's extension and that keep the display's 70.086 Hz frame rate.
#pragma once

#include <string>
#include <string_view>

namespace pc {

// `ext` lower case, without the dot (see fileExtension).
bool isVideoContainer(std::string_view ext);

// Containers whose players expect 4:2:0 colour; the others keep ffmpeg's choice.
bool wantsYuv420(std::string_view ext);

// ".mp4, .mkv, ..." for messages.
std::string videoContainerList();

}  // namespace pc
