#include "platform/host/output_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace pc {
namespace {

// Where a file that does not exist yet would be made.
std::filesystem::path place(const std::string& path) {
    std::error_code error;
    std::filesystem::path p = std::filesystem::absolute(path, error);
    if (error) {
        p = path;
    }
    std::filesystem::path resolved = std::filesystem::weakly_canonical(p, error);
    return error ? p.lexically_normal() : resolved;
}

}  // namespace

bool sameOutputFile(const std::string& a, const std::string& b) {
    if (a == b) {
        return true;
    }
    struct stat infoA {};
    struct stat infoB {};
    const bool aExists = stat(a.c_str(), &infoA) == 0;
    const bool bExists = stat(b.c_str(), &infoB) == 0;
    if (aExists && bExists) {
        return infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino;
    }
    return aExists == bExists && place(a) == place(b);
}

std::string checkWritableFile(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            return "'" + path + "' is a directory";
        }
        if (access(path.c_str(), W_OK) != 0) {
            return "cannot write '" + path + "'";
        }
        return {};
    }
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string(".")
                            : slash == 0               ? std::string("/")
                                                       : path.substr(0, slash);
    if (stat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return "cannot write '" + path + "': no directory '" + dir + "'";
    }
    if (access(dir.c_str(), W_OK | X_OK) != 0) {
        return "cannot write '" + path + "': directory '" + dir + "' is not writable";
    }
    return {};
}

std::string findOnPath(std::string_view program) {
    const char* env = std::getenv("PATH");
    const std::string paths = env != nullptr ? env : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= paths.size()) {
        size_t colon = paths.find(':', start);
        if (colon == std::string::npos) {
            colon = paths.size();
        }
        // An empty entry means the current directory.
        const std::string dir =
            colon == start ? std::string(".") : paths.substr(start, colon - start);
        const std::string candidate = dir + "/" + std::string(program);
        struct stat info {};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        start = colon + 1;
    }
    return {};
}

}  // namespace pc
