// The message converter: the bytes it builds and the rules it enforces.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "message.h"

namespace {

// The line end is four bytes, unlike the single line feed that ends a line in the source text, so
// a test can tell replacing from copying.
msgconv::MessageRules programRules() {
    msgconv::MessageRules rules;
    rules.lines = 2;
    rules.maxWidth = 10;
    rules.lineEnd = {0x0A, 0x0D, 0x0A, 0x0D};
    rules.terminator = '$';
    return rules;
}

// The source's own line feeds are replaced, not kept: each becomes the four bytes, and '$' appears
// once at the very end.
TEST(Message, EachLineGetsTheLineEndThenTheTerminatorCloses) {
    const std::vector<uint8_t> bytes = msgconv::buildMessage("Hello\nworld!\n", programRules());
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text, "Hello\n\r\n\rworld!\n\r\n\r$");
}

// `what` describes the case in failure messages and also supplies the test's name.
struct BrokenText {
    const char* what;
    const char* text;
    const char* rule;
};

class MessageRejects : public ::testing::TestWithParam<BrokenText> {};

TEST_P(MessageRejects, NamesTheRule) {
    const BrokenText& c = GetParam();
    try {
        msgconv::buildMessage(c.text, programRules());
        // Reached only when nothing was thrown. An exception of another type is not caught here,
        // and GoogleTest reports it as a failure.
        ADD_FAILURE() << c.what << ": accepted";
    } catch (const msgconv::MessageError& e) {
        EXPECT_EQ(e.rule(), c.rule) << c.what << ": " << e.what();
    }
}

// The wide line has 11 characters against a limit of 10. A carriage return counts as an
// unprintable character, not as part of a line end.
INSTANTIATE_TEST_SUITE_P(
    Rules, MessageRejects,
    ::testing::Values(BrokenText{"one line", "Hello\n", "line count"},
                      BrokenText{"three lines", "a\nb\nc\n", "line count"},
                      BrokenText{"too wide", "Hello\n0123456789A\n", "line width"},
                      BrokenText{"dollar inside", "Hel$lo\nworld\n", "no terminator inside"},
                      BrokenText{"tab", "Hel\tlo\nworld\n", "printable ASCII"},
                      BrokenText{"CR of a DOS file", "Hello\r\nworld\r\n", "printable ASCII"},
                      BrokenText{"no last line feed", "Hello\nworld", "line ends"}),
    [](const ::testing::TestParamInfo<BrokenText>& param) {
        // GoogleTest names cannot hold spaces, so "too wide" becomes "toowide". Descriptions must
        // stay distinct once stripped.
        std::string name;
        for (const char* p = param.param.what; *p != '\0'; ++p) {
            if (std::isalnum(static_cast<unsigned char>(*p))) {
                name.push_back(*p);
            }
        }
        return name;
    });

TEST(Message, HexLineEndsParseAndBadOnesAreRefused) {
    EXPECT_EQ(msgconv::parseHexBytes("0A0d"), (std::vector<uint8_t>{0x0A, 0x0D}));
    // Three digits leave half a byte over.
    EXPECT_FALSE(msgconv::parseHexBytes("0A0").has_value());
    EXPECT_FALSE(msgconv::parseHexBytes("0G").has_value());
}

}  // namespace
