// The pieces behind the sinks: keyboard words, pictures on disk, resampling,
// the frame checksum, and the scripted keys and frame limit on a Machine.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/host/bios_keys.h"
#include "platform/host/fanout_sink.h"
#include "platform/host/ffmpeg_recorder.h"
#include "platform/host/frame_crc.h"
#include "platform/host/frame_scaler.h"
#include "platform/host/image_file.h"
#include "platform/host/run_control_sink.h"
#include "platform/host/trace_sink.h"
#include "png_reader.h"
#include "tests/support/probe.h"

namespace {

// The high byte of each word is the scan code and the low byte the character, so F1 and cursor up,
// which have no character, carry 0 there. The two flags are shift and Ctrl. A key that yields no
// word gives an empty result, which differs from a word of 0.
TEST(BiosKeys, WordsAsTheBiosGivesThem) {
    EXPECT_EQ(pc::biosKeyWord(0x1E, {}), 0x1E61);             // a
    EXPECT_EQ(pc::biosKeyWord(0x1E, {true, false}), 0x1E41);  // A
    EXPECT_EQ(pc::biosKeyWord(0x2E, {false, true}), 0x2E03);  // Ctrl+C
    EXPECT_EQ(pc::biosKeyWord(0x03, {true, false}), 0x0340);  // @
    EXPECT_EQ(pc::biosKeyWord(0x1C, {}), 0x1C0D);             // Enter
    EXPECT_EQ(pc::biosKeyWord(0x01, {}), 0x011B);             // Esc
    EXPECT_EQ(pc::biosKeyWord(0x39, {}), 0x3920);             // space
    EXPECT_EQ(pc::biosKeyWord(0x3B, {}), 0x3B00);             // F1
    EXPECT_EQ(pc::biosKeyWord(0x48, {}), 0x4800);             // cursor up
    EXPECT_FALSE(pc::biosKeyWord(0x2A, {}));                  // left shift alone
    EXPECT_FALSE(pc::biosKeyWord(0x7F, {}));
}

// Bytes next to each other differ by 7 or 8 modulo 256, so a shifted row or two swapped channels
// show up in a comparison. The cast wraps the pattern: byte 36 would be 259 and is stored as 3.
std::vector<uint8_t> testPicture(int width, int height) {
    std::vector<uint8_t> rgb(static_cast<size_t>(width * height * 3));
    for (size_t i = 0; i < rgb.size(); ++i) {
        rgb[i] = static_cast<uint8_t>(i * 7 + i / 5);
    }
    return rgb;
}

TEST(ImageFile, PngAndPpmKeepEveryByte) {
    const std::string dir = showtest::makeTempDir();
    // A row is 37 * 3 = 111 bytes, not a multiple of 4, so row padding that slipped into a file or
    // its reading would show.
    const std::vector<uint8_t> rgb = testPicture(37, 11);
    for (const char* name : {"/a.png", "/a.ppm"}) {
        const std::string path = dir + name;
        ASSERT_EQ(pc::writeImage(path, {37, 11, rgb.data()}), "");
        const showtest::Picture back = showtest::readPicture(path);
        EXPECT_EQ(back.width, 37) << name;
        EXPECT_EQ(back.height, 11) << name;
        EXPECT_EQ(back.rgb, rgb) << name;
    }
    // An empty string means success, so a directory that does not exist has to give some message,
    // in both formats.
    EXPECT_NE(pc::writeImage(dir + "/none/a.png", {37, 11, rgb.data()}), "");
    EXPECT_NE(pc::writeImage(dir + "/none/a.ppm", {37, 11, rgb.data()}), "");
    // Written whole beside the file and renamed: nothing else is left.
    EXPECT_EQ(showtest::readFile(dir + "/a.ppm").size(), 37u * 11 * 3 + 13);
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) {
        ++entries;
    }
    EXPECT_EQ(entries, 2u);
    showtest::removeTree(dir);
}

// Through a link (dangling or not), the picture lands in the link's target
// and the link stays a link.
TEST(ImageFile, WritesThroughALinkToItsTarget) {
    const std::string dir = showtest::makeTempDir();
    const std::vector<uint8_t> rgb = testPicture(5, 3);
    ASSERT_EQ(mkdir((dir + "/sub").c_str(), 0755), 0);
    // A relative target is resolved from the link's own directory, not from the working directory.
    // The link dangles in the first round; in the second its target exists and is replaced.
    ASSERT_EQ(symlink("sub/t.png", (dir + "/l.png").c_str()), 0);
    for (int round = 0; round < 2; ++round) {  // made, then replaced
        ASSERT_EQ(pc::writeImage(dir + "/l.png", {5, 3, rgb.data()}), "");
        EXPECT_TRUE(std::filesystem::is_symlink(dir + "/l.png"));
        EXPECT_EQ(showtest::readPicture(dir + "/sub/t.png").rgb, rgb);
    }
    showtest::removeTree(dir);
}

// A run stopped before its first frame never starts the encoder: finishing
// says the file was not made, and does not call it complete.
TEST(Recorder, StoppedBeforeItsFirstFrameSaysTheFileWasNotMade) {
    const std::string dir = showtest::makeTempDir();
    pc::FfmpegRecorder recorder(dir + "/out.mp4");
    EXPECT_EQ(recorder.finish(), "no frame reached ffmpeg; '" + dir + "/out.mp4' was not made");
    EXPECT_FALSE(recorder.complete());
    EXPECT_FALSE(std::filesystem::exists(dir + "/out.mp4"));
    showtest::removeTree(dir);
}

