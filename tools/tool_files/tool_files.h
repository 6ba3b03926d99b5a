// What every build-time tool shares: its error type, its command line, its
// main, and reading and writing its files so that a failed run never leaves
// an output behind that a later build would take for good.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace toolfiles {

// A tool's refusal: a rule its input broke (rule() names it) or a file it
// could not read or write (rule() empty). what() is one line.
class ToolError : public std::runtime_error {
  public:
    explicit ToolError(const std::string& detail) : std::runtime_error(detail) {}
    ToolError(std::string rule, const std::string& detail)
        : std::runtime_error(detail), rule_(std::move(rule)) {}
    const std::string& rule() const { return rule_; }

  private:
    std::string rule_;
};

// A bad command line: the tool exits 2 instead of 1.
class UsageError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// What a tool's body may set for runTool's messages.
struct ToolRun {
    std::vector<std::string> args;  // argv[1..]
    std::string subject;            // the input named in a refusal, if any
};

// The one main of every tool: runs `body`, prints "TOOL: message" (with the
// subject and the broken rule when there are) as one line on stderr and
// returns 2 for a UsageError, 1 for any other failure, 0 otherwise.
int runTool(const char* tool, int argc, char** argv, const std::function<void(ToolRun&)>& body);

// Parses the whole of `text` as a number in low..high; a UsageError naming
// `option` and the range otherwise (also for "nan", "inf", "12x", " 1").
long long parseInteger(const std::string& text, const std::string& option, long long low,
                       long long high);
double parseReal(const std::string& text, const std::string& option, double low, double high);

// A command line of INPUT... and "--name value..." options. Every option
// is declared with its number of values; one not declared, given without its
// values, or given twice (unless declared repeatable) is a UsageError.
struct DeclaredOption {
    std::string name;
    int values = 1;
    bool repeats = false;
    bool required = false;
};

class CommandLine {
  public:
    CommandLine(const std::vector<std::string>& args, const std::vector<DeclaredOption>& declared,
                size_t inputs = 1);
    const std::vector<std::string>& inputs() const { return inputs_; }
    const std::string& input() const { return inputs_.front(); }
    bool has(const std::string& name) const { return values_.count(name) != 0; }
    // The (first) value of an option given once; `value(name, 1)` the second.
    const std::string& value(const std::string& name, size_t index = 0) const;
    // Every value of a repeatable option, in order.
    std::vector<std::vector<std::string>> all(const std::string& name) const;
    long long integer(const std::string& name, long long low, long long high,
                      size_t index = 0) const;

  private:
    std::vector<std::string> inputs_;
    std::map<std::string, std::vector<std::vector<std::string>>> values_;
};

// A C++ identifier that is not a keyword; a namespace may be a::b::c.
void checkIdentifier(const std::string& name, const std::string& option);
void checkNamespace(const std::string& name, const std::string& option);
// A path written into `#include "..."`: no quote, backslash or control byte.
void checkIncludePath(const std::string& path, const std::string& option);

// The last part of a path: what the generated files name their source by.
std::string fileName(const std::string& path);

// The inputs of the show are a few KiB; anything past this is not one.
constexpr size_t largestInput = size_t{4} << 20;
// Reads the whole file; a ToolError if it cannot or it is larger than `limit`.
std::string readFile(const std::string& path, size_t limit = largestInput);

// Where a path leads, as the kernel would resolve it: absolute, every symlink
// followed link by link (also when the last ones do not exist yet), "." and
// ".." spellings removed.
std::string resolvePath(const std::string& path);
// A UsageError when an output is an input or another output: by resolved
// path, or by device and inode for files that exist (hard links).
void refuseOverlaps(const std::vector<std::string>& inputs,
                    const std::vector<std::string>& outputs);

// One file a tool writes, and its whole content.
struct Output {
    std::string path;
    std::string content;
};
// Writes every output whole or none: each goes to a temporary file in its
// own folder, and only when all are written and closed are they renamed
// over their paths. On failure the temporaries are removed, an existing
// output stays as it was, and a ToolError names the path. An existing path
// that is not a regular file (a device, a folder) is refused.
void writeOutputs(const std::vector<Output>& outputs);
void writeFile(const std::string& path, const std::string& content);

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

// What every converter of a text into one byte array does around its own
// rules. `byteArrayOptions` adds the options they all take (--header,
// --source, --namespace, --symbol) to a tool's own. `convertToByteArray`
// checks those names, refuses outputs over the input, reads the input, turns
// it into bytes with `build` and writes the header and source of the array
// that `describe` gives for the input's file name, whole or not at all.
using ByteArrayBuilder = std::function<std::vector<uint8_t>(const std::string& text)>;
using ByteArrayDescriber = std::function<ByteArray(
    const std::string& inputName, const std::string& cppNamespace, const std::string& symbol)>;
std::vector<DeclaredOption> byteArrayOptions(const std::vector<DeclaredOption>& own);
void convertToByteArray(ToolRun& run, const CommandLine& c, const ByteArrayBuilder& build,
                        const ByteArrayDescriber& describe);

}  // namespace toolfiles
