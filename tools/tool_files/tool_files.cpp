/*
 * Runs a build-time converter from its command line to its written files. Helpers report failure
 * by throwing, and runTool turns what it catches into one line on stderr and an exit code.
 * convertToByteArray strings the steps together: names and paths are checked first, then the input
 * is read and turned into bytes, and writeOutputs comes last, so a refusal before it leaves the
 * outputs untouched. resolvePath serves both refuseOverlaps and writeOutputs, so a change to it
 * changes both. The cause of a failed system call travels in errno until systemError reads it.
 */
#include "tool_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <new>
#include <set>
#include <sstream>
#include <string_view>

namespace toolfiles {

namespace {

// A message may quote an argument or a path that holds line breaks. Each one becomes a blank, so a
// CR LF pair gives two.
std::string oneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

// Reads errno, so it has to come before any other call that may change it, close() included.
std::string systemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

int runTool(const char* tool, int argc, char** argv, const std::function<void(ToolRun&)>& body) {
    ToolRun run;
    run.args.assign(argv + 1, argv + argc);
    // Holds run by reference, so the subject counts as it stands when the failure is caught: empty
    // until the body has set it.
    const auto fail = [&](const std::string& message) {
        const std::string where = run.subject.empty() ? "" : run.subject + ": ";
        std::fprintf(stderr, "%s: %s%s\n", tool, where.c_str(), oneLine(message).c_str());
        return 1;
    };
    // The order of the handlers matters. All these types derive from std::exception, so its
    // handler has to stay last, or it would take a UsageError and lose exit code 2, or a ToolError
    // and lose its rule.
    try {
        body(run);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "%s: %s\n", tool, oneLine(e.what()).c_str());
        return 2;
    } catch (const ToolError& e) {
        if (e.rule().empty()) {
            return fail(e.what());
        }
        return fail("rule '" + e.rule() + "' broken: " + e.what());
    } catch (const std::bad_alloc&) {
        return fail("out of memory");
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return 0;
}

long long parseInteger(const std::string& text, const std::string& option, long long low,
                       long long high) {
    long long value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no leading blank or plus sign and reports overflow as an error instead of
    // wrapping. "12x" gives 12 but stops at the x, so only the test of stop against end refuses
    // it.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < low || value > high) {
        throw UsageError(option + " wants a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not '" + text + "'");
    }
    return value;
}

double parseReal(const std::string& text, const std::string& option, double low, double high) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    // Fixed and exponent forms both parse, so "1e3" is 1000. "inf" parses too and is refused by
    // any finite bound.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The comparisons are false for NaN, so it is refused with the rest.
    if (text.empty() || error != std::errc() || stop != end || !(value >= low && value <= high)) {
        // A stream prints the bounds in short form, 0.5 where std::to_string would give 0.500000.
        std::ostringstream range;
        range << low << " to " << high;
        throw UsageError(option + " wants a number from " + range.str() + ", not '" + text + "'");
    }
    return value;
}

