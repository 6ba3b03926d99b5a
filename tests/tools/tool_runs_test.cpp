// The converters and generators run as the build runs them: a bad command
// line, an input that is no input, or an output that cannot be written all
// end with one line on stderr, a failing exit status, and nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "indexed_png.h"
#include "run_tool.h"

namespace {

using tooltest::folderNames;
using tooltest::freshFolder;
using tooltest::readBytes;
using tooltest::runTool;
using tooltest::writeBytes;

// The name is also the prefix the tool puts before its error line, which the tests check; the path
// comes from a macro the build defines.
struct Tool {
    const char* name;
    const char* path;
};
const Tool assetconvTool{"assetconv", ASSETCONV_PATH};
const Tool msgconvTool{"msgconv", MSGCONV_PATH};
const Tool textconvTool{"textconv", TEXTCONV_PATH};
const Tool pointconvTool{"pointconv", POINTCONV_PATH};

// The inputs every run below starts from, all kept by their rules, in
// FOLDER/in; the outputs go to FOLDER/out.
void writeInputs(const std::string& folder) {
    const std::string in = folder + "/in";
    std::filesystem::create_directories(in);
    // The folder out starts empty, and the tests compare its complete list of names after a run,
    // so nothing else may be put there.
    std::filesystem::create_directories(folder + "/out");
    writeBytes(in + "/msg.txt", "Hello\nworld\n");
    // Two lines of two columns using only A and B, to match textRules. A change here needs the
    // same change there.
    writeBytes(in + "/text.txt", "AB\nBA\n");
    std::string points;
    // The eight corners of a cube from -10 to 10 and its centre: nine points, which is what
    // --count 9 and --range -10 10 in pointRules ask for.
    for (const char* corner : {"-10 -10 -10", "-10 -10 10", "-10 10 -10", "-10 10 10", "10 -10 -10",
                               "10 -10 10", "10 10 -10", "10 10 10", "0 0 0"}) {
        points += std::string(corner) + "\n";
    }
    writeBytes(in + "/points.txt", points);
    assetconv::IndexedImage image;
    image.width = 8;
    image.height = 4;
    // 8 times 4 is 32 pixels, each with its own palette index from 0 to 31.
    for (int i = 0; i < 32; ++i) {
        image.pixels.push_back(static_cast<uint8_t>(i));
    }
    for (int i = 0; i < 256; ++i) {
        // Greys in steps of 4 from 0 to 252, starting again every 64 entries: entry 63 gives 252,
        // entry 64 gives 0. The largest value still fits a byte.
        const auto v = static_cast<uint8_t>((i % 64) * 4);
        image.palette.push_back({v, v, v});
    }
    assetconv::writeIndexedPng(in + "/pic.png", image);
}

// A command line whose words starting with '@' are paths in the folder.
std::vector<std::string> inFolder(const std::vector<std::string>& words,
                                  const std::string& folder) {
    std::vector<std::string> args;
    for (const std::string& w : words) {
        // The empty check comes first because an empty word has no first character to look at.
        // "@out/a.h" becomes FOLDER/out/a.h, while words such as /dev/zero pass unchanged.
        args.push_back(!w.empty() && w[0] == '@' ? folder + "/" + w.substr(1) : w);
    }
    return args;
}

// Takes the first list by value, so the shared constant lists below are never altered by the
// commands built from them.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> outputOptions = {"--header", "@out/a.h", "--source", "@out/a.cpp"};
const std::vector<std::string> msgRules = {"--namespace", "ns", "--symbol", "Msg", "--lines", "2"};
const std::vector<std::string> textRules = {
    "--namespace", "ns", "--symbol", "Text", "--lines", "2", "--columns", "2", "--allowed", "AB"};
// The --include path differs from the bare file name a.h, so a run can show that the generated
// source uses this option and not the name of the header file.
const std::vector<std::string> pointRules = {
    "--include", "out/a.h", "--namespace", "ns", "--symbol",   "Points", "--count",
    "9",         "--range", "-10",         "10", "--face-gap", "1"};
// Kept out of pointRules so that a row can give its own --cells and --spread without repeating an
// option.
const std::vector<std::string> spread = {"--cells", "2", "--spread", "2"};
const std::vector<std::string> pictureRules = {"--namespace", "ns",        "--pixels", "Pixels",
                                               "linear",      "--palette", "Colours"};

// The extra words go last, after a complete and valid command line. Adding an option that msgRules
// already holds therefore makes it a repeat: msg({"--lines", "3"}) is refused for giving --lines
// twice, not for the 3.
std::vector<std::string> msg(const std::vector<std::string>& extra = {}) {
    return plus(plus(plus({"@in/msg.txt"}, outputOptions), msgRules), extra);
}
std::vector<std::string> text(const std::vector<std::string>& extra = {}) {
    return plus(plus(plus({"@in/text.txt"}, outputOptions), textRules), extra);
}
// The input is a parameter so that a row can put /dev/zero in place of the good points. Unlike
// points(), it adds no --cells or --spread unless told to.
std::vector<std::string> pointsFrom(const std::string& input,
                                    const std::vector<std::string>& extra = {}) {
    return plus(plus(plus({input}, outputOptions), pointRules), extra);
}
// A list passed here replaces the default instead of adding to it: points({"--cells", "2"}) has no
// --spread at all, which is the fault that row wants.
std::vector<std::string> points(const std::vector<std::string>& extra = spread) {
    return pointsFrom("@in/points.txt", extra);
}
std::vector<std::string> picture(const std::vector<std::string>& extra = {}) {
    return plus(plus(plus({"@in/pic.png"}, outputOptions), pictureRules), extra);
}

// One failing run. The status is 2 for a command line that is refused and 1 for an input or output
// that fails once the command line is accepted. The first field becomes part of the test's name,
// so it has to be unique and made of letters and digits.
struct ToolCase {
    const char* what;
    Tool tool;
    std::vector<std::string> args;
    int exitCode;
    const char* message;  // what the one line on stderr holds
};

// Gives "" if the first newline is also the last character, and otherwise the whole text, so that
// a failed comparison prints it. Empty text gives "" as well, because find returns npos and size()
// - 1 wraps round to the same value; the callers' check for the tool's name catches a silent tool.
std::string oneLineWithout(const std::string& errors) {
    return errors.find('\n') == errors.size() - 1 ? "" : errors;
}

class ToolRuns : public ::testing::TestWithParam<ToolCase> {};

TEST_P(ToolRuns, FailWithOneLineAndWriteNothing) {
    const ToolCase& r = GetParam();
    const std::string folder = freshFolder("runs");
    writeInputs(folder);
    // Taken after the inputs are written and before the tool starts, so any difference later comes
    // from the run.
    const std::vector<std::string> inputsBefore = folderNames(folder + "/in");
    const std::string pictureBefore = readBytes(folder + "/in/pic.png");
    const tooltest::ToolResult result = runTool(r.tool.path, inFolder(r.args, folder));
    EXPECT_EQ(result.exitCode, r.exitCode) << result.errors;
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the tool's name.
    EXPECT_EQ(result.errors.rfind(std::string(r.tool.name) + ": ", 0), 0u) << result.errors;
    EXPECT_NE(result.errors.find(r.message), std::string::npos) << result.errors;
    EXPECT_EQ(oneLineWithout(result.errors), "");
    // Comparing names with an empty list also catches a forgotten temporary file, not only a
    // finished output.
    EXPECT_EQ(folderNames(folder + "/out"), std::vector<std::string>{});
    EXPECT_EQ(folderNames(folder + "/in"), inputsBefore);
    // Some rows aim the header at this picture, and an overwrite would leave the list of names
    // unchanged, so its bytes are compared too.
    EXPECT_EQ(readBytes(folder + "/in/pic.png"), pictureBefore);
}

// Rows that test the value of an option already in the shared rules spell out the whole command
// line, since appending it would be refused as a repeat first. In SourceOverSamePaletteInput the
// file given to --same-palette-as counts as an input, though nothing exists at that path. Where
// the source cannot be written the header's path is good, so an empty out folder shows that the
// header was held back too. MessageBreaksARule fails because "Hello" is five characters wide and
// the limit is 3.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ToolRuns,
    ::testing::Values(
        ToolCase{"LinesTwice", textconvTool, text({"--lines", "2"}), 2,
                 "--lines is given more than once"},
        ToolCase{"LinesAbc", textconvTool,
                 plus(plus({"@in/text.txt"}, outputOptions),
                      {"--namespace", "ns", "--symbol", "T", "--lines", "abc", "--columns", "2",
                       "--allowed", "AB"}),
                 2, "--lines wants a whole number from 1 to 100000, not 'abc'"},
        ToolCase{"Lines67x", textconvTool,
                 plus(plus({"@in/text.txt"}, outputOptions),
                      {"--namespace", "ns", "--symbol", "T", "--lines", "67x", "--columns", "2",
                       "--allowed", "AB"}),
                 2, "--lines wants a whole number from 1 to 100000, not '67x'"},
        ToolCase{"CountAbc", pointconvTool,
                 plus(plus({"@in/points.txt"}, outputOptions),
                      {"--include", "a.h", "--namespace", "ns", "--symbol", "P", "--count", "abc",
                       "--range", "-10", "10", "--face-gap", "1"}),
                 2, "--count wants a whole number from 1 to"},
        ToolCase{"Forbid256", assetconvTool, picture({"--forbid", "3", "--forbid", "256"}), 2,
                 "--forbid wants a whole number from 0 to 255, not '256'"},
        ToolCase{"MaxComponent99", assetconvTool, picture({"--max-component", "99"}), 2,
                 "--max-component wants a whole number from 0 to 63, not '99'"},
        ToolCase{"SizeWithSpace", assetconvTool, picture({"--size", "8x 4"}), 2,
                 "--size's height wants a whole number"},
        ToolCase{"PaletteEntriesTwice", assetconvTool,
                 picture({"--palette-entries", "256", "--palette-entries", "2"}), 2,
                 "--palette-entries is given more than once"},
        ToolCase{"CellsNegative", pointconvTool, points({"--cells", "-3", "--spread", "2"}), 2,
                 "--cells wants a whole number from 1 to 64, not '-3'"},
        ToolCase{"Cells2000", pointconvTool, points({"--cells", "2000", "--spread", "2"}), 2,
                 "--cells wants a whole number from 1 to 64, not '2000'"},
        ToolCase{"SpreadNan", pointconvTool, points({"--cells", "2", "--spread", "nan"}), 2,
                 "--spread wants a number from 1 to 1e+06, not 'nan'"},
        ToolCase{"CellsWithoutSpread", pointconvTool, points({"--cells", "2"}), 2,
                 "--cells and --spread go together"},
        ToolCase{"RangeOutsideAVertex", pointconvTool,
                 plus(plus({"@in/points.txt"}, outputOptions),
                      {"--include", "a.h", "--namespace", "ns", "--symbol", "P", "--count", "9",
                       "--range", "-40000", "10", "--face-gap", "1"}),
                 2, "--range wants a whole number from -32768 to 32767, not '-40000'"},
        ToolCase{"MsgLinesTwice", msgconvTool, msg({"--lines", "3"}), 2,
                 "--lines is given more than once"},
        ToolCase{"MsgWidthZero", msgconvTool, msg({"--max-width", "0"}), 2,
                 "--max-width wants a whole number from 1 to 1000, not '0'"},
        ToolCase{"NamespaceInjection", msgconvTool,
                 plus(plus({"@in/msg.txt"}, outputOptions),
                      {"--namespace", "a b; int x", "--symbol", "Msg"}),
                 2, "--namespace wants a C++ namespace"},
        ToolCase{"SymbolNotAName", textconvTool,
                 plus(plus({"@in/text.txt"}, outputOptions),
                      {"--namespace", "a::b", "--symbol", "1x-y", "--lines", "2", "--columns", "2",
                       "--allowed", "AB"}),
                 2, "--symbol wants a C++ name"},
        ToolCase{"PixelsKeyword", assetconvTool,
                 plus(plus({"@in/pic.png"}, outputOptions),
                      {"--namespace", "ns", "--pixels", "int", "linear"}),
                 2, "--pixels wants a C++ name"},
        ToolCase{"IncludeWithQuote", pointconvTool,
                 plus(plus({"@in/points.txt"}, outputOptions),
                      {"--include", "a.h\"\n#include \"b.h", "--namespace", "ns", "--symbol", "P",
                       "--count", "9", "--range", "-10", "10", "--face-gap", "1"}),
                 2, "--include wants a path without quotes"},
        ToolCase{"HeaderOverInput", assetconvTool,
                 plus({"@in/pic.png", "--header", "@in/pic.png", "--source", "@out/a.cpp"},
                      pictureRules),
                 2, "is the same file as input"},
        ToolCase{"HeaderOverInputSpeltOtherwise", assetconvTool,
                 plus({"@in/pic.png", "--header", "@out/../in/./pic.png", "--source", "@out/a.cpp"},
                      pictureRules),
                 2, "is the same file as input"},
        ToolCase{"SourceOverHeader", msgconvTool,
                 plus({"@in/msg.txt", "--header", "@out/a.h", "--source", "@out/a.h"}, msgRules), 2,
                 "is the same file as output"},
        ToolCase{"SourceOverSamePaletteInput", assetconvTool,
                 picture({"--same-palette-as", "@out/a.cpp"}), 2, "is the same file as input"},
        ToolCase{"PointsFromZero", pointconvTool, pointsFrom("/dev/zero"), 1, "is larger than"},
        ToolCase{"MessageFromZero", msgconvTool, plus(plus({"/dev/zero"}, outputOptions), msgRules),
                 1, "is larger than"},
        ToolCase{"TextFromZero", textconvTool, plus(plus({"/dev/zero"}, outputOptions), textRules),
                 1, "is larger than"},
        ToolCase{"SourceInMissingFolder", textconvTool,
                 plus({"@in/text.txt", "--header", "@out/a.h", "--source", "/nonexistent/a.cpp"},
                      textRules),
                 1, "cannot write /nonexistent/a.cpp"},
        ToolCase{
            "SourceOnDevice", assetconvTool,
            plus({"@in/pic.png", "--header", "@out/a.h", "--source", "/dev/full"}, pictureRules), 1,
            "cannot write /dev/full"},
        ToolCase{
            "PointsSourceOnDevice", pointconvTool,
            plus({"@in/points.txt", "--header", "@out/a.h", "--source", "/dev/full"}, pointRules),
            1, "cannot write /dev/full"},
        ToolCase{"MessageBreaksARule", msgconvTool, msg({"--max-width", "3"}), 1,
                 "rule 'line width' broken"}),
    [](const ::testing::TestParamInfo<ToolCase>& param) { return std::string(param.param.what); });

