// The host command line shared by the launcher and every program's own
// executable: parsing only; which programs exist is checked by the runner.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

struct SnapshotRequest {
    uint64_t frame = 0;
    std::string path;
};

struct HostOptions {
    bool help = false;
    bool headless = false;
    std::optional<std::string> recordPath;
    std::optional<std::string> tracePath;
    std::vector<SnapshotRequest> snapshots;
    std::vector<uint64_t> keyFrames;
    std::optional<uint64_t> maxFrames;
    std::optional<std::vector<std::string>> sequence;
    // Launcher only: the program named on the command line.
    std::optional<std::string> program;
    // The command tail of the one program run (the launcher's words after
    // PROGRAM, or a program executable's first non-option word onwards).
    std::vector<std::string> tail;
};

struct ParsedOptions {
    HostOptions options;
    std::string error;  // one line; empty when the command line is good
};

// `args` excludes argv[0]. With `launcher` the first non-option word names a
// program; otherwise it starts the command tail.
ParsedOptions parseHostOptions(std::span<const std::string> args, bool launcher);

// The length of the command tail DOS builds from `args`: a blank before each.
size_t commandTailLength(std::span<const std::string> args);

// A positive decimal integer without sign or blanks that fits 64 bits.
std::optional<uint64_t> parsePositive(std::string_view text);

// Lower-case extension without the dot ("" when there is none).
std::string fileExtension(std::string_view path);

std::string hostUsage(std::string_view executable, bool launcher);

}  // namespace pc
