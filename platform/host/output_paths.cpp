/*
 * Works out which file an output path really leads to and whether it can be written.
 * resolveOutputPath walks the path component by component; the comparison, the check and the probe
 * all start from its result, while their messages quote the path as the caller gave it. Failures
 * travel as errno values until cannotWriteFile or a more specific message turns them into text.
 * Nothing is remembered between calls, so an answer holds only for the moment it was made.
 */
#include "platform/host/output_paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace pc {
namespace {

// Linux's limit on the links followed in one lookup (MAXSYMLINKS).
constexpr int maxLinks = 40;

// Empty pieces are dropped, so leading, doubled and trailing slashes vanish: "/a//b/" gives "a"
// and "b".
std::vector<std::string> componentsOf(std::string_view path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        slash = slash == std::string_view::npos ? path.size() : slash;
        if (slash > start) {
            parts.emplace_back(path.substr(start, slash - start));
        }
        start = slash + 1;
    }
    return parts;
}

// Needs an absolute path, as resolveOutputPath returns: "/a/b" gives "/a", and "/b" gives "/"
// instead of an empty string.
std::string folderOf(const std::string& resolved) {
    const size_t slash = resolved.rfind('/');
    return slash == 0 ? std::string("/") : resolved.substr(0, slash);
}

}  // namespace

std::string cannotWriteFile(const std::string& path, int error) {
    return "cannot write '" + path + "'" +
           (error != 0 ? ": " + std::string(std::strerror(error)) : "");
}

std::string resolveOutputPath(const std::string& path, int& error) {
    error = 0;
    if (path.empty()) {
        error = ENOENT;
        return {};
    }
    // Components still to walk, the next one last.
    std::vector<std::string> pending;
    // Stored in reverse because the walk pops from the back: "a/b" goes in as b, a. A link's
    // target therefore lands on top of the remaining components and is walked before them.
    auto push = [&pending](std::string_view p) {
        std::vector<std::string> parts = componentsOf(p);
        pending.insert(pending.end(), parts.rbegin(), parts.rend());
    };
    std::string resolved;  // "" stands for "/"
    if (path.front() != '/') {
        char* cwd = getcwd(nullptr, 0);
        if (cwd == nullptr) {
            error = errno;
            return {};
        }
        resolved = cwd;
        std::free(cwd);
        // The root becomes the empty string, or the next candidate would begin with two slashes.
        resolved = resolved == "/" ? "" : resolved;
    }
    push(path);
    int links = 0;
    while (!pending.empty()) {
        const std::string part = std::move(pending.back());
        pending.pop_back();
        if (part == ".") {
            continue;
        }
        if (part == "..") {
            // Links before this point are already followed, so ".." leaves the folder a link led
            // to, not the one that holds the link. At the root it stays there.
            resolved.erase(resolved.empty() ? 0 : resolved.rfind('/'));
            continue;
        }
        const std::string candidate = resolved + "/" + part;
        struct stat info {};
        if (lstat(candidate.c_str(), &info) != 0) {
            // Only the last component may be missing; a missing folder earlier in the path is an
            // error.
            if (errno == ENOENT && pending.empty()) {
                resolved = candidate;  // the file the writer would create
                break;
            }
            error = errno;
            return {};
        }
        if (S_ISLNK(info.st_mode)) {
            // The count covers the whole walk, nested links included, so a loop ends at the 41st
            // link.
            if (++links > maxLinks) {
                error = ELOOP;
                return {};
            }
            std::string target(static_cast<size_t>(info.st_size) + 1, '\0');
            const ssize_t n = readlink(candidate.c_str(), target.data(), target.size());
            if (n < 0) {
                error = errno;
                return {};
            }
            target.resize(static_cast<size_t>(n));
            if (target.empty()) {
                error = ENOENT;
                return {};
            }
            // An absolute target starts again from the root. A relative one continues from the
            // link's folder, which resolved still holds because the link itself was never taken
            // into it.
            if (target.front() == '/') {
                resolved.clear();
            }
            push(target);
            continue;
        }
        if (!pending.empty() && !S_ISDIR(info.st_mode)) {
            error = ENOTDIR;
            return {};
        }
        resolved = candidate;
    }
    return resolved.empty() ? std::string("/") : resolved;
}

