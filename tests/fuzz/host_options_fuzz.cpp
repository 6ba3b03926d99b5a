// Fuzzes the host command line: any words, for the launcher or a program's
// own executable, are either refused in exactly one line with exit code 2,
// or make a plan that keeps every promise the runner relies on; deciding
// never writes a file and never crashes.
#include <dirent.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/host/host_messages.h"
#include "platform/host/host_options.h"
#include "platform/host/output_paths.h"
#include "platform/host/recording_formats.h"
#include "platform/host/run_plan.h"
#include "platform/machine.h"

namespace {

// Planning never calls an entry.
constexpr std::array<pc::KnownProgram, 3> knownPrograms = {{
    {"tunnel", nullptr, true},
    {"picshow", nullptr, true},
    {"mandel", nullptr, false, true},
}};

std::string workDirectory;

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "host option fuzz: %s: %s\n", what, pc::escapeForLine(detail).c_str());
    std::abort();
}

size_t entriesIn(const std::string& dir) {
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) {
        fail("the work directory is gone", dir);
    }
    size_t n = 0;
    while (const dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        n += name != "." && name != "..";
    }
    closedir(d);
    return n;
}

void checkPlan(const pc::HostPlan& plan) {
    const pc::HostOptions& o = plan.options;
    if (o.help) {
        return;
    }
    if (plan.runs.empty()) {
        fail("a plan without programs", "");
    }
    for (const pc::PlannedRun& r : plan.runs) {
        if (r.program == nullptr) {
            fail("a run without its program", "");
        }
        if (pc::commandTailLength(r.args) > pc::commandTailLimit) {
            fail("a command tail DOS would cut", std::to_string(pc::commandTailLength(r.args)));
        }
    }
    if (o.recordPath && !pc::isVideoContainer(pc::fileExtension(*o.recordPath))) {
        fail("a recording ffmpeg cannot make", *o.recordPath);
    }
    std::vector<std::string> outputs;
    if (o.recordPath) {
        outputs.push_back(*o.recordPath);
    }
    if (o.tracePath) {
        outputs.push_back(*o.tracePath);
    }
    for (const pc::SnapshotRequest& s : o.snapshots) {
        outputs.push_back(s.path);
    }
    for (size_t i = 0; i < outputs.size(); ++i) {
        for (size_t j = i + 1; j < outputs.size(); ++j) {
            if (pc::sameOutputFile(outputs[i], outputs[j])) {
                fail("two outputs on one file", outputs[i]);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // An empty directory of our own as the current one: relative outputs
    // would land here, so it must stay empty.
    char pattern[] = "/tmp/host-options-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) {
        std::perror("host option fuzz: work directory");
        std::exit(1);
    }
    workDirectory = pattern;
    std::atexit([] { (void)rmdir(workDirectory.c_str()); });
    return 0;
}

// The first byte chooses launcher or program executable; the rest are the
// words of the command line, separated by NUL bytes (argv cannot hold one).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool launcher = (data[0] & 1) != 0;
    std::vector<std::string> args;
    std::string word;
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(word);
            word.clear();
        } else {
            word.push_back(static_cast<char>(data[i]));
        }
    }
    if (size > 1) {
        args.push_back(word);
    }
    const std::span<const pc::KnownProgram> programs =
        launcher ? std::span<const pc::KnownProgram>(knownPrograms)
                 : std::span<const pc::KnownProgram>(knownPrograms).first(1);
    const pc::HostPlan plan = pc::planHostRun(args, programs, launcher);
    if (plan.refusal) {
        if (plan.refusal->exitCode != 2) {
            fail("a refusal with another exit code than 2", plan.refusal->message);
        }
        const std::string line = pc::hostLine(launcher ? "show" : "tunnel", plan.refusal->message);
        if (line.find('\n') != line.size() - 1) {
            fail("a refusal of more than one line", line);
        }
        if (!plan.runs.empty()) {
            fail("a refused plan that would run", plan.refusal->message);
        }
    } else {
        checkPlan(plan);
    }
    if (entriesIn(workDirectory) != 0) {
        fail("deciding wrote a file in", workDirectory);
    }
    return 0;
}
