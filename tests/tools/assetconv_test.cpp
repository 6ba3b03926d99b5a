// The asset converter: its verdicts on broken pictures, and its layouts.
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "asset_error.h"
#include "asset_rules.h"
#include "indexed_png.h"
#include "layouts.h"

namespace {

// The prefix keeps these files apart from others in the shared temporary folder.
std::string tempPath(const std::string& name) {
    return ::testing::TempDir() + "assetconv_" + name;
}

// An 8x4 picture whose pixel (x, y) has colour 8y + x, on a grey ramp palette
// of exact 6-bit values.
assetconv::IndexedImage smallPicture() {
    assetconv::IndexedImage image;
    image.width = 8;
    image.height = 4;
    for (int i = 0; i < 32; ++i) {
        image.pixels.push_back(static_cast<uint8_t>(i));
    }
    image.palette.resize(256);
    for (size_t i = 0; i < image.palette.size(); ++i) {
        // The ramp wraps: entry 43 is 172 and entry 44 is black again. No entry goes past 43 in
        // 6-bit terms, so the untouched picture passes --max-component 43.
        const auto v = static_cast<uint8_t>((i % 44) * 4);  // 6-bit 0 to 43, as v * 4
        image.palette[i] = {v, v, v};
    }
    return image;
}

// Returns void because ASSERT_NE needs that. A failed open ends only this helper, and the calling
// test carries on.
void writeRgbPng(const std::string& path, int width, int height) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One row serves for the whole picture: at width 8 it is 24 bytes of 0x40, an even grey.
    std::vector<png_byte> row(static_cast<size_t>(width) * 3, 0x40);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

// The status is what pclose returns, a wait status and not the plain exit code. The tests
// therefore only compare it with 0.
struct RunResult {
    int status = 0;
    std::string output;
};

// Goes through the shell, which splits `rules` into separate options; that is how one string can
// carry several. The shell also merges stderr into the pipe, so `output` holds both streams in one
// text.
RunResult runConverter(const std::string& input, const std::string& rules) {
    const std::string base = tempPath("out");
    const std::string command = std::string(ASSETCONV_PATH) + " " + input + " --header " + base +
                                ".h --source " + base + ".cpp --namespace fixture " +
                                "--pixels Picture planar-halves --palette Colours " + rules +
                                " 2>&1";
    RunResult result;
    std::FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 256> buffer{};
    // A line longer than 255 characters arrives in pieces, which the appending joins again.
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        result.output += buffer.data();
    }
    result.status = pclose(pipe);
    return result;
}

// The name does three jobs: it picks the damage done to the picture, names the PNG file and
// becomes the test's name.
struct BrokenCase {
    const char* name;
    const char* rules;
    const char* rule;  // the rule the message must name
};

class ConverterRejects : public ::testing::TestWithParam<BrokenCase> {};

// Each fixture breaks exactly one rule; the build must stop and say which.
TEST_P(ConverterRejects, NamesTheFileAndTheRule) {
    const BrokenCase& c = GetParam();
    assetconv::IndexedImage image = smallPicture();
    const std::string path = tempPath(std::string(c.name) + ".png");
    const std::string name = c.name;
    if (name == "rgb") {
        // This picture has to be written by libpng directly, since an IndexedImage can only
        // describe a palette picture.
        writeRgbPng(path, 8, 4);
    } else {
        if (name == "forbidden") {
            // Pixel 13 is (5, 1), as 8 * 1 + 5 = 13. The palette has 256 entries, so 254 is a
            // valid index and only the --forbid rule is broken.
            image.pixels[13] = 254;
        } else if (name == "bright") {
            // 252 is an exact 6-bit value, 63, so the entry breaks the brightness limit of 43 but
            // not the 6-bit rule.
            image.palette[200] = {0, 63 * 4, 0};
        } else if (name == "inexact") {
            image.palette[7] = {129, 0, 0};  // between 32 * 4 and 32 widened (130)
        } else if (name == "otherpalette") {
            assetconv::IndexedImage other = smallPicture();
            // Entry 3 is {12, 12, 12} in the tested picture. The new value is still exact in 6
            // bits (1, 2, 3), so the reference is a valid picture that merely differs.
            other.palette[3] = {4, 8, 12};
            assetconv::writeIndexedPng(tempPath("reference.png"), other);
        }
        // The "size" and "notallowed" cases reach this with the picture unchanged: there it is the
        // options that the good picture fails to meet.
        assetconv::writeIndexedPng(path, image);
    }
    // The reference's path is known only at run time, so it is appended here to the option that
    // the case table leaves without its value.
    const std::string rules = name == "otherpalette"
                                  ? std::string(c.rules) + " " + tempPath("reference.png")
                                  : std::string(c.rules);
    const RunResult r = runConverter(path, rules);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find(path), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(c.rule), std::string::npos) << r.output;
}

// The third string is looked for anywhere in the output, so it must match the converter's wording.
// In "notallowed" the pixels run from 0 to 31 and 2 is the first colour outside the list.
// "inexact" gives no option, as the 6-bit check needs none.
INSTANTIATE_TEST_SUITE_P(
    Rules, ConverterRejects,
    ::testing::Values(BrokenCase{"size", "--size 320x400", "exact size"},
                      BrokenCase{"rgb", "--size 8x4", "indexed 8-bit"},
                      BrokenCase{"forbidden", "--forbid 254", "forbidden colour"},
                      BrokenCase{"notallowed", "--allow 0 --allow 1", "allowed colours"},
                      BrokenCase{"bright", "--max-component 43", "maximum component"},
                      BrokenCase{"inexact", "", "6-bit palette"},
                      BrokenCase{"otherpalette", "--same-palette-as", "same palette"}),
    [](const ::testing::TestParamInfo<BrokenCase>& param) {
        return std::string(param.param.name);
    });

