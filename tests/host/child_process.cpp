/*
 * Starts executables with posix_spawn, waits for them and gathers their output through files.
 * runChild takes the whole path: a fresh directory, a spawn with both streams sent there, the
 * wait, the reading back, the removal. A test that must signal a running child calls spawnChild
 * and waitChildStatus itself, and waits once for each pid, since the wait reaps it.
 */
#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace showtest {

pid_t spawnChild(const std::vector<std::string>& argv, const EnvChanges& env,
                 const std::string& outFile, const std::string& errFile) {
    // Keyed by name, so a change replaces the inherited value instead of adding a second entry.
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const size_t eq = entry.find('=');
        if (eq != std::string::npos) {
            vars[entry.substr(0, eq)] = entry.substr(eq + 1);
        }
    }
    for (const auto& [name, value] : env) {
        if (value) {
            vars[name] = *value;
        } else {
            vars.erase(name);
        }
    }
    std::vector<std::string> envStrings;
    for (const auto& [name, value] : vars) {
        envStrings.push_back(name + "=" + value);
    }
    // Points into envStrings, so that vector must be complete first: growing it could move the
    // strings.
    std::vector<char*> envp;
    for (std::string& s : envStrings) {
        envp.push_back(s.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    for (std::string& a : args) {
        argp.push_back(a.data());
    }
    argp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A child that reads standard input meets end of file at once.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.empty() ? "/dev/null" : outFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.empty() ? "/dev/null" : errFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself; errno is not the place to look.
    if (rc != 0) {
        throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(rc));
    }
    return pid;
}

int waitChildStatus(pid_t pid) {
    int status = 0;
    // A signal handled by the test process can interrupt the wait, which then starts again.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return status;
}

int waitChild(pid_t pid) {
    const int status = waitChildStatus(pid);
    // Exit code 3 gives 3; death by SIGTERM gives -1, as does a failed wait.
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readFile(const std::string& path) {
    // Binary keeps "\r\n" as written; a file that cannot be opened reads as empty.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

ChildResult runChild(const std::vector<std::string>& argv, const EnvChanges& env) {
    const std::string dir = makeTempDir();
    const std::string out = dir + "/out";
    const std::string err = dir + "/err";
    ChildResult r;
    // The wait comes before the reading, so both files are complete.
    r.exitCode = waitChild(spawnChild(argv, env, out, err));
    r.out = readFile(out);
    r.err = readFile(err);
    removeTree(dir);
    return r;
}

std::string makeTempDir() {
    // mkdtemp overwrites the X's in place, making this string the result.
    std::string pattern = (std::filesystem::temp_directory_path() / "showtest-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary directory");
    }
    return pattern;
}

void removeTree(const std::string& path) {
    // With an error code, a failed removal does not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace showtest
