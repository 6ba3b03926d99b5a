// Files of the build-time converters. Each throws std::runtime_error naming
// the path when the file cannot be read or written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace toolfiles {

// The last part of a path: what the generated files name their source by.
std::string fileName(const std::string& path);
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);

// The generated header and source of one constant byte array: `banner` is
// their first line, `element` the array's element type (char or uint8_t),
// `perLine` how many values a source line holds.
struct ByteArray {
    std::string banner;
    std::string cppNamespace;
    std::string symbol;
    std::string element;
    size_t perLine = 16;
};
std::string byteArrayHeader(const ByteArray& a, size_t size);
std::string byteArraySource(const ByteArray& a, const std::string& headerName,
                            const std::vector<uint8_t>& bytes);

}  // namespace toolfiles
