// The host command line, parsed in-process: which words are options, which
// make the command tail, and what is refused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/host/host_options.h"
#include "platform/host/output_paths.h"

namespace {

using pc::HostOptions;
using pc::parseHostOptions;

// With launcher true the first plain word names the program and the words after it are its tail.
// With false no word is taken as a program, so the first plain word already belongs to the tail.
pc::ParsedOptions parse(std::vector<std::string> args, bool launcher = true) {
    return parseHostOptions(args, launcher);
}

TEST(HostOptions, LauncherTakesProgramAndTail) {
    // The option --key is accepted in both spellings, value as the next word or after "=", and
    // repeating it adds frames in the order given. Options such as --trace are refused the second
    // time, as the bad cases below show.
    const auto p = parse({"--headless", "--key", "5", "--key=9", "mandel", "--trace", "Q"});
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.keyFrames, (std::vector<uint64_t>{5, 9}));
    EXPECT_EQ(p.options.program, "mandel");
    // After the program everything is its command tail, options or not.
    EXPECT_EQ(p.options.tail, (std::vector<std::string>{"--trace", "Q"}));
    EXPECT_FALSE(p.options.tracePath);
}

TEST(HostOptions, ProgramExecutableTailStartsAtFirstWordOrAfterDashes) {
    auto p = parse({"--max-frames", "70", "Q", "x"}, false);
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.maxFrames, 70u);
    EXPECT_FALSE(p.options.program);
    EXPECT_EQ(p.options.tail, (std::vector<std::string>{"Q", "x"}));

    // The "--" ends the host's options and is itself dropped, so --key lands in the tail and sets
    // no key frame.
    p = parse({"--headless", "--", "--key", "3"}, false);
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.keyFrames.empty());
    EXPECT_EQ(p.options.tail, (std::vector<std::string>{"--key", "3"}));
}

TEST(HostOptions, ValuesOfEveryOption) {
    const auto p = parse({"--record", "a.mov", "--trace=t.txt", "--snapshot", "12:s.png",
                          "--snapshot", "3:dir/x:y.PPM", "--sequence", "picshow,vectors"});
    ASSERT_EQ(p.error, "");
    const HostOptions& o = p.options;
    EXPECT_EQ(o.recordPath, "a.mov");
    EXPECT_EQ(o.tracePath, "t.txt");
    // An ASSERT rather than an EXPECT, because it leaves the test before the indexing below could
    // run past a shorter list.
    ASSERT_EQ(o.snapshots.size(), 2u);
    EXPECT_EQ(o.snapshots[0].frame, 12u);
    EXPECT_EQ(o.snapshots[0].path, "s.png");
    // Only the first colon separates: the rest is the file name.
    EXPECT_EQ(o.snapshots[1].frame, 3u);
    EXPECT_EQ(o.snapshots[1].path, "dir/x:y.PPM");
    EXPECT_EQ(o.sequence, (std::vector<std::string>{"picshow", "vectors"}));
}

struct BadCase {
    std::vector<std::string> args;
    std::string message;  // a part of the one-line error
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case as its command line
// instead of as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    for (const std::string& a : c.args) {
        *os << a << ' ';
    }
}

class BadCommandLine : public testing::TestWithParam<BadCase> {};

// An accepted command line fails here too: its error is empty, and no expected fragment can be
// found in it.
TEST_P(BadCommandLine, IsRefusedWithReason) {
    const auto p = parse(GetParam().args);
    EXPECT_NE(p.error.find(GetParam().message), std::string::npos) << p.error;
    EXPECT_EQ(p.error.find('\n'), std::string::npos);
}

