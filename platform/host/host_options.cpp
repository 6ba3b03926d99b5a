/*
 * Turns the host's command line into a ParsedOptions and supplies the usage text. Parser reads the
 * words from left to right until the first positional word, which with everything after it becomes
 * the program and its command tail. It stops at the first error, and tests that need several
 * options together run only after all words are read. parsePositive() and fileExtension() check
 * the single values.
 */
#include "platform/host/host_options.h"

#include <cctype>
#include <limits>

#include "platform/host/recording_formats.h"
#include "platform/machine.h"

namespace pc {
namespace {

// Splits "P1,P2,..." and refuses empty names, so that a stray comma is an
// error rather than a silently shorter show.
std::optional<std::vector<std::string>> splitSequence(std::string_view list) {
    std::vector<std::string> names;
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(',', start);
        // Without a further comma the count is huge and substr() cuts it at the end. After a
        // trailing comma start equals the list's size, which substr() allows; the empty name is
        // then refused, so "a,b," fails.
        const std::string_view name = list.substr(start, comma - start);
        if (name.empty()) {
            return std::nullopt;
        }
        names.emplace_back(name);
        if (comma == std::string_view::npos) {
            return names;
        }
        start = comma + 1;
    }
}

// Holds the state of one parse. args_ only refers to the caller's strings, so they must outlive
// run(), while the result holds copies.
class Parser {
  public:
    Parser(std::span<const std::string> args, bool launcher) : args_(args), launcher_(launcher) {}

    ParsedOptions run() {
        size_t i = 0;
        while (i < args_.size() && result_.error.empty()) {
            const std::string& word = args_[i];
            if (word == "--") {
                takeRest(i + 1);
                break;
            }
            // An empty word and a lone "-" count as positional. From here on nothing is read as an
            // option, so "tunnel --headless" hands --headless to the program.
            if (word.size() < 2 || word[0] != '-') {
                takeRest(i);
                break;
            }
            i = option(i);
        }
        // Options may come in any order, so conflicts can be judged only now. An earlier error
        // skips this and is reported alone.
        if (result_.error.empty()) {
            checkCombinations();
        }
        return result_;
    }

  private:
    // The first message wins; later calls leave it as it is.
    void fail(std::string message) {
        if (result_.error.empty()) {
            result_.error = std::move(message);
        }
    }

    // Positional words: the launcher's PROGRAM [ARG...], or a command tail.
    void takeRest(size_t from) {
        HostOptions& o = result_.options;
        if (from >= args_.size()) {
            return;
        }
        // The first word names the program only for the launcher; a program's own executable puts
        // all of them in the tail.
        if (launcher_) {
            o.program = args_[from];
            ++from;
        }
        o.tail.assign(args_.begin() + static_cast<std::ptrdiff_t>(from), args_.end());
    }

    // Handles the option at i ("--name VALUE" or "--name=VALUE"); returns the
    // index of the next word.
    size_t option(size_t i) {
        std::string name = args_[i];
        std::optional<std::string> inlineValue;
        // Only words with two dashes are split, at the first '='. So "--trace=a=b" gives the value
        // "a=b", while "-h=1" stays whole and is reported as unknown.
        if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        if (name == "--help" || name == "-h" || name == "--headless") {
            if (inlineValue) {
                fail(name + " takes no value");
            } else if (name == "--headless") {
                result_.options.headless = true;
            } else {
                result_.options.help = true;
            }
            return i + 1;
        }
        // A name added here also needs its own branch in valued(), whose last branch takes
        // whatever is left as --sequence.
        static constexpr std::string_view valuedOptions[] = {
            "--record", "--trace", "--snapshot", "--key", "--max-frames", "--sequence"};
        bool known = false;
        for (std::string_view v : valuedOptions) {
            known = known || name == v;
        }
        if (!known) {
            fail("unknown option '" + name + "'");
            return i + 1;
        }
        size_t next = i + 1;
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (next < args_.size()) {
            // The next word is taken whatever it looks like, even if it begins with a dash. It is
            // consumed here, so the returned index lies two past the option.
            value = args_[next++];
        } else {
            fail(name + " needs a value");
            return next;
        }
        valued(name, value);
        return next;
    }

    void valued(const std::string& name, const std::string& value) {
        HostOptions& o = result_.options;
        if (name == "--record" || name == "--trace") {
            // Both options follow the same rules, so one reference picks the field to fill. The
            // extension is checked for --record only.
            std::optional<std::string>& slot = name == "--record" ? o.recordPath : o.tracePath;
            if (slot) {
                fail(name + " given twice");
            } else if (value.empty()) {
                fail(name + " needs a file name");
            } else if (name == "--record" && !isVideoContainer(fileExtension(value))) {
                fail("--record: '" + value + "' does not end in a video container's extension (" +
                     videoContainerList() + ")");
            } else {
                slot = value;
            }
        } else if (name == "--snapshot") {
            snapshot(value);
        } else if (name == "--key") {
            // Repeats are allowed, and the frames are kept in the order given, neither sorted nor
            // stripped of duplicates.
            if (const auto n = parsePositive(value)) {
                o.keyFrames.push_back(*n);
            } else {
                fail("--key: '" + value + "' is not a positive frame number");
            }
        } else if (name == "--max-frames") {
            const auto n = parsePositive(value);
            if (o.maxFrames) {
                fail("--max-frames given twice");
            } else if (!n) {
                fail("--max-frames: '" + value + "' is not a positive frame number");
            } else {
                o.maxFrames = n;
            }
        } else {  // --sequence
            auto names = splitSequence(value);
            if (o.sequence) {
                fail("--sequence given twice");
            } else if (!names) {
                fail("--sequence: '" + value + "' is not a comma-separated list of programs");
            } else {
                o.sequence = std::move(names);
            }
        }
    }

