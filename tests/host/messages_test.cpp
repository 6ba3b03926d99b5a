// What the host writes for a person: error lines that stay one line whatever
// they quote, and the programs' text on standard output as UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "platform/host/host_console.h"
#include "platform/host/host_messages.h"

namespace {

struct Escaped {
    std::string raw;
    std::string shown;
};

void PrintTo(const Escaped& e, std::ostream* os) {
    *os << e.shown;
}

class EscapeForLine : public testing::TestWithParam<Escaped> {};

TEST_P(EscapeForLine, ShowsControlsAndBrokenBytesWrittenOut) {
    EXPECT_EQ(pc::escapeForLine(GetParam().raw), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EscapeForLine,
    testing::Values(Escaped{"plain words", "plain words"}, Escaped{"a\nb\rc\td", "a\\nb\\rc\\td"},
                    Escaped{"\x1b[2J\x07", "\\e[2J\\x07"},
                    Escaped{std::string("nul\0end", 7), "nul\\x00end"},
                    Escaped{"del\x7f", "del\\x7f"},
                    // The backslash itself, so that "\n" typed is not a newline shown.
                    Escaped{"back\\n", "back\\\\n"},
                    // Printable UTF-8 stays; C1 controls (CSI) and broken bytes do not.
                    Escaped{"caf\xc3\xa9 \xe2\x94\x80", "caf\xc3\xa9 \xe2\x94\x80"},
                    Escaped{"\xc2\x9b"
                            "31m",
                            "\\xc2\\x9b31m"},
                    Escaped{"\xff\xfe", "\\xff\\xfe"},
                    Escaped{"\xc0\xaf", "\\xc0\\xaf"},            // overlong '/'
                    Escaped{"\xed\xa0\x80", "\\xed\\xa0\\x80"},   // a surrogate
                    Escaped{"cut \xe2\x94", "cut \\xe2\\x94"}));  // sequence cut short

TEST(HostLine, IsExactlyOneLine) {
    EXPECT_EQ(pc::hostLine("show", "unknown option '--x\n\n'"),
              "show: unknown option '--x\\n\\n'\n");
}

TEST(HostConsole, WritesCodePage437AsUtf8) {
    pc::HostConsole console(pc::StandardStreams{});
    testing::internal::CaptureStdout();
    // A box corner and line, an accented letter, a Greek letter, the last byte.
    console.text("\xDA\xC4\x82\xE0\xFF!\r\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\u250C\u2500\u00E9\u03B1\u00A0!\r\n");
    EXPECT_EQ(console.failure(), "");
}

TEST(HostConsole, AClosedStandardOutputIsAFailureOnlyWhenTextComes) {
    pc::StandardStreams closed;
    closed.outputClosed = true;
    pc::HostConsole console(closed);
    EXPECT_EQ(console.failure(), "");
    console.text("");
    EXPECT_EQ(console.failure(), "");
    console.text("hello");
    EXPECT_EQ(console.failure(), "cannot write the standard output: it is closed");
}

}  // namespace
