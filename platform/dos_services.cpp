// DOS: string output through the BIOS teletype, terminate, and the PSP
// command tail.
#include <string>

#include "platform/adapter.h"
#include "platform/costs.h"
#include "platform/machine.h"
#include "platform/machine_state.h"
#include "platform/vga_address_map.h"

namespace pc {

namespace {

constexpr uint8_t textColumns = 80;
constexpr uint8_t textRows = 25;
constexpr size_t longestString = 65535;

uint16_t cellOffset(uint32_t row, uint32_t column) {
    return static_cast<uint16_t>(2 * (row * textColumns + column));
}

}  // namespace

void Machine::dosPrintString(const char* text) {
    state_->lastWasStatusRead = false;
    std::string bytes;
    // Up to the '$'. A NUL ends the string as well: it is where the host's
    // string ends, and reading past it would leave the string's storage.
    for (size_t i = 0; text != nullptr && i < longestString; ++i) {
        if (text[i] == '$' || text[i] == '\0') {
            break;
        }
        bytes.push_back(text[i]);
    }
    // DOS's standard output: the screen here, the host's console there.
    if (state_->console != nullptr) {
        state_->console->text(bytes);
    }
    for (const char c : bytes) {
        teletype(static_cast<uint8_t>(c));
    }
    advance(costs::serviceCall);
}

// INT 10h AH=0Eh on page 0 of the text screen: CR, LF, BS and BEL move the
// cursor or do nothing visible, other bytes are written keeping the cell's
// attribute. In a graphics mode the screen is left alone.
void Machine::teletype(uint8_t ch) {
    State& s = *state_;
    if (s.biosMode != 0x03) {
        return;
    }
    switch (ch) {
        case 0x0D:
            s.cursorColumn = 0;
            break;
        case 0x0A:
            ++s.cursorRow;
            break;
        case 0x08:
            if (s.cursorColumn > 0) {
                --s.cursorColumn;
            }
            break;
        case 0x07:
            break;  // the beep; the byte also went to the console
        default:
            adapter_->memoryForBios().setPlane(0, cellOffset(s.cursorRow, s.cursorColumn), ch);
            if (++s.cursorColumn == textColumns) {
                s.cursorColumn = 0;
                ++s.cursorRow;
            }
            break;
    }
    if (s.cursorRow == textRows) {
        scrollTextUp();
        s.cursorRow = textRows - 1;
    }
    // The hardware cursor follows (CR0E/0F, in cells).
    const uint16_t cell = static_cast<uint16_t>(s.cursorRow * textColumns + s.cursorColumn);
    CrtController& crtc = adapter_->crtcForBios();
    crtc.set(vga::crtcCursorLocationHigh, static_cast<uint8_t>(cell >> 8));
    crtc.set(vga::crtcCursorLocationLow, static_cast<uint8_t>(cell));
}

// Rows 1-24 move up one; the new bottom row is blank in the attribute of the
// cell the cursor was on.
void Machine::scrollTextUp() {
    VideoMemory& memory = adapter_->memoryForBios();
    const uint8_t fill = memory.plane(1, cellOffset(textRows - 1, state_->cursorColumn));
    for (uint32_t row = 1; row < textRows; ++row) {
        for (uint32_t col = 0; col < textColumns; ++col) {
            const uint16_t from = cellOffset(row, col);
            const uint16_t to = cellOffset(row - 1, col);
            memory.setPlane(0, to, memory.plane(0, from));
            memory.setPlane(1, to, memory.plane(1, from));
        }
    }
    for (uint32_t col = 0; col < textColumns; ++col) {
        memory.setPlane(0, cellOffset(textRows - 1, col), 0x20);
        memory.setPlane(1, cellOffset(textRows - 1, col), fill);
    }
}

void Machine::dosTerminate(uint8_t code) {
    state_->lastWasStatusRead = false;
    advance(costs::serviceCall);
    throw Terminated{code};
}

const std::array<uint8_t, 128>& Machine::commandTail() const {
    return state_->commandTail;
}

void Machine::setCommandTail(const std::vector<std::string>& args) {
    std::string tail;
    for (const auto& arg : args) {
        tail += ' ';
        tail += arg;
    }
    if (tail.size() > commandTailLimit) {
        tail.resize(commandTailLimit);
    }
    auto& psp = state_->commandTail;
    psp.fill(0);
    psp[0] = static_cast<uint8_t>(tail.size());
    for (size_t i = 0; i < tail.size(); ++i) {
        psp[1 + i] = static_cast<uint8_t>(tail[i]);
    }
    psp[1 + tail.size()] = 0x0D;
}

}  // namespace pc
