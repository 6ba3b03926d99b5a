#include "platform/host/host_runner.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/fanout_sink.h"
#include "platform/host/ffmpeg_recorder.h"
#include "platform/host/frame_queue.h"
#include "platform/host/host_options.h"
#include "platform/host/output_paths.h"
#include "platform/host/run_control_sink.h"
#include "platform/host/snapshot_sink.h"
#include "platform/host/trace_sink.h"
#include "platform/host/window_sink.h"

namespace pc {
namespace {

// Two seconds of the last screen after the last program of a recording or a
// headless run; a window keeps it until a key or its close.
constexpr uint64_t kClosingFrames = 140;
constexpr const char* kFallbackRecording = "show.mp4";

struct PlannedRun {
    const KnownProgram* program = nullptr;
    std::vector<std::string> args;
};

// What is wrong with the command line or the machine, found before anything
// runs: `exitCode` 2 for bad input.
struct Refusal {
    std::string message;
    int exitCode = 2;
};

const KnownProgram* findProgram(std::span<const KnownProgram> programs, std::string_view name) {
    for (const KnownProgram& p : programs) {
        if (p.name == name) {
            return &p;
        }
    }
    return nullptr;
}

std::string unknownProgram(std::span<const KnownProgram> programs, std::string_view name) {
    std::string known;
    for (const KnownProgram& p : programs) {
        known += (known.empty() ? "" : ", ") + std::string(p.name);
    }
    return "unknown program '" + std::string(name) +
           "' (known: " + (known.empty() ? "none" : known) + ")";
}

std::optional<Refusal> planRuns(const HostOptions& o, std::span<const KnownProgram> programs,
                                bool launcher, std::vector<PlannedRun>& runs) {
    std::vector<std::string_view> names;
    if (o.sequence) {
        names.assign(o.sequence->begin(), o.sequence->end());
    } else if (o.program) {
        names.push_back(*o.program);
    } else if (!launcher && !programs.empty()) {
        names.push_back(programs.front().name);
    } else {
        for (const KnownProgram& p : programs) {
            if (p.inShow) {
                names.push_back(p.name);
            }
        }
        if (names.empty()) {
            return Refusal{"none of the show's programs is built", 1};
        }
    }
    for (std::string_view name : names) {
        const KnownProgram* p = findProgram(programs, name);
        if (p == nullptr) {
            return Refusal{unknownProgram(programs, name)};
        }
        runs.push_back({p, {}});
    }
    // One program named (or a program's own executable): the tail is its.
    if (!o.sequence && runs.size() == 1) {
        runs.front().args = o.tail;
    }
    return std::nullopt;
}

std::optional<Refusal> checkRecording(const std::string& path) {
    if (std::string why = checkWritableFile(path); !why.empty()) {
        return Refusal{why};
    }
    if (findOnPath("ffmpeg").empty()) {
        return Refusal{"ffmpeg is needed to record '" + path + "' but is not installed"};
    }
    return std::nullopt;
}

std::optional<Refusal> checkOutputs(const HostOptions& o) {
    if (o.tracePath) {
        if (std::string why = checkWritableFile(*o.tracePath); !why.empty()) {
            return Refusal{why};
        }
    }
    for (const SnapshotRequest& s : o.snapshots) {
        if (std::string why = checkWritableFile(s.path); !why.empty()) {
            return Refusal{why};
        }
    }
    if (o.recordPath) {
        return checkRecording(*o.recordPath);
    }
    return std::nullopt;
}

// The sinks of one run, in the order the fan-out feeds them: the trace, the
// snapshots and the recorder through the queue to their worker, then the
// window, and the frame limit last, so that every other sink sees the last
// frame.
struct Sinks {
    std::optional<TraceSink> trace;
    std::optional<SnapshotSink> snapshots;
    std::unique_ptr<WindowSink> window;
    std::unique_ptr<FfmpegRecorder> recorder;
    std::optional<FrameQueue> queue;
    std::optional<RunControlSink> control;
    FanOutSink fanOut;
};

class HostRun {
  public:
    HostRun(std::string name, std::vector<PlannedRun> runs)
        : name_(std::move(name)), runs_(std::move(runs)) {}

    int run(const HostOptions& o, std::unique_ptr<WindowSink> window,
            std::optional<std::string> recordPath) {
        if (!openSinks(o, std::move(window), recordPath)) {
            return 1;
        }
        int exitCode = play();
        if (sinks_.recorder) {
            if (std::string why = sinks_.recorder->finish(); !why.empty()) {
                say(why);
                exitCode = 1;
            } else if (exitCode == 0) {
                say("recorded to '" + *recordPath + "'");
            }
        }
        if (sinks_.trace && !sinks_.trace->close()) {
            say("cannot write the trace '" + *o.tracePath + "'");
            exitCode = 1;
        }
        return exitCode;
    }