// One pass sorts the arguments into inputs and options. Too few inputs and missing required
// options can only be told once the pass is over.
CommandLine::CommandLine(const std::vector<std::string>& args,
                         const std::vector<DeclaredOption>& declared, size_t inputs) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only a leading "--" marks an option, so "-x" counts as an input.
        if (arg.rfind("--", 0) != 0) {
            if (inputs_.size() == inputs) {
                throw UsageError(inputs == 1 ? "more than one input file"
                                             : "more than " + std::to_string(inputs) + " inputs");
            }
            inputs_.push_back(arg);
            continue;
        }
        const auto option = std::find_if(declared.begin(), declared.end(),
                                         [&](const DeclaredOption& s) { return s.name == arg; });
        if (option == declared.end()) {
            throw UsageError("unknown option " + arg);
        }
        // i is below args.size(), so the subtraction cannot wrap. With 5 arguments and i = 3 one
        // is left: enough for an option of one value, not for one of two.
        if (args.size() - i - 1 < static_cast<size_t>(option->values)) {
            throw UsageError(arg + (option->values == 1
                                        ? std::string(" needs a value")
                                        : " needs " + std::to_string(option->values) + " values"));
        }
        // Makes the entry that has() looks for, holding one inner vector for each time the option
        // is given. An option without values leaves an empty inner vector, so given still shows
        // that it was seen.
        auto& given = values_[arg];
        if (!given.empty() && !option->repeats) {
            throw UsageError(arg + " is given more than once");
        }
        // The values are taken as they stand, even when they begin with "--".
        given.emplace_back(args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                           args.begin() + static_cast<std::ptrdiff_t>(i) + 1 + option->values);
        // Skips the values only; the loop's own step passes the option's name.
        i += static_cast<size_t>(option->values);
    }
    if (inputs_.size() != inputs) {
        throw UsageError(inputs == 1 ? "no input file"
                                     : "wants " + std::to_string(inputs) + " inputs");
    }
    for (const DeclaredOption& option : declared) {
        if (option.required && !has(option.name)) {
            throw UsageError("missing " + option.name);
        }
    }
}

// Looks at the first time the option was given. An index past its values makes at() throw
// std::out_of_range, which runTool reports with exit code 1, not 2. The reference is good for as
// long as the CommandLine lives.
const std::string& CommandLine::value(const std::string& name, size_t index) const {
    const auto it = values_.find(name);
    if (it == values_.end()) {
        throw UsageError("missing " + name);
    }
    return it->second.front().at(index);
}

// An option that was not given yields an empty list here, where value() throws.
std::vector<std::vector<std::string>> CommandLine::all(const std::string& name) const {
    const auto it = values_.find(name);
    return it == values_.end() ? std::vector<std::vector<std::string>>{} : it->second;
}

long long CommandLine::integer(const std::string& name, long long low, long long high,
                               size_t index) const {
    return parseInteger(value(name, index), name, low, high);
}

namespace {

// The set holds views of string literals, which last as long as the program, so no text is copied.
bool isKeyword(std::string_view word) {
    static const std::set<std::string_view> keywords = {
        "alignas",   "alignof",    "and",           "asm",         "auto",      "bool",
        "break",     "case",       "catch",         "char",        "char8_t",   "char16_t",
        "char32_t",  "class",      "concept",       "const",       "consteval", "constexpr",
        "constinit", "const_cast", "continue",      "co_await",    "co_return", "co_yield",
        "decltype",  "default",    "delete",        "do",          "double",    "dynamic_cast",
        "else",      "enum",       "explicit",      "export",      "extern",    "false",
        "float",     "for",        "friend",        "goto",        "if",        "inline",
        "int",       "long",       "mutable",       "namespace",   "new",       "noexcept",
        "not",       "nullptr",    "operator",      "or",          "private",   "protected",
        "public",    "register",   "requires",      "return",      "short",     "signed",
        "sizeof",    "static",     "static_assert", "static_cast", "struct",    "switch",
        "template",  "this",       "thread_local",  "throw",       "true",      "try",
        "typedef",   "typeid",     "typename",      "union",       "unsigned",  "using",
        "virtual",   "void",       "volatile",      "wchar_t",     "while",     "xor",
    };
    return keywords.count(word) != 0;
}

// Plain ASCII ranges keep the answer free of the locale and refuse any byte from 0x80 up. The test
// for an empty word has to come first, since word[0] needs a character.
bool isIdentifier(std::string_view word) {
    const auto letter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return !word.empty() && letter(word[0]) &&
           std::all_of(word.begin(), word.end(), [&](char c) { return letter(c) || digit(c); }) &&
           !isKeyword(word);
}

}  // namespace

void checkIdentifier(const std::string& name, const std::string& option) {
    if (!isIdentifier(name)) {
        throw UsageError(option + " wants a C++ name (letters, digits, '_'; not a keyword), not '" +
                         name + "'");
    }
}

