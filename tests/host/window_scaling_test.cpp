// The window's arithmetic: where the picture goes, the size the window opens
// at, when the pointer hides, and the sharp-bilinear scaling into the
// window's framebuffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/host/frame_scaler.h"
#include "platform/host/window_geometry.h"

namespace {

using pc::Area;
using pc::ScaleTap;

TEST(WindowGeometry, PictureIsTheLargestCentredFourByThreeArea) {
    struct Case {
        int w, h;
        Area want;
    };
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}},  {1920, 1080, {240, 0, 1440, 1080}},
        {640, 600, {0, 60, 640, 480}}, {1280, 1024, {0, 32, 1280, 960}},
        {641, 480, {0, 0, 640, 480}},  // half a pixel of bar goes left
        {320, 240, {0, 0, 320, 240}},  {1001, 333, {278, 0, 444, 333}},
    };
    for (const Case& c : cases) {
        const Area a = pc::fitFourByThree(c.w, c.h);
        EXPECT_EQ(a.x, c.want.x) << c.w << "x" << c.h;
        EXPECT_EQ(a.y, c.want.y) << c.w << "x" << c.h;
        EXPECT_EQ(a.width, c.want.width) << c.w << "x" << c.h;
        EXPECT_EQ(a.height, c.want.height) << c.w << "x" << c.h;
    }
}

TEST(WindowGeometry, OpensAtTheLargestMultipleOf640x480InFourFifthsOfTheDesktop) {
    struct Case {
        int w, h;
        pc::Size want;
    };
    const Case cases[] = {
        {0, 0, {640, 480}},                // unknown
        {-1, 900, {640, 480}},             // unknown
        {640, 480, {640, 480}},            // smaller than a window and its margin
        {800, 600, {640, 480}},            // 80 % is exactly 640x480
        {1024, 768, {640, 480}},           //
        {1920, 1080, {640, 480}},          // 80 % is 864 high: 960 does not fit
        {1599, 1200, {640, 480}},          // 80 % is 1279.2 wide
        {1600, 1200, {1280, 960}},         //
        {2560, 1440, {1280, 960}},         //
        {3840, 2160, {1920, 1440}},        // 4K
        {5120, 2880, {2560, 1920}},        // the height decides
        {7680, 1200, {1280, 960}},         // a wide desk of two screens
        {100000, 100000, {80000, 60000}},  // no overflow on the way
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pc::windowSizeFor(c.w, c.h), c.want) << c.w << "x" << c.h;
    }
}

TEST(WindowGeometry, PointerHidesInFullscreenOnlyWhenRestingOverThePicture) {
    const Area picture{240, 0, 1440, 1080};
    struct Case {
        bool fullscreen;
        int x, y;
        uint64_t resting;
        bool hidden;
    };
    const Case cases[] = {
        {true, 960, 540, pc::pointerRestFrames, true},
        {true, 960, 540, 10 * pc::pointerRestFrames, true},
        {true, 960, 540, pc::pointerRestFrames - 1, false},    // still moving
        {false, 960, 540, 10 * pc::pointerRestFrames, false},  // a window
        {true, 100, 540, 10 * pc::pointerRestFrames, false},   // over the left bar
        {true, 240, 0, pc::pointerRestFrames, true},           // the picture's first dot
        {true, 1679, 1079, pc::pointerRestFrames, true},       // and its last
        {true, 1680, 500, pc::pointerRestFrames, false},       // the right bar
        {true, 239, 500, pc::pointerRestFrames, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pc::pointerHidden(c.fullscreen, picture, c.x, c.y, c.resting), c.hidden)
            << c.fullscreen << " " << c.x << "," << c.y << " " << c.resting;
    }
}

TEST(SharpScale, PrescaleIsTheLargestWholeFactorThatFits) {
    EXPECT_EQ(pc::sharpPrescale(400, 480), 1);
    EXPECT_EQ(pc::sharpPrescale(400, 799), 1);
    EXPECT_EQ(pc::sharpPrescale(400, 800), 2);
    EXPECT_EQ(pc::sharpPrescale(400, 1080), 2);
    EXPECT_EQ(pc::sharpPrescale(400, 1200), 3);
    EXPECT_EQ(pc::sharpPrescale(720, 640), 1);  // smaller: no enlarging
    EXPECT_EQ(pc::sharpPrescale(640, 2880), 4);
}