// Found by the PNG fuzzer: an indexed PNG whose header says 262144 x 25088
// pixels (its chunks' CRCs right, its image data a few bytes) made the
// converter allocate 6.5 GB before libpng could notice the data was short.
TEST(Converter, RefusesAHeaderTooLargeForAnyPictureOfTheShow) {
    static constexpr unsigned char hugeHeader[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52"
        "\x00\x04\x00\x00\x00\x00\x62\x00\x08\x03\x00\x00\x00\x13\x7a\xea"
        "\x93\x00\x00\x00\x0c\x50\x4c\x54\x45\x00\x41\x00\x04\xff\x04\xff"
        "\xff\x00\x00\x04\xf3\xc3\xbf\x88\xa2\x00\x00\x00\x12\x49\x44\x41"
        "\x54\x78\x9c\x63\x60\x60\x64\x62\x66\x89\x50\x60";
    const std::string path = tempPath("huge_header.png");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // The size comes from the array because the data contains zero bytes, where strlen would stop.
    // The 1 taken off is the literal's closing NUL.
    ASSERT_EQ(std::fwrite(hugeHeader, 1, sizeof hugeHeader - 1, file), sizeof hugeHeader - 1);
    std::fclose(file);
    try {
        (void)assetconv::readPng(path);
        // FAIL returns from the test instead of throwing, so the handler below does not see it.
        FAIL() << "the file was read";
    } catch (const assetconv::AssetError& e) {
        EXPECT_EQ(e.rule(), "readable PNG");
        // The mention of IHDR shows that the header itself was refused, not the short image data
        // after it.
        EXPECT_NE(std::string(e.what()).find("IHDR"), std::string::npos) << e.what();
    }
}

TEST(Converter, AcceptsAPictureThatKeepsEveryRule) {
    const std::string path = tempPath("good.png");
    assetconv::writeIndexedPng(path, smallPicture());
    std::string allowed;
    // Lists exactly the colours the picture uses, 0 to 31. Each piece starts with a space, so the
    // list can be joined straight onto the path below.
    for (int colour = 0; colour < 32; ++colour) {
        allowed += " --allow " + std::to_string(colour);
    }
    // The picture is its own palette reference, so that comparison must hold.
    const RunResult r = runConverter(
        path, "--size 8x4 --forbid 254 --max-component 43 --same-palette-as " + path + allowed);
    EXPECT_EQ(r.status, 0) << r.output;
    // A successful run prints nothing on either stream.
    EXPECT_TRUE(r.output.empty()) << r.output;
}

TEST(Layouts, PlanarHalvesPutEachPixelWhereThePlaneHoldsIt) {
    const assetconv::IndexedImage image = smallPicture();
    const auto halves = assetconv::arrangePixels(image, assetconv::Layout::PlanarHalves);
    ASSERT_EQ(halves.size(), 2u);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            // 2 bytes a row in each plane, 2 rows a half: 4 bytes a block.
            const auto& half = halves[static_cast<size_t>(y / 2)];
            ASSERT_EQ(half.size(), 16u);
            // Plane first, then row within the half, then group of four pixels. Pixel (5, 3) is in
            // half 1 at 1 * 4 + 1 * 2 + 1 = 7, and its colour is 8 * 3 + 5 = 29.
            const size_t at = static_cast<size_t>((x % 4) * 4 + (y % 2) * 2 + x / 4);
            EXPECT_EQ(half[at], 8 * y + x) << x << "," << y;
        }
    }
}

TEST(Layouts, LinearKeepsRowsAndPlanarNeedsWholeGroups) {
    const assetconv::IndexedImage image = smallPicture();
    const auto linear = assetconv::arrangePixels(image, assetconv::Layout::Linear);
    ASSERT_EQ(linear.size(), 1u);
    EXPECT_EQ(linear[0], image.pixels);
    assetconv::IndexedImage odd = image;
    // The pixels are cut to 6 * 4 = 24 to fit the new width, which leaves the width not being a
    // multiple of 4 as the only thing to refuse.
    odd.width = 6;
    odd.pixels.resize(24);
    EXPECT_THROW(assetconv::arrangePixels(odd, assetconv::Layout::Planar), std::exception);
}

TEST(SixBit, BothWidenedFormsComeBackExactly) {
    // The two forms differ from 16 up: 32 is 128 as v * 4 but 130 when its top bits are repeated
    // below. Both must give 32.
    for (int v = 0; v < 64; ++v) {
        EXPECT_EQ(assetconv::toSixBit(v * 4), v);
        EXPECT_EQ(assetconv::toSixBit(v << 2 | v >> 4), v);
    }
    EXPECT_FALSE(assetconv::toSixBit(129));
    EXPECT_FALSE(assetconv::toSixBit(255 - 1));  // 63 * 4 + 2
    assetconv::IndexedImage image;
    image.palette = {{0, 0, 0}, {255, 130, 4}};
    // Two colours are padded to 24 entries of 3 bytes, 72 in all. The second colour starts at byte
    // 3, where 255, 130 and 4 become 63, 32 and 1.
    const std::vector<uint8_t> palette = assetconv::sixBitPalette(image, 24);
    ASSERT_EQ(palette.size(), 72u);
    EXPECT_EQ(palette[3], 63);
    EXPECT_EQ(palette[4], 32);
    EXPECT_EQ(palette[5], 1);
    EXPECT_EQ(palette[6], 0);  // padding
}

}  // namespace
