/*
 * Starts a tool as a child process and collects its stderr through a pipe until the tool closes
 * it, then turns the wait status into an exit code. The other helpers give each test a folder of
 * its own and read, write and list the files in it.
 */
#include "run_tool.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tooltest {

ToolResult runTool(const std::string& program, const std::vector<std::string>& args,
                   std::optional<rlim_t> fileSizeLimit) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        throw std::runtime_error("pipe");
    }
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    // These pointers lead into the strings of `words`, which must stay unchanged until the exec.
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDERR_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        // Set after the fork, so only the child is limited. An ignored signal stays ignored across
        // exec, and so does the limit.
        if (fileSizeLimit) {
            // Past the limit a write fails with EFBIG instead of a signal.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{*fileSizeLimit, *fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    ToolResult result;
    char buffer[4096];
    ssize_t got = 0;
    // Reads to the end before waiting for the child: a tool that filled the pipe would otherwise
    // block forever. The end is seen only because the parent has closed its own write end.
    while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        result.errors.append(buffer, static_cast<size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A tool killed by a signal gives -1, and one that could not be started gives 127.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string freshFolder(const std::string& name) {
    // ctest runs every test in a process of its own, side by side: each test
    // gets folders of its own.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string owner =
        test == nullptr ? "" : std::string(test->test_suite_name()) + "." + test->name();
    // Names of parameterized tests contain slashes, which would make nested folders.
    std::replace(owner.begin(), owner.end(), '/', '_');
    const std::string folder = ::testing::TempDir() + "tooltest_" + owner + "_" + name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

bool exists(const std::string& path) {
    // lstat does not follow links, so a dangling symbolic link counts as existing.
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> folderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, so sorting makes lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tooltest
