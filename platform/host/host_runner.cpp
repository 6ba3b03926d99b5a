#include "platform/host/host_runner.h"

#include <csignal>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/fanout_sink.h"
#include "platform/host/ffmpeg_recorder.h"
#include "platform/host/frame_queue.h"
#include "platform/host/host_console.h"
#include "platform/host/host_messages.h"
#include "platform/host/host_options.h"
#include "platform/host/output_paths.h"
#include "platform/host/run_control_sink.h"
#include "platform/host/run_plan.h"
#include "platform/host/snapshot_sink.h"
#include "platform/host/stop_signals.h"
#include "platform/host/trace_sink.h"
#include "platform/host/window_sink.h"

namespace pc {
namespace {

// Two seconds of the last screen after the last program of a recording or a
// headless run; a window keeps it until a key or its close.
constexpr uint64_t closingFrames = 140;
constexpr const char* fallbackRecording = "show.mp4";

// The sinks of one run, in the order the fan-out feeds them: the trace, the
// snapshots and the recorder through the queue to their worker, then the
// window, and the frame limit and the stop signals last, so that every other
// sink sees the last frame.
struct Sinks {
    std::optional<TraceSink> trace;
    std::optional<SnapshotSink> snapshots;
    std::unique_ptr<WindowSink> window;
    std::unique_ptr<FfmpegRecorder> recorder;
    std::optional<FrameQueue> queue;
    std::optional<RunControlSink> control;
    StopSignalSink stopSignals;
    FanOutSink fanOut;
};

class HostRun {
  public:
    HostRun(std::string name, std::vector<PlannedRun> runs, HostConsole& console)
        : name_(std::move(name)), runs_(std::move(runs)), console_(console) {}

    int run(const HostOptions& o, std::unique_ptr<WindowSink> window,
            std::optional<std::string> recordPath) {
        if (!openSinks(o, std::move(window), recordPath)) {
            return 1;
        }
        int exitCode = play();
        // A signal ends the run whichever sink noticed first.
        const bool signalled = pendingStopSignal() != 0;
        if (sinks_.recorder) {
            if (std::string why = sinks_.recorder->finish(); !why.empty()) {
                say(why);
                exitCode = signalled ? exitCode : 1;
            } else if (sinks_.recorder->complete()) {
                // Also after a stop or another sink's failure: the file is whole.
                say("recorded to '" + *recordPath + "'");
            }
        }
        if (sinks_.trace && !sinks_.trace->close()) {
            say("cannot write the trace '" + *o.tracePath + "': " + sinks_.trace->reason());
            exitCode = signalled ? exitCode : 1;
        }
        // What the run left undone, unless it failed or was stopped anyway.
        if (exitCode == 0 && sinks_.snapshots) {
            if (std::string missed = sinks_.snapshots->unreached(); !missed.empty()) {
                say(missed);
                exitCode = 1;
            }
        }
        if (exitCode == 0 && !console_.failure().empty()) {
            say(console_.failure());
            exitCode = 1;
        }
        return exitCode;
    }

    void say(const std::string& message) const { sayLine(name_, message); }

