// Files of the build-time converters. Each throws std::runtime_error naming
// the path when the file cannot be read or written.
#pragma once

#include <string>

namespace toolfiles {

// The last part of a path: what the generated files name their source by.
std::string fileName(const std::string& path);
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);

}  // namespace toolfiles