TEST(SharpScale, TapsBlendOnlyWhereOneSourcePixelMeetsTheNext) {
    struct Case {
        int source, destination, d;
        ScaleTap want;
    };
    // Worked by hand: destination pixel d's centre lies at
    // (d + 1/2) * k * source / destination - 1/2 in the picture enlarged k
    // times; its two neighbouring enlarged pixels and the fraction between.
    const Case cases[] = {
        {400, 480, 0, {0, 0, 0}},  // before the first centre: held
        {400, 480, 1, {0, 1, 192}},       {400, 480, 2, {1, 2, 149}},
        {400, 480, 5, {4, 5, 21}},        {400, 480, 6, {4, 5, 234}},
        {400, 480, 479, {399, 399, 0}},                              // past the last: held
        {400, 960, 0, {0, 0, 0}},         {400, 960, 1, {0, 0, 0}},  // inside enlarged row 0
        {400, 960, 2, {0, 1, 149}},       {400, 960, 3, {1, 1, 0}},
        {400, 960, 4, {1, 2, 64}},        {400, 960, 959, {399, 399, 0}},
        {720, 640, 0, {0, 1, 16}},        {720, 640, 1, {1, 2, 48}},
        {720, 640, 7, {7, 8, 240}},       {720, 640, 8, {9, 10, 16}},
        {720, 640, 639, {718, 719, 240}}, {720, 1600, 1, {0, 0, 0}},
        {720, 1600, 2, {0, 1, 192}},      {400, 240, 0, {0, 1, 85}},
        {400, 240, 1, {2, 2, 0}},         {400, 240, 2, {3, 4, 170}},
    };
    for (const Case& c : cases) {
        const std::vector<ScaleTap> taps = pc::sharpTaps(c.source, c.destination);
        ASSERT_EQ(taps.size(), static_cast<size_t>(c.destination));
        const ScaleTap& t = taps[static_cast<size_t>(c.d)];
        EXPECT_EQ(t, c.want) << c.source << "->" << c.destination << " pixel " << c.d << ": "
                             << t.first << "," << t.second << "," << t.weight;
    }
}

TEST(SharpScale, WholeMultiplesAreExactCopies) {
    for (const auto& [source, factor] : {std::pair{640, 1}, {400, 2}, {720, 3}, {200, 5}}) {
        const std::vector<ScaleTap> taps = pc::sharpTaps(source, source * factor);
        for (size_t d = 0; d < taps.size(); ++d) {
            ASSERT_EQ(taps[d], (ScaleTap{static_cast<uint32_t>(d / factor),
                                         static_cast<uint32_t>(d / factor), 0}))
                << source << " x" << factor << " pixel " << d;
        }
    }
}

TEST(SharpScale, EnlargingFirstKeepsRowsEvenAndFewBlended) {
    // 400 rows to 960: nearest neighbour gives rows of 2 and 3 dots; sharp
    // bilinear gives every source row the same share, and blends only a
    // dot or two where rows meet; plain bilinear would blend almost all.
    const std::vector<ScaleTap> taps = pc::sharpTaps(400, 960);
    std::vector<double> share(400, 0.0);
    size_t blended = 0;
    for (const ScaleTap& t : taps) {
        share[t.first] += (256.0 - t.weight) / 256;
        share[t.second] += t.weight / 256.0;
        blended += t.weight != 0 ? 1 : 0;
        ASSERT_TRUE(t.second == t.first || t.second == t.first + 1);
    }
    for (size_t row = 1; row + 1 < share.size(); ++row) {
        EXPECT_NEAR(share[row], 2.4, 0.35) << row;
    }
    EXPECT_LE(blended, 500u);
    size_t plainBlended = 0;
    for (const ScaleTap& t : pc::sharpTaps(400, 480)) {
        plainBlended += t.weight != 0 ? 1 : 0;
    }
    EXPECT_GE(plainBlended, 470u) << "at a factor of 1 it is plain bilinear";
}

// A picture whose every byte differs from its neighbours'.
std::vector<uint8_t> testPicture(int width, int height) {
    std::vector<uint8_t> rgb(static_cast<size_t>(width * height * 3));
    for (size_t i = 0; i < rgb.size(); ++i) {
        rgb[i] = static_cast<uint8_t>(i * 7 + i / 5);
    }
    return rgb;
}

uint8_t lerp(uint8_t a, uint8_t b, uint32_t weight) {
    return static_cast<uint8_t>((a * (256 - weight) + b * weight + 128) >> 8);
}

struct Canvas {
    int pitch;
    std::vector<uint8_t> pixels;
    pc::Surface32 surface;
    uint32_t at(int x, int y) const {
        uint32_t p = 0;
        std::memcpy(&p, &pixels[static_cast<size_t>(y * pitch + x * 4)], 4);
        return p;
    }
};

// An area of w x h at (3, 2) in a larger surface filled with EEh.
Canvas canvasFor(int w, int h, int redShift, int blueShift) {
    Canvas c{(w + 5) * 4, {}, {}};
    c.pixels.assign(static_cast<size_t>(c.pitch * (h + 3)), 0xEE);
    c.surface = {c.pixels.data(), c.pitch, w + 5, h + 3, redShift, 8, blueShift};
    return c;
}

