// Every generator reproduces its committed assets byte for byte: the files
// under <program>/assets are its output, and the build converts those.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run_tool.h"

namespace {

// The name labels the test and its output folder, so it must be unique and fit for both.
struct Generator {
    const char* name;
    const char* path;
    std::vector<std::string> args;    // '@' stands for the output folder
    std::vector<std::string> assets;  // what it writes, under SOURCE_DIR
};

std::vector<Generator> generators() {
    std::vector<Generator> list = {
        {"picgen",
         PICGEN_PATH,
         {"@"},
         {"picshow/assets/first_picture.png", "picshow/assets/second_picture.png"}},
        {"texgen",
         TEXGEN_PATH,
         {"@/rotozoom_texture.png"},
         {"vectors/assets/rotozoom_texture.png"}},
        {"dotgen", DOTGEN_PATH, {"@/dot_cloud.txt"}, {"vectors/assets/dot_cloud.txt"}},
        {"ornamentgen", ORNAMENTGEN_PATH, {"@"}, {"endscroll/assets/background_picture.png"}},
        {"backdropgen", BACKDROPGEN_PATH, {"@/backdrop.png"}, {"mandel/assets/backdrop.png"}},
#ifdef FONTGEN_PATH
        // Built only where FreeType is, and run with the font it was made from.
        {"fontgen", FONTGEN_PATH, {FONTGEN_FONT, "@"}, {"endscroll/assets/font_picture.png"}},
#endif
    };
    return list;
}

// With no slash in the path, npos + 1 wraps to 0 and the whole string is returned.
std::string baseName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

class Generators : public ::testing::TestWithParam<Generator> {};

TEST_P(Generators, ReproduceTheirCommittedAssets) {
    const Generator& g = GetParam();
    // The folder starts out empty, so whatever is in it afterwards was written by this run.
    const std::string folder = tooltest::freshFolder(std::string("gen_") + g.name);
    std::vector<std::string> args;
    for (const std::string& a : g.args) {
        // Only a leading '@' is replaced: "@/dot_cloud.txt" becomes the folder followed by
        // "/dot_cloud.txt", and "@" alone becomes the folder.
        args.push_back(!a.empty() && a[0] == '@' ? folder + a.substr(1) : a);
    }
    const tooltest::ToolResult result = tooltest::runTool(g.path, args);
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::vector<std::string> written;
    for (const std::string& asset : g.assets) {
        written.push_back(baseName(asset));
        const std::string committed = tooltest::readBytes(std::string(SOURCE_DIR) + "/" + asset);
        // readBytes gives an empty string for a file it cannot open. Without this check, an asset
        // missing on both sides would compare as equal.
        ASSERT_FALSE(committed.empty()) << asset;
        // Compared inside EXPECT_TRUE so that a mismatch does not print the binary contents of
        // both files.
        EXPECT_TRUE(tooltest::readBytes(folder + "/" + baseName(asset)) == committed)
            << g.name << " no longer writes " << asset;
    }
    // folderNames returns sorted names, so the expected list is sorted too. A stray extra file
    // fails the test just as a missing one does.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(tooltest::folderNames(folder), written);
}

INSTANTIATE_TEST_SUITE_P(All, Generators, ::testing::ValuesIn(generators()),
                         [](const ::testing::TestParamInfo<Generator>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
