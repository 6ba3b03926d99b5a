// The display's timing on the virtual clock: frame start, the end of each
// displayed line (its scan-out), the start of vertical retrace (the start
// address latch), and Input Status 1 with its polling fast-forward.
#include "platform/costs.h"
#include "platform/display_timing.h"
#include "platform/machine.h"
#include "platform/machine_state.h"
#include "platform/vga_address_map.h"

namespace pc {

namespace {

bool inRetrace(uint64_t dots) {
    const uint64_t line = (dots % timing::dotsPerFrame) / timing::dotsPerLine;
    return line >= timing::retraceStartLine && line < timing::retraceEndLine;
}

// The first dot after `dots` at which Input Status 1 bit 3 changes.
uint64_t nextRetraceChange(uint64_t dots) {
    const uint64_t frame = dots - dots % timing::dotsPerFrame;
    const uint64_t start = frame + timing::retraceStartLine * timing::dotsPerLine;
    const uint64_t end = frame + timing::retraceEndLine * timing::dotsPerLine;
    if (dots < start) {
        return start;
    }
    if (dots < end) {
        return end;
    }
    return start + timing::dotsPerFrame;
}

}  // namespace

void Machine::runEvents() {
    State& s = *state_;
    while (s.dots >= s.nextEvent) {
        switch (s.event) {
            case State::Event::FrameStart:
                runFrameStart();
                break;
            case State::Event::LineEnd:
                runLineEnd();
                break;
            case State::Event::RetraceStart:
                s.latchedStart = adapter_->crtc().startAddress();
                ++s.retraces;
                s.event = State::Event::FrameStart;
                s.nextEvent = s.frameStartDots + timing::dotsPerFrame;
                break;
        }
    }
}

void Machine::runFrameStart() {
    State& s = *state_;
    s.frameStartDots = s.nextEvent;
    ++s.frameNumber;
    s.scanOut.beginFrame(s.latchedStart, s.frameNumber);
    s.drawing = s.sink != nullptr;
    s.line = 0;
    s.event = State::Event::LineEnd;
    s.nextEvent = s.frameStartDots + timing::dotsPerLine;
    // State is consistent before the sink runs: it may inject keys, or
    // throw StopRun.
    if (s.sink != nullptr) {
        s.sink->frameStarting(*this, s.frameNumber);
    }
}

void Machine::runLineEnd() {
    State& s = *state_;
    if (s.drawing) {
        s.scanOut.scanLine(*adapter_, s.line);
    }
    if (s.line + 1 < timing::displayedLines) {
        ++s.line;
        s.nextEvent += timing::dotsPerLine;
        return;
    }
    ++s.framesFinished;
    s.event = State::Event::RetraceStart;
    s.nextEvent = s.frameStartDots + timing::retraceStartLine * timing::dotsPerLine;
    if (s.drawing && s.sink != nullptr) {
        Frame frame;
        frame.number = s.frameNumber;
        frame.dots = s.frameStartDots + timing::displayedLines * timing::dotsPerLine;
        frame.width = s.scanOut.width();
        frame.height = timing::frameHeight;
        frame.rgb = s.scanOut.rgb();
        frame.sameAsLast = !s.scanOut.redrawn() && s.sinkSawFrame;
        s.sinkSawFrame = true;
        s.sink->frame(*this, frame);
    }
}

uint8_t Machine::readInputStatus1() {
    State& s = *state_;
    adapter_->resetAttributeFlipFlop();
    const uint64_t t = s.dots;
    const uint8_t retrace = inRetrace(t) ? 1 : 0;
    const uint64_t lineDot = t % timing::dotsPerLine;
    const uint64_t line = (t % timing::dotsPerFrame) / timing::dotsPerLine;
    const bool displaying =
        line < static_cast<uint64_t>(timing::displayedLines) && lineDot < timing::displayedDots;
    const uint8_t value = static_cast<uint8_t>((retrace != 0 ? vga::statusVerticalRetrace : 0) |
                                               (displaying ? 0 : vga::statusDisplayDisabled));
    const bool polling = s.lastWasStatusRead && s.lastRetraceBit == retrace;
    s.lastWasStatusRead = true;
    s.lastRetraceBit = retrace;
    if (polling) {
        // A loop reading 3DAh back to back would see bit 3 unchanged until
        // it changes, so its next read is moved to the dot where it does.
        // Bit 0 flickers every line, but no loop waits on it: only bit 3
        // decides whether two reads are "the same".
        advance(nextRetraceChange(t) - t);
    } else {
        advance(costs::deviceAccess);
    }
    return value;
}

void Machine::idleFrames(uint64_t frames) {
    State& s = *state_;
    s.lastWasStatusRead = false;
    const uint64_t target = s.framesFinished + frames;
    while (s.framesFinished < target) {
        advance(s.nextEvent - s.dots);
    }
}

}  // namespace pc