    void say(const std::string& message) const {
        std::fprintf(stderr, "%s: %s\n", name_.c_str(), message.c_str());
    }

  private:
    bool openSinks(const HostOptions& o, std::unique_ptr<WindowSink> window,
                   const std::optional<std::string>& recordPath) {
        std::vector<FrameConsumer*> consumers;
        if (o.tracePath) {
            sinks_.trace.emplace(*o.tracePath);
            if (!sinks_.trace->ok()) {
                say("cannot write the trace '" + *o.tracePath + "'");
                return false;
            }
            consumers.push_back(&*sinks_.trace);
        }
        if (!o.snapshots.empty()) {
            consumers.push_back(&sinks_.snapshots.emplace(o.snapshots));
        }
        if (window) {
            sinks_.window = std::move(window);
        } else if (recordPath) {
            sinks_.recorder = std::make_unique<FfmpegRecorder>(*recordPath);
            consumers.push_back(sinks_.recorder.get());
        }
        if (!consumers.empty()) {
            sinks_.fanOut.add(sinks_.queue.emplace(std::move(consumers)));
        }
        if (sinks_.window) {
            sinks_.fanOut.add(*sinks_.window);
        }
        sinks_.fanOut.add(sinks_.control.emplace(o.keyFrames, o.maxFrames));
        return true;
    }

    int play() {
        Machine machine;
        machine.setSink(&sinks_.fanOut);
        int exitCode = 0;
        try {
            for (const PlannedRun& r : runs_) {
                const ProgramResult result =
                    runProgram(machine, r.program->name, r.program->entry, r.args);
                if (sinks_.queue) {
                    sinks_.queue->programEnded(r.program->name, result);
                }
            }
            holdLastScreen(machine);
        } catch (const StopRun& stop) {
            exitCode = stopped(stop);
        } catch (const std::exception& e) {
            exitCode = stopped({1, std::string("the run failed: ") + e.what()});
        }
        machine.setSink(nullptr);
        if (sinks_.queue) {
            // A sink that failed on a frame the emulation has passed since
            // would have stopped the run there: its failure is the run's.
            if (std::optional<StopRun> failed = sinks_.queue->drain()) {
                exitCode = stopped(*failed);
            }
        }
        if (!pending_.message.empty()) {
            say(pending_.message);
        }
        return exitCode;
    }

    // Keeps the message of what ended the run, to be said once the queue
    // has been drained (a failure found there replaces it).
    int stopped(const StopRun& stop) {
        pending_ = stop;
        return stop.exitCode;
    }

    void holdLastScreen(Machine& machine) {
        if (!sinks_.window) {
            machine.idleFrames(kClosingFrames);
            return;
        }
        // Ends by StopRun from the window (a key or its close) or the limit.
        sinks_.window->showClosingScreen();
        while (true) {
            machine.idleFrames(kClosingFrames);
        }
    }

    std::string name_;
    std::vector<PlannedRun> runs_;
    Sinks sinks_;
    StopRun pending_;
};

}  // namespace

int runHost(int argc, char** argv, std::span<const KnownProgram> programs, bool launcher) {
    const std::string name =
        launcher || programs.empty() ? "show" : std::string(programs.front().name);
    const auto refuse = [&name](const Refusal& r) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), r.message.c_str());
        return r.exitCode;
    };
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    const ParsedOptions parsed = parseHostOptions(args, launcher);
    if (!parsed.error.empty()) {
        return refuse({parsed.error + " (see --help)"});
    }
    const HostOptions& o = parsed.options;
    if (o.help) {
        std::string usage = hostUsage(name, launcher);
        if (launcher) {
            usage += "Programs in this build:";
            for (const KnownProgram& p : programs) {
                usage += ' ';
                usage += p.name;
            }
            usage += "\n";
        }
        std::fputs(usage.c_str(), stdout);
        return 0;
    }
    std::vector<PlannedRun> runs;
    if (auto r = planRuns(o, programs, launcher, runs)) {
        return refuse(*r);
    }
    if (auto r = checkOutputs(o)) {
        return refuse(*r);
    }
    std::unique_ptr<WindowSink> window;
    std::optional<std::string> recordPath = o.recordPath;
    if (!o.headless && !recordPath) {
        std::string why;
        window = WindowSink::open(why);
        if (!window) {
            if (auto r = checkRecording(kFallbackRecording)) {
                return refuse({why + ", and cannot record instead: " + r->message});
            }
            std::fprintf(stderr, "%s: %s; recording to %s\n", name.c_str(), why.c_str(),
                         kFallbackRecording);
            recordPath = kFallbackRecording;
        }
    }
    // A dead encoder must show as a failed write, not kill the host.
    std::signal(SIGPIPE, SIG_IGN);
    return HostRun(name, std::move(runs)).run(o, std::move(window), recordPath);
}

}  // namespace pc
