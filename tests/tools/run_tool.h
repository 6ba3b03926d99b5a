// Runs a tool as the build runs it, to see its verdicts: its exit status and
// what it printed on stderr.
#pragma once

#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

namespace tooltest {

struct ToolResult {
    int exitCode = -1;  // -1: it did not exit normally
    std::string errors;
};

// `fileSizeLimit`: the largest file the tool may write (RLIMIT_FSIZE), the
// way a full disk stops it part way.
ToolResult runTool(const std::string& program, const std::vector<std::string>& args,
                   std::optional<rlim_t> fileSizeLimit = std::nullopt);

// A fresh folder under the test's temporary folder.
std::string freshFolder(const std::string& name);
std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);
bool exists(const std::string& path);
// The names in a folder, "." and ".." left out, sorted.
std::vector<std::string> folderNames(const std::string& folder);

}  // namespace tooltest
