// Checks made before anything runs, so that a bad command line writes nothing.
#pragma once

#include <string>
#include <string_view>

namespace pc {

// Empty when `path` can be created or overwritten as a file; otherwise a
// one-line reason. Creates nothing.
std::string checkWritableFile(const std::string& path);

// Whether two output paths would name one file: the same file when both
// exist (hard and symbolic links included), otherwise the same place once
// "."/".." and symbolic links of the directories are resolved. Creates nothing.
bool sameOutputFile(const std::string& a, const std::string& b);

// The full path of an executable found on PATH, empty when there is none.
std::string findOnPath(std::string_view program);

}  // namespace pc
