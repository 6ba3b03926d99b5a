// Checks made before anything runs, so that a bad command line writes nothing.
#pragma once

#include <string>
#include <string_view>

namespace pc {

// The file that opening `path` for writing would reach: absolute, "." and
// ".." gone, and every symbolic link followed as the kernel follows it,
// link by link (a relative target from the link's folder, a dangling link to
// the file it would create). `error` is set (an errno) and the result empty
// when the path leads nowhere: a link loop, a name too long, a missing or
// non-directory folder on the way.
std::string resolveOutputPath(const std::string& path, int& error);

// "cannot write 'PATH': REASON", REASON the system's words for the errno
// `error` (left out for 0).
std::string cannotWriteFile(const std::string& path, int error);

// Empty when `path` can be created or overwritten as a file; otherwise a
// one-line reason. Creates nothing.
std::string checkWritableFile(const std::string& path);

// Empty when a file can really be made where `path` would be: one is
// created beside it under a name of its own and removed at once (an existing
// `path` is opened for writing, not changed). Otherwise a one-line reason
// with the system's words.
std::string probeOutputFile(const std::string& path);

// Whether two output paths would name one file: the same file when both
// exist (hard and symbolic links included), otherwise the same place once
// resolved as above. Creates nothing.
bool sameOutputFile(const std::string& a, const std::string& b);

// The full path of an executable found on PATH, empty when there is none.
std::string findOnPath(std::string_view program);

}  // namespace pc