    void snapshot(const std::string& value) {
        // The first colon separates the two parts, so a file name may contain more of them:
        // "5:a:b.png" is frame 5 and file "a:b.png".
        const size_t colon = value.find(':');
        if (colon == std::string::npos) {
            fail("--snapshot: '" + value + "' is not N:FILE");
            return;
        }
        const auto n = parsePositive(std::string_view(value).substr(0, colon));
        const std::string path = value.substr(colon + 1);
        if (!n) {
            fail("--snapshot: '" + value.substr(0, colon) + "' is not a positive frame number");
        } else if (path.empty()) {
            fail("--snapshot: '" + value + "' has no file name");
        } else if (const std::string ext = fileExtension(path); ext != "png" && ext != "ppm") {
            fail("--snapshot: '" + path + "' must end in .png or .ppm");
        } else {
            result_.options.snapshots.push_back({*n, path});
        }
    }

    void checkCombinations() {
        const HostOptions& o = result_.options;
        // Only the first conflict found is reported. The length of the tail is tested last, once
        // it is known that a tail may be there at all.
        if (o.headless && o.recordPath) {
            fail("--headless and --record exclude each other");
        } else if (o.sequence && (o.program || !o.tail.empty())) {
            fail(launcher_ ? "--sequence and a program name exclude each other"
                           : "--sequence takes no command tail");
        } else if (const size_t length = commandTailLength(o.tail); length > commandTailLimit) {
            // DOS would cut it, and the program would see a word less.
            fail("the command tail is " + std::to_string(length) +
                 " characters; DOS holds at most " + std::to_string(commandTailLimit));
        }
    }

    std::span<const std::string> args_;
    bool launcher_;
    ParsedOptions result_;
};

}  // namespace

size_t commandTailLength(std::span<const std::string> args) {
    size_t length = 0;
    for (const std::string& arg : args) {
        // Each word counts one character more than its own length: "a" and "bc" make 2 + 3 = 5. No
        // words give 0.
        length += 1 + arg.size();
    }
    return length;
}

// Accepts decimal digits only, so signs and spaces are refused. Leading zeros pass ("007" is 7),
// but a value of 0 does not.
std::optional<uint64_t> parsePositive(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, as the unsigned product would wrap silently. The largest value
        // ends in 5: with 1844674407370955161 read so far, a digit 5 still fits and a 6 is
        // refused.
        if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    if (value == 0) {
        return std::nullopt;
    }
    return value;
}

std::string fileExtension(std::string_view path) {
    // The directory part is cut off first, so the dot in "dir.d/file" does not count.
    const size_t slash = path.rfind('/');
    const std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = base.rfind('.');
    // A name that merely starts with its only dot, such as ".png", has no extension. "a." also
    // gives an empty one, through the substr() below.
    if (dot == std::string_view::npos || dot == 0) {
        return {};
    }
    std::string ext(base.substr(dot + 1));
    for (char& c : ext) {
        // std::tolower() is undefined for negative values other than EOF, which a plain char above
        // 0x7F can be; hence the cast. Callers can then compare with lower-case names, and "A.PNG"
        // passes as png.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext;
}

ParsedOptions parseHostOptions(std::span<const std::string> args, bool launcher) {
    return Parser(args, launcher).run();
}

// Only the head differs between the launcher and a single program; the option list is shared. It
// is plain text, not derived from the parser's table, so a new option has to be added in both
// places.
std::string hostUsage(std::string_view executable, bool launcher) {
    std::string u = "usage: ";
    u += executable;
    if (launcher) {
        u += " [OPTIONS] [PROGRAM [ARG...]]\n"
             "       show [OPTIONS] --sequence P1,P2,...\n"
             "Plays the show (tunnel, picshow, vectors, endscroll), one PROGRAM with its\n"
             "command tail, or a sequence of programs, on one emulated PC.\n";
    } else {
        u += " [OPTIONS] [--] [ARG...]\n"
             "Runs this program on the emulated PC; ARG... make its command tail.\n";
    }
    u += "Options:\n"
         "  --record FILE      no window: encode the frames to FILE with ffmpeg\n"
         "                     (H.264 in .mp4, .mov, .m4v, .avi, .nut or .ts)\n"
         "  --trace FILE       one line per frame: FRAME PROGRAM CRC32\n"
         "  --snapshot N:FILE  save frame N as .png or .ppm (repeatable)\n"
         "  --key N            a keystroke arrives at the start of frame N (repeatable)\n"
         "  --max-frames N     stop after frame N\n"
         "  --headless         no window and no recording\n"
         "  --sequence P1,...  run these programs in order\n"
         "  --help             this text\n"
         "Without a display and without --record, the run is recorded to show.mp4.\n";
    return u;
}

}  // namespace pc
