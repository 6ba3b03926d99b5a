// Running an executable as a child process in the tests: its exit code, what
// it printed, and control over its environment.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace showtest {

struct ChildResult {
    int exitCode = -1;  // -1 when it died by a signal
    std::string out;
    std::string err;
};

// Environment changes: a value sets the variable, nullopt removes it.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

// Starts `argv` (argv[0] a path) with stdout and stderr sent to the files
// given (or /dev/null when empty). Returns the pid.
pid_t spawnChild(const std::vector<std::string>& argv, const EnvChanges& env,
                 const std::string& outFile, const std::string& errFile);

// Waits for the child; -1 when it died by a signal.
int waitChild(pid_t pid);

// Waits for the child; its wait status (WIFSIGNALED and the like apply).
int waitChildStatus(pid_t pid);

// Runs to the end in `workDir`-independent fashion, collecting its output.
ChildResult runChild(const std::vector<std::string>& argv, const EnvChanges& env = {});

std::string readFile(const std::string& path);

// A fresh empty directory under the system's temporary directory.
std::string makeTempDir();
void removeTree(const std::string& path);

}  // namespace showtest