bool sameOutputFile(const std::string& a, const std::string& b) {
    if (a == b) {
        return true;
    }
    int errorA = 0;
    int errorB = 0;
    const std::string fileA = resolveOutputPath(a, errorA);
    const std::string fileB = resolveOutputPath(b, errorB);
    if (errorA != 0 || errorB != 0) {
        return false;  // refused by checkWritableFile
    }
    struct stat infoA {};
    struct stat infoB {};
    // Device and inode recognise hard links, whose resolved paths differ. When either file does
    // not exist yet, only the paths can be compared.
    if (stat(fileA.c_str(), &infoA) == 0 && stat(fileB.c_str(), &infoB) == 0) {
        return infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino;
    }
    return fileA == fileB;
}

std::string checkWritableFile(const std::string& path) {
    int error = 0;
    const std::string file = resolveOutputPath(path, error);
    // Names the folder as the caller wrote it: "out/a.png" reports "out". A bare name has no
    // folder to blame and falls through to the errno text.
    if (const size_t slash = path.rfind('/');
        (error == ENOENT || error == ENOTDIR) && slash != std::string::npos) {
        return "cannot write '" + path + "': no directory '" +
               (slash == 0 ? std::string("/") : path.substr(0, slash)) + "'";
    }
    if (error != 0) {
        return cannotWriteFile(path, error);
    }
    struct stat info {};
    if (stat(file.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            return "'" + path + "' is a directory";
        }
        if (access(file.c_str(), W_OK) != 0) {
            return cannotWriteFile(path, errno);
        }
        return {};
    }
    const std::string dir = folderOf(file);
    if (stat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return "cannot write '" + path + "': no directory '" + dir + "'";
    }
    // Making a new entry takes both write and search permission on the folder.
    if (access(dir.c_str(), W_OK | X_OK) != 0) {
        return "cannot write '" + path + "': directory '" + dir + "' is not writable";
    }
    errno = 0;
    const long nameMax = pathconf(dir.c_str(), _PC_NAME_MAX);
    const std::string name = file.substr(file.rfind('/') + 1);
    // pathconf gives -1 when there is no limit or it cannot tell; the length is then not checked.
    if (nameMax > 0 && name.size() > static_cast<size_t>(nameMax)) {
        return cannotWriteFile(path, ENAMETOOLONG);
    }
    return {};
}

std::string probeOutputFile(const std::string& path) {
    int error = 0;
    const std::string file = resolveOutputPath(path, error);
    if (error != 0) {
        return cannotWriteFile(path, error);
    }
    // An existing file is opened as its writer will open it, minus the
    // truncation, so that it stays as it is.
    int fd = open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0) {
        close(fd);
        return {};
    }
    // Only a missing file leads on to the trial creation; other errors are already the answer.
    if (errno != ENOENT) {
        return cannotWriteFile(path, errno);
    }
    std::string probe = folderOf(file) + "/.show-probe-XXXXXX";
    // mkostemp writes the chosen name back into probe, which is the name unlink needs below.
    fd = mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) {
        return cannotWriteFile(path, errno);
    }
    close(fd);
    unlink(probe.c_str());
    return {};
}

std::string findOnPath(std::string_view program) {
    const char* env = std::getenv("PATH");
    const std::string paths = env != nullptr ? env : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    // Reaching the size itself lets a trailing colon count as an empty last entry: "/bin:" tries
    // "/bin", then ".".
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
        // Directories can carry execute permission too, so only regular files are accepted.
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        start = colon + 1;
    }
    return {};
}

}  // namespace pc