TEST(FrameScaler, TextWidthToGraphicsWidthTakesNearestColumns) {
    // 720 -> 640: destination column x takes source column (2x+1)*9/16.
    std::vector<uint8_t> src(720 * 2 * 3);
    for (size_t x = 0; x < 720; ++x) {
        for (size_t y = 0; y < 2; ++y) {
            // Each source pixel records where it came from: the column in red and green, as 719
            // does not fit one byte, and the row in blue.
            src[(y * 720 + x) * 3] = static_cast<uint8_t>(x);
            src[(y * 720 + x) * 3 + 1] = static_cast<uint8_t>(x >> 8);
            src[(y * 720 + x) * 3 + 2] = static_cast<uint8_t>(y);
        }
    }
    std::vector<uint8_t> dst;
    pc::scaleNearest(src.data(), 720, 2, dst, 640, 4);
    ASSERT_EQ(dst.size(), 640u * 4 * 3);
    for (size_t y = 0; y < 4; ++y) {
        for (size_t x = 0; x < 640; ++x) {
            // Integer division picks the source column under the destination pixel's centre: x = 3
            // gives 3 and x = 4 gives 5, so source column 4 is dropped. The last, x = 639, gives
            // 719 and stays inside the row.
            const size_t want = (2 * x + 1) * 720 / 1280;
            const uint8_t* p = &dst[(y * 640 + x) * 3];
            ASSERT_EQ(p[0] | p[1] << 8, want) << x;
            ASSERT_EQ(p[2], y / 2) << y;
        }
    }
    // The same vector is used again for a smaller picture, so the comparison also proves that it
    // shrinks from 7680 to 4320 bytes. At equal sizes every pixel must come through unchanged.
    pc::scaleNearest(src.data(), 720, 2, dst, 720, 2);
    EXPECT_EQ(dst, src);
}

TEST(FrameCrc, IsZlibCrc32OfTheRgbBytes) {
    // These nine digits are the usual check input for CRC-32, with a published result. As a 3x1
    // frame they fill exactly 3 * 1 * 3 bytes.
    const uint8_t bytes[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    pc::Frame f;
    f.width = 3;
    f.height = 1;
    f.rgb = bytes;
    EXPECT_EQ(pc::frameCrc(f), 0xCBF43926u);
}

TEST(FrameCrc, FastPathAgreesWithZlibAtEverySizeAndAlignment) {
    // 768000 bytes are one 640x400 RGB picture; the 64 spare ones leave room to start at an
    // offset. The fixed seed makes a failure repeatable.
    std::vector<uint8_t> data(768000 + 64);
    uint32_t seed = 12345;
    for (uint8_t& b : data) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so the byte is taken from
        // bits 16 to 23.
        b = static_cast<uint8_t>(seed >> 16);
    }
    for (size_t offset : {0, 1, 7}) {
        for (size_t size = 0; size < 300; ++size) {
            const uint8_t* p = data.data() + offset;
            ASSERT_EQ(pc::crc32Zlib(0, p, size), crc32_z(0, p, size)) << offset << " " << size;
            // A start value other than 0 checks that a checksum can be carried on from earlier
            // data; at size 0 it must come back unchanged.
            ASSERT_EQ(pc::crc32Zlib(0xDEADBEEF, p, size), crc32_z(0xDEADBEEF, p, size));
        }
        const uint8_t* p = data.data() + offset;
        EXPECT_EQ(pc::crc32Zlib(0, p, 768000), crc32_z(0, p, 768000)) << offset;
    }
}

TEST(RunControl, KeyArrivesAtTheStartOfItsFrameAndLimitStopsAfterItsFrame) {
    pc::Machine machine;
    // The list holds the frame of each key press, so 5 twice means two presses in one frame; the
    // second argument is the frame limit.
    pc::RunControlSink control({5, 5, 8}, 10);
    std::vector<size_t> waiting;
    std::vector<uint64_t> seen;
    pc::ProbeSink probe([&](const pc::Machine& m, const pc::Frame& f) {
        seen.push_back(f.number);
        waiting.push_back(m.keysWaiting());
    });
    pc::FanOutSink fan;
    fan.add(probe);
    fan.add(control);
    machine.setSink(&fan);
    try {
        // Asks for far more frames than the limit, so the call can only end properly by the
        // StopRun exception.
        machine.idleFrames(100);
        FAIL() << "the frame limit did not stop the run";
    } catch (const pc::StopRun& stop) {
        EXPECT_EQ(stop.exitCode, 0);
    }
    // Frame 10 is in the list: the limit lets its last frame reach the other sink before the run
    // ends.
    EXPECT_EQ(seen, (std::vector<uint64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Nothing reads the buffer, so the keys pile up: two at 5, one at 8.
    EXPECT_EQ(waiting, (std::vector<size_t>{0, 0, 0, 0, 2, 2, 2, 3, 3, 3}));
    // Locals are destroyed in reverse order, so the machine outlives the sinks; it must not keep a
    // pointer to one that is gone.
    machine.setSink(nullptr);
}

}  // namespace
