#include "tool_files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace toolfiles {

std::string fileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string byteArrayHeader(const ByteArray& a, size_t size) {
    std::ostringstream out;
    out << a.banner << "#pragma once\n\n#include <array>\n#include <cstdint>\n\n"
        << "namespace " << a.cppNamespace << " {\n\n"
        << "extern const std::array<" << a.element << ", " << size << "> " << a.symbol << ";\n\n"
        << "}  // namespace " << a.cppNamespace << '\n';
    return out.str();
}

std::string byteArraySource(const ByteArray& a, const std::string& headerName,
                            const std::vector<uint8_t>& bytes) {
    std::ostringstream out;
    out << a.banner << "#include \"" << headerName << "\"\n\n"
        << "namespace " << a.cppNamespace << " {\n\n"
        << "const std::array<" << a.element << ", " << bytes.size() << "> " << a.symbol << " = {{";
    for (size_t i = 0; i < bytes.size(); ++i) {
        out << (i % a.perLine == 0 ? "\n    " : " ") << int{bytes[i]} << ',';
    }
    out << "\n}};\n\n}  // namespace " << a.cppNamespace << '\n';
    return out.str();
}

}  // namespace toolfiles