void checkNamespace(const std::string& name, const std::string& option) {
    std::string_view rest = name;
    while (true) {
        // At the last name find gives npos, and substr(0, npos) takes all that is left. "a::b" is
        // checked as "a", then "b"; "a::" and "::a" both yield an empty name, which is refused.
        const size_t colons = rest.find("::");
        if (!isIdentifier(rest.substr(0, colons))) {
            throw UsageError(option + " wants a C++ namespace (names joined by '::'), not '" +
                             name + "'");
        }
        if (colons == std::string_view::npos) {
            return;
        }
        rest.remove_prefix(colons + 2);
    }
}

void checkIncludePath(const std::string& path, const std::string& option) {
    const bool broken = path.empty() || std::any_of(path.begin(), path.end(), [](char c) {
                            // Without the cast, bytes from 0x80 up would be negative where char is
                            // signed, fall below 0x20 and get UTF-8 names refused.
                            const auto code = static_cast<unsigned char>(c);
                            return code < 0x20 || code == 0x7F || c == '"' || c == '\\';
                        });
    if (broken) {
        throw UsageError(option + " wants a path without quotes, backslashes or control bytes");
    }
}

// "a/b.txt" gives "b.txt", a path without a slash gives itself, and "a/" gives an empty name.
std::string fileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string readFile(const std::string& path, size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw ToolError(systemError("cannot read", path));
    }
    std::string text;
    std::array<char, 65536> chunk{};
    while (true) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        // A signal came before any byte was read; nothing is lost, so the read is simply repeated.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            // Built before close(), which may overwrite errno.
            const std::string message = systemError("cannot read", path);
            ::close(fd);
            throw ToolError(message);
        }
        // Only a read of zero bytes is the end of the file; a short one is not.
        if (got == 0) {
            break;
        }
        // Tested before appending, so text never grows past limit, while a file of exactly limit
        // bytes passes. Counting what arrives also covers pipes, whose size cannot be asked
        // beforehand.
        if (text.size() + static_cast<size_t>(got) > limit) {
            ::close(fd);
            throw ToolError(path + " is larger than " + std::to_string(limit) +
                            " bytes; no input of the show is that large");
        }
        text.append(chunk.data(), static_cast<size_t>(got));
    }
    ::close(fd);
    return text;
}

