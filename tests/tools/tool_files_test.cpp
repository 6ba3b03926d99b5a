// What every tool shares: strict numbers and options, C++ names, the size
// limit on inputs, where a path leads, and outputs written whole or not at all.
#include "tool_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "run_tool.h"

namespace {

using toolfiles::UsageError;
using tooltest::exists;
using tooltest::folderNames;
using tooltest::freshFolder;
using tooltest::readBytes;
using tooltest::writeBytes;

// The accepted range is -5 to 100, and both ends belong to it: -5 and 100 are taken, -6 and 101
// refused. The long row of nines is about 1e20, past the 9.2e18 a 64-bit number holds, so overflow
// has to end as a refusal and not as a wrapped or clamped value.
TEST(ToolNumbers, TakeOnlyWholeStringsInRange) {
    struct Case {
        const char* text;
        bool taken;
        long long value;
    };
    const Case cases[] = {
        {"0", true, 0},     {"67", true, 67},
        {"-5", true, -5},   {"100", true, 100},
        {"101", false, 0},  {"-6", false, 0},
        {"67x", false, 0},  {"abc", false, 0},
        {"", false, 0},     {" 1", false, 0},
        {"1 ", false, 0},   {"+1", false, 0},
        {"0x10", false, 0}, {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        // Refused rows carry a value of 0 that is never compared; only the exception counts for
        // them.
        if (c.taken) {
            EXPECT_EQ(toolfiles::parseInteger(c.text, "--n", -5, 100), c.value) << c.text;
            continue;
        }
        try {
            toolfiles::parseInteger(c.text, "--n", -5, 100);
            // Reached only if parseInteger returned, which for these rows is the failure. An
            // exception of another type passes the handler below and fails the test too.
            ADD_FAILURE() << "'" << c.text << "' taken";
        } catch (const UsageError& e) {
            // One line that names the option and the range.
            EXPECT_EQ(std::string(e.what()),
                      std::string("--n wants a whole number from -5 to 100, not '") + c.text + "'");
        }
    }
}

TEST(ToolNumbers, RealsRefuseNanInfinityAndOutOfRange) {
    EXPECT_DOUBLE_EQ(toolfiles::parseReal("1.5", "--spread", 1.0, 10.0), 1.5);
    EXPECT_DOUBLE_EQ(toolfiles::parseReal("10", "--spread", 1.0, 10.0), 10.0);
    // Each comparison with a NaN is false, so a check of the form "below low or above high" would
    // let one through. "1e" starts with a readable 1 and "1.5x" with 1.5, so the end of the string
    // has to be checked as well.
    for (const char* bad : {"nan", "NAN", "inf", "-inf", "0.5", "10.01", "1.5x", "", "1e"}) {
        EXPECT_THROW(toolfiles::parseReal(bad, "--spread", 1.0, 10.0), UsageError) << bad;
    }
}

TEST(ToolCommandLine, ReadsDeclaredOptionsAndRefusesTheRest) {
    // After the name comes the count of values. The third field lets an option be repeated, as
    // --forbid is below, and the fourth makes it required, as the "missing --header" row shows.
    const std::vector<toolfiles::DeclaredOption> declared = {
        {"--header", 1, false, true}, {"--range", 2}, {"--forbid", 1, true}};
    // "-3" begins with a dash but is a value: --range takes the two words after it whatever they
    // look like.
    const toolfiles::CommandLine c(
        {"in.txt", "--header", "a.h", "--range", "-3", "4", "--forbid", "1", "--forbid", "2"},
        declared);
    EXPECT_EQ(c.input(), "in.txt");
    EXPECT_EQ(c.value("--header"), "a.h");
    // The last argument picks the value within the option, counted from 0: -3 is value 0 and 4 is
    // value 1.
    EXPECT_EQ(c.integer("--range", -10, 10, 0), -3);
    EXPECT_EQ(c.integer("--range", -10, 10, 1), 4);
    // One inner list for each time the option was given, in command line order.
    EXPECT_EQ(c.all("--forbid"), (std::vector<std::vector<std::string>>{{"1"}, {"2"}}));
    EXPECT_FALSE(c.has("--missing"));

    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Rows about another fault still give --header, because leaving out a required option is a
    // fault of its own and could be reported instead.
    const Case refused[] = {
        {{"in", "--header", "a", "--header", "b"}, "--header is given more than once"},
        {{"in", "--header", "a", "--range", "1", "2", "--range", "1", "2"},
         "--range is given more than once"},
        {{"in", "--header"}, "--header needs a value"},
        {{"in", "--header", "a", "--range", "1"}, "--range needs 2 values"},
        {{"in", "--header", "a", "--colour", "1"}, "unknown option --colour"},
        {{"in", "other", "--header", "a"}, "more than one input file"},
        {{"--header", "a"}, "no input file"},
        {{"in"}, "missing --header"},
    };
    for (const Case& r : refused) {
        try {
            // The constructor alone has to find the fault; no value is asked for here.
            toolfiles::CommandLine(r.args, declared);
            ADD_FAILURE() << r.message << ": accepted";
        } catch (const UsageError& e) {
            EXPECT_EQ(std::string(e.what()), r.message);
        }
    }
}

// Turns a checker that throws into a yes or no, so one table can drive both name checks. Only
// UsageError counts as a refusal; anything else escapes and fails the test.
template <typename Check>
bool passes(Check check, const std::string& name) {
    try {
        check(name, "--name");
        return true;
    } catch (const UsageError&) {
        return false;
    }
}

TEST(ToolNames, OnlyCppIdentifiersAndNamespacesPass) {
    struct Case {
        const char* name;
        bool identifier;
        bool cppNamespace;
    };
    // A plain identifier is also a one-part namespace, so no row has true followed by false.
    // Keywords are refused alone and as a part ("a::class"), and "x\n" fails a matcher that
    // overlooks a final newline.
    const Case cases[] = {
        {"DotCloud", true, true},   {"_x1", true, true},          {"a::b", false, true},
        {"a::b::c2", false, true},  {"1x-y", false, false},       {"x-y", false, false},
        {"", false, false},         {"a b; int x", false, false}, {"a::", false, false},
        {"::a", false, false},      {"a:::b", false, false},      {"int", false, false},
        {"a::class", false, false}, {"x\n", false, false},        {"\xc3\xa9", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(passes(toolfiles::checkIdentifier, c.name), c.identifier) << c.name;
        EXPECT_EQ(passes(toolfiles::checkNamespace, c.name), c.cppNamespace) << c.name;
    }
}

TEST(ToolNames, IncludePathsCannotBreakTheirQuotes) {
    EXPECT_NO_THROW(toolfiles::checkIncludePath("vectors/assets/dot_cloud.h", "--include"));
    // The path ends up between quotes in an #include line: a quote would close it early, and a
    // newline would start a line of its own in the generated source.
    for (const char* bad : {"", "a\".h", "a\\b.h", "a\n#include <x>", "a\r.h", "a\t.h"}) {
        EXPECT_THROW(toolfiles::checkIncludePath(bad, "--include"), UsageError) << bad;
    }
}

TEST(ToolInput, IsReadWholeUpToItsLimitAndRefusedPastIt) {
    const std::string folder = freshFolder("input");
    writeBytes(folder + "/ten", "0123456789");
    // The limit is inclusive: ten bytes pass with a limit of 10 and are refused with 9, not cut
    // short.
    EXPECT_EQ(toolfiles::readFile(folder + "/ten", 10), "0123456789");
    EXPECT_THROW(toolfiles::readFile(folder + "/ten", 9), toolfiles::ToolError);
    // A file without end stops at the limit instead of eating the memory.
    EXPECT_THROW(toolfiles::readFile("/dev/zero"), toolfiles::ToolError);
    EXPECT_THROW(toolfiles::readFile(folder + "/none"), toolfiles::ToolError);
}

TEST(ToolPaths, ResolveAsTheKernelWould) {
    // Resolved first, because the temporary folder may itself lie behind a link and the expected
    // paths below are compared as text.
    const std::string folder = toolfiles::resolvePath(freshFolder("paths"));
    ASSERT_EQ(::mkdir((folder + "/sub").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("sub", (folder + "/link").c_str()), 0);
    // A chain of links whose last target does not exist yet.
    ASSERT_EQ(::symlink("../sub/later.h", (folder + "/sub/dangling").c_str()), 0);
    // A relative target is read from the folder that holds the link: chain leads to link/dangling,
    // link to sub, and sub/dangling to ../sub/later.h, which gives sub/later.h.
    ASSERT_EQ(::symlink("link/dangling", (folder + "/chain").c_str()), 0);
    ASSERT_EQ(::symlink(folder.c_str(), (folder + "/sub/top").c_str()), 0);
    struct Case {
        std::string path;
        std::string leadsTo;
    };
    const Case cases[] = {
        {folder + "/sub/a.h", folder + "/sub/a.h"},
        {folder + "/./sub//a.h", folder + "/sub/a.h"},
        {folder + "/sub/../sub/a.h", folder + "/sub/a.h"},
        {folder + "/link/a.h", folder + "/sub/a.h"},
        {folder + "/link/../a.h", folder + "/a.h"},  // ".." of the link's target
        {folder + "/chain", folder + "/sub/later.h"},
        {folder + "/sub/top/sub/top/link", folder + "/sub"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toolfiles::resolvePath(c.path), c.leadsTo) << c.path;
    }
    // A link to itself never reaches a target, so the walk has to give up with an error.
    ASSERT_EQ(::symlink("loop", (folder + "/loop").c_str()), 0);
    EXPECT_THROW(toolfiles::resolvePath(folder + "/loop/a.h"), toolfiles::ToolError);
}

TEST(ToolPaths, AnOutputMayBeNeitherAnInputNorTheOtherOutput) {
    const std::string folder = toolfiles::resolvePath(freshFolder("overlaps"));
    writeBytes(folder + "/in.png", "picture");
    // A hard link has no target to resolve, so comparing resolved paths cannot find it; the files
    // themselves have to be compared.
    ASSERT_EQ(::link((folder + "/in.png").c_str(), (folder + "/hard.png").c_str()), 0);
    // Made before the folder out exists, which symlink allows. The target new.h is never created,
    // so this pair can only be matched by path.
    ASSERT_EQ(::symlink("out/new.h", (folder + "/to_new").c_str()), 0);
    ASSERT_EQ(::mkdir((folder + "/out").c_str(), 0755), 0);
    const std::string in = folder + "/in.png";
    struct Case {
        std::vector<std::string> outputs;
        bool refused;
    };
    const Case cases[] = {
        {{folder + "/out/a.h", folder + "/out/a.cpp"}, false},
        {{in, folder + "/out/a.cpp"}, true},
        {{folder + "/out/a.h", folder + "/./in.png"}, true},
        {{folder + "/out/../in.png", folder + "/out/a.cpp"}, true},
        {{folder + "/hard.png", folder + "/out/a.cpp"}, true},
        {{folder + "/out/a.h", folder + "/out/a.h"}, true},
        {{folder + "/out/a.h", folder + "/out/./a.h"}, true},
        {{folder + "/to_new", folder + "/out/new.h"}, true},  // neither exists yet
    };
    for (const Case& c : cases) {
        bool refused = false;
        try {
            toolfiles::refuseOverlaps({in}, c.outputs);
        } catch (const UsageError& e) {
            refused = true;
            EXPECT_NE(std::string(e.what()).find("is the same file as"), std::string::npos);
        }
        EXPECT_EQ(refused, c.refused) << c.outputs[0] << " " << c.outputs[1];
    }
}

// After a failed write the folder holds what it held before: no output, no
// temporary, an old output unchanged.
TEST(ToolOutputs, AreWrittenWholeOrNotAtAll) {
    // The folder is shared by all rows. Each failure must leave it as it was, or the next row's
    // checks fail too.
    const std::string folder = freshFolder("outputs");
    writeBytes(folder + "/old.h", "old header");
    struct Case {
        const char* what;
        std::string secondPath;
    };
    const Case cases[] = {
        {"a missing folder", "/nonexistent/a.cpp"},
        {"a device", "/dev/full"},
        {"a folder", folder},
        {"a file as folder", folder + "/old.h/a.cpp"},
    };
    for (const Case& c : cases) {
        // The bad path comes last, after one output that replaces a file and one that creates one.
        // Writing them one by one would already have changed the folder when the failure comes.
        EXPECT_THROW(toolfiles::writeOutputs({{folder + "/old.h", "new header"},
                                              {folder + "/new.h", "new"},
                                              {c.secondPath, "source"}}),
                     toolfiles::ToolError)
            << c.what;
        EXPECT_EQ(folderNames(folder), (std::vector<std::string>{"old.h"})) << c.what;
        EXPECT_EQ(readBytes(folder + "/old.h"), "old header") << c.what;
    }
    // The same folder still accepts a good set after the failures: one file replaced, one created.
    toolfiles::writeOutputs({{folder + "/old.h", "new header"}, {folder + "/a.cpp", "source"}});
    EXPECT_EQ(folderNames(folder), (std::vector<std::string>{"a.cpp", "old.h"}));
    EXPECT_EQ(readBytes(folder + "/old.h"), "new header");
    EXPECT_EQ(readBytes(folder + "/a.cpp"), "source");
}

TEST(ToolOutputs, ASymlinkedOutputIsWrittenThrough) {
    const std::string folder = freshFolder("through");
    ASSERT_EQ(::symlink("real.h", (folder + "/link.h").c_str()), 0);
    toolfiles::writeFile(folder + "/link.h", "text");
    // real.h did not exist before, so text found here shows that the link was followed. Reading
    // link.h alone would also succeed if the link had been replaced by a plain file.
    EXPECT_EQ(readBytes(folder + "/real.h"), "text");
    EXPECT_EQ(readBytes(folder + "/link.h"), "text");
}

}  // namespace