TEST(ToolRuns, KeptRulesWriteBothOutputsAndSayNothing) {
    struct Case {
        Tool tool;
        std::vector<std::string> args;
        const char* include;  // how the source includes its header
    };
    // Three tools include the header by its bare file name; pointconv writes the path given with
    // --include.
    const Case cases[] = {{assetconvTool, picture(), "#include \"a.h\""},
                          {msgconvTool, msg(), "#include \"a.h\""},
                          {textconvTool, text(), "#include \"a.h\""},
                          {pointconvTool, points(), "#include \"out/a.h\""}};
    for (const Case& c : cases) {
        // A new folder for each tool, as all of them write the same two names and an earlier
        // tool's files would hide a missing output.
        const std::string folder = freshFolder("kept");
        writeInputs(folder);
        const tooltest::ToolResult result = runTool(c.tool.path, inFolder(c.args, folder));
        EXPECT_EQ(result.exitCode, 0) << c.tool.name << ": " << result.errors;
        EXPECT_EQ(result.errors, "") << c.tool.name;
        // The exact list shows that both files are there and that no temporary is left beside
        // them.
        EXPECT_EQ(folderNames(folder + "/out"), (std::vector<std::string>{"a.cpp", "a.h"}))
            << c.tool.name;
        EXPECT_NE(readBytes(folder + "/out/a.cpp").find(c.include), std::string::npos)
            << c.tool.name;
    }
}

