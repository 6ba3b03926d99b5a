// The Machine's device accesses and read-only views. Each access acts on the
// adapter at the current time, then charges its cost to the clock, which may
// scan out the lines that the clock passed.
#include "platform/machine.h"

#include "platform/adapter.h"
#include "platform/costs.h"
#include "platform/machine_state.h"
#include "platform/vga_address_map.h"

namespace pc {

Machine::Machine() : adapter_(std::make_unique<Adapter>()), state_(std::make_unique<State>()) {
    loadVideoMode(0x03);
}

// Defaulted here because the unique_ptr members need the complete Adapter and State to delete
// them.
Machine::~Machine() = default;

// The write lands before the clock moves, so a line that falls due within this access is already
// scanned out with the new value.
void Machine::out8(uint16_t port, uint8_t value) {
    state_->lastWasStatusRead = false;
    adapter_->out8(port, value);
    advance(costs::deviceAccess);
}

// Two full accesses, each charged, so a line may be scanned out between them. 0x0F02 to port 0x3C4
// sends 02 there first, then 0F to 0x3C5, the order an index and data pair needs.
void Machine::out16(uint16_t port, uint16_t value) {
    out8(port, static_cast<uint8_t>(value));
    out8(static_cast<uint16_t>(port + 1), static_cast<uint8_t>(value >> 8));
}

uint8_t Machine::in8(uint16_t port) {
    // Branches off before the flag is cleared, since a status read has to know whether the
    // previous access was one too.
    if (port == vga::inputStatus1Port) {
        return readInputStatus1();
    }
    state_->lastWasStatusRead = false;
    const uint8_t value = adapter_->in8(port);
    advance(costs::deviceAccess);
    return value;
}

uint8_t Machine::read8(uint16_t offset) {
    state_->lastWasStatusRead = false;
    const uint8_t value = adapter_->cpuRead(offset);
    advance(costs::deviceAccess);
    return value;
}

void Machine::write8(uint16_t offset, uint8_t value) {
    state_->lastWasStatusRead = false;
    adapter_->cpuWrite(offset, value);
    advance(costs::deviceAccess);
}

// Unlike out16, both bytes go in under one charge, so no line is scanned out between them.
void Machine::write16(uint16_t offset, uint16_t value) {
    state_->lastWasStatusRead = false;
    adapter_->cpuWrite(offset, static_cast<uint8_t>(value));
    adapter_->cpuWrite(static_cast<uint16_t>(offset + 1), static_cast<uint8_t>(value >> 8));
    advance(costs::deviceAccess);
}

void Machine::write32(uint16_t offset, uint32_t value) {
    state_->lastWasStatusRead = false;
    for (uint32_t i = 0; i < 4; ++i) {
        // The cast wraps each byte within the window: 0x44332211 at 0xFFFE puts 11 at 0xFFFE, 22
        // at 0xFFFF, 33 at 0 and 44 at 1.
        adapter_->cpuWrite(static_cast<uint16_t>(offset + i),
                           static_cast<uint8_t>(value >> (8 * i)));
    }
    advance(costs::deviceAccess);
}

void Machine::chargeLoopIteration(uint64_t dots) {
    // Work between two status reads: the poll after it is not "the same".
    state_->lastWasStatusRead = false;
    advance(dots);
}

uint64_t Machine::dots() const {
    return state_->dots;
}
uint64_t Machine::framesFinished() const {
    return state_->framesFinished;
}
uint64_t Machine::retracesBegun() const {
    return state_->retraces;
}

void Machine::setSink(FrameSink* sink) {
    state_->sink = sink;
    state_->sinkSawFrame = false;
}

void Machine::setConsole(ConsoleSink* console) {
    state_->console = console;
}

void Machine::pushKey(uint16_t key) {
    // With 15 keys waiting push returns false, which is ignored here: the caller is not told.
    state_->keyboard.push(key);
}

void Machine::setProgramName(std::string_view name) {
    state_->programName = std::string(name);
}
const std::string& Machine::programName() const {
    return state_->programName;
}

// This view and those below neither charge the clock nor clear lastWasStatusRead, so looking
// leaves the program's timing as it was.
const Adapter& Machine::adapter() const {
    return *adapter_;
}
uint8_t Machine::planeByte(int plane, uint16_t offset) const {
    return adapter_->memory().plane(plane, offset);
}
uint8_t Machine::seqReg(uint8_t index) const {
    return adapter_->sequencer().reg(index);
}
uint8_t Machine::gcReg(uint8_t index) const {
    return adapter_->graphics().reg(index);
}
uint8_t Machine::crtcReg(uint8_t index) const {
    return adapter_->crtc().reg(index);
}
uint8_t Machine::attrReg(uint8_t index) const {
    return adapter_->attribute().reg(index);
}
const std::array<uint8_t, 768>& Machine::dac() const {
    return adapter_->dac().entries();
}
// Can differ from CR0C/0D, which a program may have rewritten since the retrace.
uint16_t Machine::latchedStartAddress() const {
    return state_->latchedStart;
}
size_t Machine::keysWaiting() const {
    return state_->keyboard.size();
}

}  // namespace pc
