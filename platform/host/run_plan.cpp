/*
 * Turns a command line into a list of runs or a single refusal. planHostRun parses the arguments,
 * then planRuns picks the programs, checkEnding looks for a run that could not end and
 * checkOutputs tests the files; the first refusal wins and empties the list. Each check answers
 * nullopt when it has no objection. outputsOf gathers the files named by the options, so the
 * checks here and the later probeOutputs and checkAgainstOutputs work from one list.
 */
#include "platform/host/run_plan.h"

#include <string_view>

#include "platform/host/output_paths.h"

namespace pc {
namespace {

// The pointer leads into the caller's array and ends up in PlannedRun, so that array must outlive
// the plan. With duplicate names the first entry wins; null means no match.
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

// A sequence comes before a single named program, and that before the defaults: the first entry
// for a program's own executable, the inShow entries for the launcher or an empty table. On an
// unknown name `runs` keeps what was pushed before it, which planHostRun clears.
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
        // The test counts runs, not names given, so a show with one program gets the tail too,
        // while a sequence of one does not.
        runs.front().args = o.tail;
    }
    return std::nullopt;
}

struct Output {
    std::string label;  // the option that asks for it
    std::string path;
};

std::vector<Output> outputsOf(const HostOptions& o) {
    std::vector<Output> outputs;
    if (o.recordPath) {
        outputs.push_back({"--record", *o.recordPath});
    }
    if (o.tracePath) {
        outputs.push_back({"--trace", *o.tracePath});
    }
    for (const SnapshotRequest& s : o.snapshots) {
        outputs.push_back({"--snapshot " + std::to_string(s.frame), s.path});
    }
    return outputs;
}

// Two outputs on one file would overwrite each other: neither would hold
// what its option promises.
std::optional<Refusal> checkDistinct(const std::vector<Output>& outputs) {
    for (size_t i = 0; i < outputs.size(); ++i) {
        for (size_t j = i + 1; j < outputs.size(); ++j) {
            if (sameOutputFile(outputs[i].path, outputs[j].path)) {
                return Refusal{outputs[i].label + " and " + outputs[j].label + " both write '" +
                               outputs[j].path + "'"};
            }
        }
    }
    return std::nullopt;
}

std::optional<Refusal> checkOutputs(const HostOptions& o) {
    const std::vector<Output> outputs = outputsOf(o);
    if (auto r = checkDistinct(outputs)) {
        return r;
    }
    for (const Output& out : outputs) {
        // Matches the label that outputsOf sets; the two strings must stay the same.
        if (out.label == "--record") {
            continue;  // with its encoder, below
        }
        if (std::string why = checkWritableFile(out.path); !why.empty()) {
            return Refusal{why};
        }
    }
    // Comes last, so an unwritable trace or snapshot is reported before a missing ffmpeg.
    if (o.recordPath) {
        return checkRecording(*o.recordPath);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> checkEnding(const HostOptions& options, const std::vector<PlannedRun>& runs,
                                   bool recording) {
    // A window can deliver keys, and --key or --max-frames gives an end, so one of these is enough
    // to pass. Otherwise the first run whose program endsOnKey is refused by name.
    if (!(options.headless || recording) || !options.keyFrames.empty() || options.maxFrames) {
        return std::nullopt;
    }
    for (const PlannedRun& r : runs) {
        if (r.program->endsOnKey) {
            return Refusal{std::string(r.program->name) +
                           " ends only on a key, and without a window none comes: give --key N "
                           "or --max-frames N"};
        }
    }
    return std::nullopt;
}

// Takes in the --record file as well and stops at the first output that fails.
std::optional<Refusal> probeOutputs(const HostOptions& options) {
    for (const Output& out : outputsOf(options)) {
        if (std::string why = probeOutputFile(out.path); !why.empty()) {
            return Refusal{why};
        }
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

std::optional<Refusal> checkAgainstOutputs(const HostOptions& options, const std::string& label,
                                           const std::string& path) {
    for (const Output& out : outputsOf(options)) {
        if (sameOutputFile(out.path, path)) {
            return Refusal{out.label + " and " + label + " both write '" + path + "'"};
        }
    }
    return std::nullopt;
}

HostPlan planHostRun(std::span<const std::string> args, std::span<const KnownProgram> programs,
                     bool launcher) {
    HostPlan plan;
    ParsedOptions parsed = parseHostOptions(args, launcher);
    plan.options = std::move(parsed.options);
    // The options were moved into the plan first, so a refused plan still carries what was parsed.
    if (!parsed.error.empty()) {
        plan.refusal = Refusal{parsed.error + " (see --help)"};
        return plan;
    }
    // Help comes before the checks, so an unknown program or unwritable path beside it is not
    // refused.
    if (plan.options.help) {
        return plan;
    }
    // planRuns must go first: checkEnding reads the runs it fills in.
    if (auto r = planRuns(plan.options, programs, launcher, plan.runs)) {
        plan.refusal = std::move(r);
    } else if (auto e = checkEnding(plan.options, plan.runs, plan.options.recordPath.has_value())) {
        plan.refusal = std::move(e);
    } else if (auto c = checkOutputs(plan.options)) {
        plan.refusal = std::move(c);
    }
    if (plan.refusal) {
        plan.runs.clear();
    }
    return plan;
}

}  // namespace pc