std::string resolvePath(const std::string& path) {
    std::deque<std::string> todo;
    // Puts the parts in front of those waiting, because a link's target has to be walked before
    // whatever follows the link. Empty parts from doubled or trailing slashes drop out.
    const auto queue = [&todo](const std::string& text) {
        std::vector<std::string> parts;
        std::string part;
        std::istringstream in(text);
        while (std::getline(in, part, '/')) {
            if (!part.empty()) {
                parts.push_back(part);
            }
        }
        todo.insert(todo.begin(), parts.begin(), parts.end());
    };
    // The parts settled so far, free of links, "." and "..". If /a/b links to ../c, done holds "a"
    // when the link is met; ".." then removes it and the result is /c.
    std::vector<std::string> done;
    if (path.empty() || path[0] != '/') {
        std::vector<char> cwd(4096);
        if (::getcwd(cwd.data(), cwd.size()) == nullptr) {
            throw ToolError(systemError("cannot resolve", path));
        }
        queue(cwd.data());
    }
    queue(path);
    // The kernel's own limit on links in one lookup.
    int links = 40;
    while (!todo.empty()) {
        const std::string part = todo.front();
        todo.pop_front();
        if (part == ".") {
            continue;
        }
        // Works on settled parts, so after a link it leads to the parent of the link's target, not
        // of the link. At the root it does nothing.
        if (part == "..") {
            if (!done.empty()) {
                done.pop_back();
            }
            continue;
        }
        std::string here;
        for (const std::string& d : done) {
            here += "/" + d;
        }
        here += "/" + part;
        struct stat st {};
        // lstat looks at the link itself, where stat would follow it. A failed lstat counts as "no
        // link", which keeps parts that do not exist yet.
        if (::lstat(here.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            // Counts over the whole walk, so a circle of links ends here: 40 links pass, the 41st
            // is refused.
            if (--links < 0) {
                throw ToolError("too many symbolic links in " + path);
            }
            std::vector<char> target(4096);
            // readlink adds no terminating zero, so the string below is built from the size
            // returned.
            const ssize_t size = ::readlink(here.c_str(), target.data(), target.size() - 1);
            if (size < 0) {
                throw ToolError(systemError("cannot resolve", path));
            }
            const std::string link(target.data(), static_cast<size_t>(size));
            // An absolute target starts again from the root. A relative one starts from the link's
            // own folder, which is what done holds now, as the link's name was never added to it.
            if (!link.empty() && link[0] == '/') {
                done.clear();
            }
            queue(link);
            continue;
        }
        done.push_back(part);
    }
    std::string result;
    for (const std::string& d : done) {
        result += "/" + d;
    }
    return result.empty() ? "/" : result;
}

void refuseOverlaps(const std::vector<std::string>& inputs,
                    const std::vector<std::string>& outputs) {
    struct Known {
        std::string given;
        std::string resolved;
        // device and inode mean something only when this is true.
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
    };
    const auto know = [](const std::string& given) {
        Known k{given, resolvePath(given)};
        struct stat st {};
        if (::stat(k.resolved.c_str(), &st) == 0) {
            k.exists = true;
            k.device = st.st_dev;
            k.inode = st.st_ino;
        }
        return k;
    };
    std::vector<Known> seen;
    // The inputs go in first, so that an index below inputs.size() marks an input in the message.
    // They are not compared with each other.
    for (const std::string& in : inputs) {
        seen.push_back(know(in));
    }
    for (const std::string& out : outputs) {
        const Known k = know(out);
        for (size_t i = 0; i < seen.size(); ++i) {
            const Known& other = seen[i];
            const bool same =
                k.resolved == other.resolved ||
                (k.exists && other.exists && k.device == other.device && k.inode == other.inode);
            if (same) {
                throw UsageError("output " + out + " is the same file as " +
                                 (i < inputs.size() ? "input " : "output ") + other.given);
            }
        }
        // Added after the comparison, so an output never meets itself but later outputs do meet
        // it.
        seen.push_back(k);
    }
}

namespace {

// An open temporary beside its output; removed unless renamed.
struct Temporary {
    std::string path;
    std::string target;
    bool renamed = false;
    ~Temporary() {
        // An empty path means that no temporary was made for this entry, as when an earlier output
        // failed.
        if (!path.empty() && !renamed) {
            ::unlink(path.c_str());
        }
    }
};

// write() may take less than it is offered. If 4 of 10 bytes go in, the next call offers the 6
// from offset 4.
void writeAll(int fd, const std::string& content, const std::string& target) {
    size_t at = 0;
    while (at < content.size()) {
        const ssize_t put = ::write(fd, content.data() + at, content.size() - at);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            // A result of 0 sets no errno, yet systemError needs one to report, and trying again
            // might never end.
            if (put == 0) {
                errno = EIO;
            }
            throw ToolError(systemError("cannot write", target));
        }
        at += static_cast<size_t>(put);
    }
}

// The mask can only be read by setting it, so it is put back at once. It belongs to the whole
// process, so no other thread may create files meanwhile. A mask of 022 gives 0644.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

void writeOutputs(const std::vector<Output>& outputs) {
    // Made at full size at once. A vector that grew would copy its entries and destroy the old
    // ones, whose destructor would unlink files still in use.
    std::vector<Temporary> temporaries(outputs.size());
    for (size_t i = 0; i < outputs.size(); ++i) {
        const std::string& shown = outputs[i].path;
        // Where the kernel would write: a symlinked output is written through.
        const std::string target = resolvePath(shown);
        struct stat st {};
        // A target that does not exist yet makes stat fail and passes.
        if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            throw ToolError("cannot write " + shown + ": not a regular file");
        }
        // Keeps the slash: "/a/b.h" gives "/a/". The temporary has to share the target's folder
        // because rename() cannot cross file systems.
        const std::string folder = target.substr(0, target.find_last_of('/') + 1);
        std::string name = folder + "." + fileName(target) + ".XXXXXX";
        // Replaces the six X characters in name itself, so name is the real path only after this
        // call.
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) {
            throw ToolError(systemError("cannot write", shown));
        }
        // Recorded before anything else can throw, so the destructor knows which file to remove.
        temporaries[i].path = name;
        temporaries[i].target = target;
        try {
            // mkostemp creates the file for its owner alone. The output gets the usual mode of a
            // new file, even when it replaces one that had another.
            if (::fchmod(fd, newFileMode()) != 0) {
                throw ToolError(systemError("cannot write", shown));
            }
            writeAll(fd, outputs[i].content, shown);
        } catch (...) {
            ::close(fd);
            throw;
        }
        // Some write errors show up only at close, so its result counts. It stands outside the try
        // block, or a failure here would close fd a second time.
        if (::close(fd) != 0) {
            throw ToolError(systemError("cannot write", shown));
        }
    }
    // Starts only when every temporary is complete, so a full disk ends the run before any output
    // is replaced.
    for (size_t i = 0; i < outputs.size(); ++i) {
        Temporary& t = temporaries[i];
        if (::rename(t.path.c_str(), t.target.c_str()) != 0) {
            throw ToolError(systemError("cannot write", outputs[i].path));
        }
        t.renamed = true;
    }
}