// The twenty-digit frame number is beyond 64 bits, so overflow is refused like any other bad
// number. For a recording only a dot in the last path component counts: "x." and "dir.mp4/x" both
// have no extension. The last two cases are one character over the tail limit, counting a blank
// before each word: 1 + 126 = 127, and (1 + 1) + (1 + 124) = 127.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLine,
    testing::Values(BadCase{{"--bogus"}, "unknown option '--bogus'"},
                    BadCase{{"-x"}, "unknown option '-x'"},
                    BadCase{{"--headless=1"}, "takes no value"},
                    BadCase{{"--trace"}, "--trace needs a value"},
                    BadCase{{"--trace", "a", "--trace", "b"}, "given twice"},
                    BadCase{{"--key", "0"}, "not a positive frame number"},
                    BadCase{{"--key", "-4"}, "not a positive frame number"},
                    BadCase{{"--key", "+4"}, "not a positive frame number"},
                    BadCase{{"--key", "4x"}, "not a positive frame number"},
                    BadCase{{"--max-frames", "99999999999999999999"}, "not a positive frame"},
                    BadCase{{"--snapshot", "12"}, "is not N:FILE"},
                    BadCase{{"--snapshot", ":a.png"}, "not a positive frame number"},
                    BadCase{{"--snapshot", "7:"}, "has no file name"},
                    BadCase{{"--snapshot", "7:a.jpg"}, "must end in .png or .ppm"},
                    BadCase{{"--sequence", "a,,b"}, "comma-separated"},
                    BadCase{{"--sequence", "a,"}, "comma-separated"},
                    BadCase{{"--sequence", "a", "b"}, "exclude each other"},
                    BadCase{{"--headless", "--record", "x.mp4"}, "exclude each other"},
                    BadCase{{"--record", "x.gif"}, "video container"},
                    BadCase{{"--record", "x."}, "video container"},
                    BadCase{{"--record", "dir.mp4/x"}, "video container"},
                    BadCase{{"p", std::string(126, 'a')}, "the command tail is 127 characters"},
                    BadCase{{"p", "a", std::string(124, 'b')}, "DOS holds at most 126"}));

TEST(HostOptions, CommandTailUpToDosLimit) {
    // A blank before each word: " " + 125 characters is exactly 126.
    auto p = parse({"p", std::string(125, 'a')});
    EXPECT_EQ(p.error, "");
    // Without the launcher both words count, so the tail is (1 + 62) + (1 + 62) = 126, again
    // exactly the limit.
    p = parse({std::string(62, 'a'), std::string(62, 'b')}, false);
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(pc::commandTailLength(p.options.tail), 126u);
}

TEST(HostOptions, RecordingsInTheKnownContainersAnyCase) {
    for (const char* name : {"a.mp4", "b.MOV", "dir.x/c.ts", "d.Nut"}) {
        EXPECT_EQ(parse({"--record", name}).error, "") << name;
    }
}

// Outputs are told apart by the file they would land in, not by spelling.
TEST(OutputPaths, SameFileHoweverNamed) {
    const std::string dir = showtest::makeTempDir();
    const std::string a = dir + "/a.png";
    std::ofstream(a) << "x";
    ASSERT_EQ(symlink(a.c_str(), (dir + "/link.png").c_str()), 0);
    // A hard link has a path of its own that resolves to nothing else, so comparing resolved paths
    // cannot match it; the identity of the file on disk has to be compared.
    ASSERT_EQ(link(a.c_str(), (dir + "/hard.png").c_str()), 0);
    // The directory must exist, or a path through "sub/.." would not resolve.
    ASSERT_EQ(mkdir((dir + "/sub").c_str(), 0755), 0);
    EXPECT_TRUE(pc::sameOutputFile(a, dir + "/./a.png"));
    EXPECT_TRUE(pc::sameOutputFile(a, dir + "/sub/../a.png"));
    EXPECT_TRUE(pc::sameOutputFile(a, dir + "/link.png"));
    EXPECT_TRUE(pc::sameOutputFile(a, dir + "/hard.png"));
    // Neither name exists yet, so there is no file to compare: the answer has to come from the
    // resolved directory plus the last name.
    EXPECT_TRUE(pc::sameOutputFile(dir + "/new.png", dir + "/sub/../new.png"));
    EXPECT_FALSE(pc::sameOutputFile(a, dir + "/b.png"));
    EXPECT_FALSE(pc::sameOutputFile(dir + "/new.png", dir + "/sub/new.png"));
    showtest::removeTree(dir);
}

TEST(HostOptions, PositiveNumbers) {
    EXPECT_EQ(pc::parsePositive("1"), 1u);
    EXPECT_EQ(pc::parsePositive("18446744073709551615"), UINT64_MAX);
    // One more than the largest 64-bit value must give no result, not wrap round to 0.
    EXPECT_FALSE(pc::parsePositive("18446744073709551616"));
    EXPECT_FALSE(pc::parsePositive(""));
    // A leading blank is refused, although the strtoull family would skip it.
    EXPECT_FALSE(pc::parsePositive(" 1"));
}

TEST(HostOptions, Extensions) {
    // The extension comes back in lower case and without its dot, which lets callers compare it
    // directly.
    EXPECT_EQ(pc::fileExtension("a/b.c/Shot.PNG"), "png");
    EXPECT_EQ(pc::fileExtension("a.b/noext"), "");
    // A dot that begins the file name marks a hidden file, not an extension.
    EXPECT_EQ(pc::fileExtension(".hidden"), "");
}

}  // namespace