  private:
    bool openSinks(const HostOptions& o, std::unique_ptr<WindowSink> window,
                   const std::optional<std::string>& recordPath) {
        std::vector<FrameConsumer*> consumers;
        if (o.tracePath) {
            sinks_.trace.emplace(*o.tracePath);
            if (!sinks_.trace->ok()) {
                say("cannot write the trace '" + *o.tracePath + "': " + sinks_.trace->reason());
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
        sinks_.fanOut.add(sinks_.stopSignals);
        return true;
    }

    int play() {
        Machine machine;
        machine.setSink(&sinks_.fanOut);
        machine.setConsole(&console_);
        std::optional<StopRun> stopped;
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
            stopped = stop;
        } catch (const std::exception& e) {
            stopped = StopRun{1, std::string("the run failed: ") + e.what()};
        }
        machine.setConsole(nullptr);
        machine.setSink(nullptr);
        if (sinks_.queue) {
            // A sink that failed on a frame the emulation has passed since
            // would have stopped the run there: its failure is the run's.
            if (std::optional<StopRun> failed = sinks_.queue->drain()) {
                stopped = *failed;
            }
        }
        if (!stopped) {
            return 0;
        }
        const int exitCode = stopped->exitCode;
        if (const int signal = pendingStopSignal(); signal != 0 && exitCode != 128 + signal) {
            // Another sink stopped first (the window, say): the signal still
            // decides how the run ends.
            say(std::string("stopped by ") + stopSignalName(signal));
            return 128 + signal;
        }
        if (!stopped->message.empty()) {
            say(stopped->message);
        }
        return exitCode;
    }

    void holdLastScreen(Machine& machine) {
        if (!sinks_.window) {
            machine.idleFrames(closingFrames);
            return;
        }
        // Ends by StopRun from the window (a key or its close) or the limit.
        sinks_.window->showClosingScreen();
        while (true) {
            machine.idleFrames(closingFrames);
        }
    }

    std::string name_;
    std::vector<PlannedRun> runs_;
    HostConsole& console_;
    Sinks sinks_;
};

std::string usageText(const std::string& name, std::span<const KnownProgram> programs,
                      bool launcher) {
    std::string usage = hostUsage(name, launcher);
    if (launcher) {
        usage += "Programs in this build:";
        for (const KnownProgram& p : programs) {
            usage += ' ';
            usage += p.name;
        }
        usage += "\n";
    }
    return usage;
}

}  // namespace

int runHost(int argc, char** argv, std::span<const KnownProgram> programs, bool launcher) {
    // Before anything opens a file: a closed stdout must not become the trace.
    const StandardStreams streams = guardStandardStreams();
    const std::string name =
        launcher || programs.empty() ? "show" : std::string(programs.front().name);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    const HostPlan plan = planHostRun(args, programs, launcher);
    if (plan.refusal) {
        sayLine(name, plan.refusal->message);
        return plan.refusal->exitCode;
    }
    const HostOptions& o = plan.options;
    if (o.help) {
        if (std::string why = writeStandardOutput(usageText(name, programs, launcher), streams);
            !why.empty()) {
            sayLine(name, why);
            return 1;
        }
        return 0;
    }
    if (auto r = probeOutputs(o)) {
        sayLine(name, r->message);
        return r->exitCode;
    }
    // Before the window: SDL then leaves the stop signals to us.
    installStopSignals();
    std::unique_ptr<WindowSink> window;
    std::optional<std::string> recordPath = o.recordPath;
    if (!o.headless && !recordPath) {
        std::string why;
        window = WindowSink::open(why);
        if (!window) {
            auto r = checkAgainstOutputs(o, "the recording made instead", fallbackRecording);
            if (!r) {
                r = checkEnding(o, plan.runs, true);
            }
            if (!r) {
                r = checkRecording(fallbackRecording);
            }
            if (!r) {
                if (std::string probe = probeOutputFile(fallbackRecording); !probe.empty()) {
                    r = Refusal{probe};
                }
            }
            if (r) {
                sayLine(name, why + ", and cannot record instead: " + r->message);
                return r->exitCode;
            }
            sayLine(name, why + "; recording to " + fallbackRecording);
            recordPath = fallbackRecording;
        }
    }
    // A dead encoder must show as a failed write, not kill the host.
    std::signal(SIGPIPE, SIG_IGN);
    HostConsole console(streams);
    const int exitCode = HostRun(name, plan.runs, console).run(o, std::move(window), recordPath);
    if (const int signal = pendingStopSignal(); signal != 0) {
        // Everything is written and closed: end as the signal would have.
        endByStopSignal(signal);
    }
    return exitCode;
}

}  // namespace pc