void writeFile(const std::string& path, const std::string& content) {
    writeOutputs({{path, content}});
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
    // The include is needed for linking: a const at namespace scope is local to its file unless an
    // extern declaration, here the header's, comes before it.
    out << a.banner << "#include \"" << headerName << "\"\n\n"
        << "namespace " << a.cppNamespace << " {\n\n"
        << "const std::array<" << a.element << ", " << bytes.size() << "> " << a.symbol << " = {{";
    for (size_t i = 0; i < bytes.size(); ++i) {
        // perLine must not be 0, as it divides here; with 16, values 0, 16 and 32 each start a
        // line. int makes the stream print a number where a uint8_t would go out as a character.
        out << (i % a.perLine == 0 ? "\n    " : " ") << int{bytes[i]} << ',';
    }
    out << "\n}};\n\n}  // namespace " << a.cppNamespace << '\n';
    return out.str();
}

std::vector<DeclaredOption> byteArrayOptions(const std::vector<DeclaredOption>& own) {
    std::vector<DeclaredOption> all;
    for (const char* name : {"--header", "--source", "--namespace", "--symbol"}) {
        // One value, not repeatable, required: convertToByteArray reads all four without asking
        // has() first.
        all.push_back({name, 1, false, true});
    }
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

void convertToByteArray(ToolRun& run, const CommandLine& c, const ByteArrayBuilder& build,
                        const ByteArrayDescriber& describe) {
    const std::string& ns = c.value("--namespace");
    const std::string& symbol = c.value("--symbol");
    const std::string& header = c.value("--header");
    const std::string& source = c.value("--source");
    checkNamespace(ns, "--namespace");
    checkIdentifier(symbol, "--symbol");
    // Only the last part goes into the generated #include, so the folders before it are not
    // checked.
    checkIncludePath(fileName(header), "--header");
    refuseOverlaps({c.input()}, {header, source});
    // Set after the command line has been checked, so that failures in reading, building or
    // writing name the input.
    run.subject = c.input();
    const std::vector<uint8_t> bytes = build(readFile(c.input()));
    const ByteArray array = describe(fileName(c.input()), ns, symbol);
    // Both files go in one call, so that neither is renamed into place before the other's content
    // is fully written.
    writeOutputs({
        {header, byteArrayHeader(array, bytes.size())},
        {source, byteArraySource(array, fileName(header), bytes)},
    });
}

}  // namespace toolfiles
