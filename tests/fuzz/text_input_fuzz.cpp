// Fuzzes the text converters' input: any bytes are a message, an end text
// and a point list, each built and checked against rules like the show's,
// or refused with a ToolError whose message is one line; nothing crashes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fixed_text.h"
#include "message.h"
#include "point_set.h"
#include "tool_files.h"

namespace {

// A refusal must be one line the build log can show as it is.
void checkRefusal(const toolfiles::ToolError& e) {
    const std::string message = e.what();
    if (message.empty() || message.find_first_of("\n\r") != std::string::npos) {
        std::fprintf(stderr, "refusal not one line: '%s'\n", message.c_str());
        std::abort();
    }
}

void message(const std::string& text) {
    msgconv::MessageRules rules;
    rules.lines = 2;
    rules.maxWidth = 79;
    rules.lineEnd = {0x0A, 0x0D, 0x0A, 0x0D};
    for (const msgconv::MessageRules& r : {rules, msgconv::MessageRules{}}) {
        try {
            const std::vector<uint8_t> bytes = msgconv::buildMessage(text, r);
            (void)toolfiles::byteArraySource(msgconv::messageArray("in.txt", "ns", "Message"),
                                             "in.h", bytes);
        } catch (const toolfiles::ToolError& e) {
            checkRefusal(e);
        }
    }
}

void endText(const std::string& text) {
    const textconv::TextLayout layouts[] = {
        {3, 4, " AB."}, {67, 19, " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!()-.:"}};
    for (const textconv::TextLayout& layout : layouts) {
        try {
            const std::vector<uint8_t> bytes = textconv::joinFixedLines(text, layout);
            (void)toolfiles::byteArraySource(textconv::textArray("in.txt", "ns", "Text"), "in.h",
                                             bytes);
        } catch (const toolfiles::ToolError& e) {
            checkRefusal(e);
        }
    }
}

void pointList(const std::string& text) {
    try {
        const std::vector<pointconv::Point> points = pointconv::parsePoints(text);
        // The count as found, so that the other rules are reached too.
        pointconv::PointRules rules;
        rules.count = static_cast<int>(points.size());
        rules.low = -50;
        rules.high = 50;
        rules.faceGap = 100;
        rules.cells = 3;
        rules.spread = 4.0;
        (void)pointconv::sourceText("ns", "Points", "in.h", points);
        pointconv::checkPoints(points, rules);
    } catch (const toolfiles::ToolError& e) {
        checkRefusal(e);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    message(text);
    endText(text);
    pointList(text);
    return 0;
}
