// The text converter's verdicts: a text of fixed lines is joined without
// separators, and each broken layout rule is named.
#include <gtest/gtest.h>

#include <string>

#include "asset_error.h"
#include "fixed_text.h"

namespace {

const textconv::TextLayout layout{3, 4, " AB."};

std::string brokenRule(const std::string& text) {
    try {
        textconv::joinFixedLines(text, layout);
    } catch (const assetconv::AssetError& e) {
        return e.rule();
    }
    return "none";
}

TEST(TextConv, JoinsTheLinesWithoutSeparators) {
    const std::vector<uint8_t> bytes = textconv::joinFixedLines("AB. \n    \nBA..\n", layout);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "AB.     BA..");
    // Lines ended by CR LF give the same bytes.
    const std::vector<uint8_t> crlf = textconv::joinFixedLines("AB. \r\n    \r\nBA..\r\n", layout);
    EXPECT_EQ(crlf, bytes);
}

TEST(TextConv, NamesTheRuleEachBrokenTextBreaks) {
    struct Case {
        const char* text;
        const char* rule;
    };
    const Case cases[] = {
        {"AB. \n    \n", "line count"},                 // a line short
        {"AB. \n    \nBA..\nAAAA\n", "line count"},     // a line too many
        {"AB. \n    \nBA..", "line count"},             // no newline at the end
        {"AB.\n    \nBA..\n", "line length"},           // trailing space lost
        {"AB.  \n    \nBA..\n", "line length"},         // one too long
        {"AB. \n  c \nBA..\n", "allowed characters"},   // not in the font's set
        {"AB. \n \t  \nBA..\n", "allowed characters"},  // a tab
    };
    for (const Case& c : cases) {
        EXPECT_EQ(brokenRule(c.text), c.rule) << '"' << c.text << '"';
    }
}

}  // namespace