// A disk that fills part way: the file size limit stops a write in the
// middle. What was there before stays, nothing half-written is left.
TEST(ToolRuns, AFullDiskLeavesTheOldOutputsAlone) {
    struct Case {
        const char* what;
        Tool tool;
        std::vector<std::string> args;
        // Compared whole with what folderNames returns, so the names must stand in that same
        // order.
        std::vector<std::string> outputs;  // in FOLDER/out
        // The largest size in bytes that the tool may give a file. It has to stay below the size
        // of at least one output, or the run succeeds and the row fails.
        rlim_t limit;
    };
    const Case cases[] = {
        // The source of the 8x4 picture is some 2 KiB, its header less.
        {"assetconv", assetconvTool, picture(), {"a.cpp", "a.h"}, 1500},
        {"textconv", textconvTool, text(), {"a.cpp", "a.h"}, 100},
        {"pointconv", pointconvTool, points(), {"a.cpp", "a.h"}, 100},
        {"picgen",
         {"picgen", PICGEN_PATH},
         {"@out"},
         {"first_picture.png", "second_picture.png"},
         50000},
        {"dotgen", {"dotgen", DOTGEN_PATH}, {"@out/dots.txt"}, {"dots.txt"}, 1000},
        {"texgen", {"texgen", TEXGEN_PATH}, {"@out/t.png"}, {"t.png"}, 1000},
    };
    for (const Case& c : cases) {
        const std::string folder = freshFolder("full");
        // The last three tools read none of these inputs, but they need the out folder that this
        // call creates.
        writeInputs(folder);
        for (const std::string& name : c.outputs) {
            // Old contents under each output name, so that a file cut short, emptied or removed
            // can be told from one left alone.
            writeBytes(folder + "/out/" + name, "before");
        }
        const tooltest::ToolResult result = runTool(c.tool.path, inFolder(c.args, folder), c.limit);
        // A write past the file size limit raises SIGXFSZ, which by default kills the process. A
        // plain exit status of 1 therefore means that the signal did not end the tool and that it
        // reported the failed write itself.
        EXPECT_EQ(result.exitCode, 1) << c.what << ": " << result.errors;
        EXPECT_EQ(result.errors.rfind(std::string(c.tool.name) + ": ", 0), 0u) << result.errors;
        EXPECT_NE(result.errors.find("cannot write"), std::string::npos) << result.errors;
        EXPECT_EQ(oneLineWithout(result.errors), "");
        // The old names and no others: a half-written temporary would show up here as an extra
        // name.
        EXPECT_EQ(folderNames(folder + "/out"), c.outputs) << c.what;
        for (const std::string& name : c.outputs) {
            // Every output is checked, including one small enough to fit the limit, because a set
            // that fails in one file must not replace the others.
            EXPECT_EQ(readBytes(folder + "/out/" + name), "before") << c.what << " " << name;
        }
    }
}

}  // namespace
