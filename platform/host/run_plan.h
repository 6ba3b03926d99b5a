// What the host decides before anything runs: the command line, the programs
// to play and the outputs to write. Deciding reads the file system and writes
// nothing, so that a refused command line leaves no file behind.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/host/host_options.h"
#include "platform/host/known_program.h"

namespace pc {

struct PlannedRun {
    const KnownProgram* program = nullptr;
    std::vector<std::string> args;
};

// Why the run cannot start: `exitCode` 2 for bad input, 1 for a build that
// lacks what the run needs. `message` is one line's text (not yet escaped).
struct Refusal {
    std::string message;
    int exitCode = 2;
};

struct HostPlan {
    HostOptions options;
    std::vector<PlannedRun> runs;    // empty with --help or a refusal
    std::optional<Refusal> refusal;  // set: nothing may run or be written
};

// `args` excludes argv[0]; `programs` and `launcher` as for runHost.
HostPlan planHostRun(std::span<const std::string> args, std::span<const KnownProgram> programs,
                     bool launcher);

// Refuses a run without a window (headless or `recording`) that would never
// end: a program that ends only on a key, given no --key and no --max-frames.
std::optional<Refusal> checkEnding(const HostOptions& options, const std::vector<PlannedRun>& runs,
                                   bool recording);

// Makes (and removes at once) a file beside each output, so that a folder
// that takes no new file is refused before the run. Unlike planHostRun this
// writes to the file system; it leaves nothing behind.
std::optional<Refusal> probeOutputs(const HostOptions& options);

// The checks a recording needs: the file can be written and ffmpeg is there.
std::optional<Refusal> checkRecording(const std::string& path);

// Refuses `path` when it is one of the files the options already write
// (the recording made in place of a missing window).
std::optional<Refusal> checkAgainstOutputs(const HostOptions& options, const std::string& label,
                                           const std::string& path);

}  // namespace pc