TEST(SharpScale, IntoSurfaceBlendsAlongTheTapsAndTouchesOnlyTheArea) {
    struct Case {
        int sw, sh, aw, ah, redShift, blueShift;
    };
    pc::SharpScaler scaler;  // one for all: sizes change between calls
    for (const Case c : {Case{640, 400, 640, 480, 16, 0}, Case{640, 400, 1280, 960, 16, 0},
                         Case{720, 400, 640, 480, 16, 0}, Case{720, 400, 1440, 1080, 16, 0},
                         Case{37, 5, 53, 11, 0, 16}, Case{37, 5, 37, 3, 16, 0},
                         Case{640, 400, 320, 240, 16, 0}, Case{640, 400, 640, 480, 16, 0}}) {
        const std::vector<uint8_t> src = testPicture(c.sw, c.sh);
        Canvas canvas = canvasFor(c.aw, c.ah, c.redShift, c.blueShift);
        scaler.scaleInto(src.data(), c.sw, c.sh, canvas.surface, {3, 2, c.aw, c.ah});
        const auto columns = pc::sharpTaps(c.sw, c.aw);
        const auto rows = pc::sharpTaps(c.sh, c.ah);
        const auto source = [&](uint32_t x, uint32_t y, int ch) {
            return src[(y * static_cast<uint32_t>(c.sw) + x) * 3 + static_cast<uint32_t>(ch)];
        };
        for (int y = 0; y < c.ah + 3; ++y) {
            for (int x = 0; x < c.aw + 5; ++x) {
                uint32_t want = 0xEEEEEEEE;
                if (x >= 3 && x < 3 + c.aw && y >= 2 && y < 2 + c.ah) {
                    const ScaleTap& cx = columns[static_cast<size_t>(x - 3)];
                    const ScaleTap& ry = rows[static_cast<size_t>(y - 2)];
                    uint8_t rgb[3];
                    for (int ch = 0; ch < 3; ++ch) {
                        const uint8_t top = lerp(source(cx.first, ry.first, ch),
                                                 source(cx.second, ry.first, ch), cx.weight);
                        const uint8_t bottom = lerp(source(cx.first, ry.second, ch),
                                                    source(cx.second, ry.second, ch), cx.weight);
                        rgb[ch] = lerp(top, bottom, ry.weight);
                    }
                    want = static_cast<uint32_t>(rgb[0]) << c.redShift |
                           static_cast<uint32_t>(rgb[1]) << 8 |
                           static_cast<uint32_t>(rgb[2]) << c.blueShift;
                }
                ASSERT_EQ(canvas.at(x, y), want) << c.sw << "x" << c.sh << "->" << c.aw << "x"
                                                 << c.ah << " at " << x << "," << y;
            }
        }
    }
}

TEST(SharpScale, FlatColourStaysFlatAndEdgesStayInRange) {
    // A picture of one colour comes out that colour everywhere (the edges
    // are held, not blended with black); a step from black to white never
    // leaves the two.
    std::vector<uint8_t> flat(720 * 400 * 3);
    for (size_t i = 0; i < flat.size(); i += 3) {
        flat[i] = 0x12;
        flat[i + 1] = 0xAB;
        flat[i + 2] = 0xFF;
    }
    pc::SharpScaler scaler;
    for (const auto& [w, h] : {std::pair{640, 480}, {1440, 1080}, {333, 250}, {2000, 1500}}) {
        Canvas canvas = canvasFor(w, h, 16, 0);
        scaler.scaleInto(flat.data(), 720, 400, canvas.surface, {3, 2, w, h});
        for (int y = 2; y < 2 + h; ++y) {
            for (int x = 3; x < 3 + w; ++x) {
                ASSERT_EQ(canvas.at(x, y), 0x0012ABFFu) << w << "x" << h << " at " << x << "," << y;
            }
        }
    }
    std::vector<uint8_t> step(640 * 400 * 3, 0);
    for (size_t y = 200; y < 400; ++y) {
        std::memset(&step[y * 640 * 3], 0xFF, 640 * 3);
    }
    Canvas canvas = canvasFor(1280, 960, 16, 0);
    scaler.scaleInto(step.data(), 640, 400, canvas.surface, {3, 2, 1280, 960});
    uint32_t previous = 0;
    for (int y = 2; y < 2 + 960; ++y) {
        const uint32_t grey = canvas.at(700, y) & 0xFF;
        EXPECT_GE(grey, previous) << y;
        previous = grey;
    }
    EXPECT_EQ(canvas.at(700, 2), 0u);
    EXPECT_EQ(canvas.at(700, 961), 0xFFFFFFu);
}

}  // namespace
