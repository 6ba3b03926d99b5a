// The VGA adapter: its register units, the planes, and the decoding of its
// I/O ports. Input Status 1 (3DAh) is answered by the Machine, which owns
// the clock; everything else a port access does happens here.
#pragma once

#include <cstdint>

#include "platform/attribute_controller.h"
#include "platform/crt_controller.h"
#include "platform/dac.h"
#include "platform/graphics_controller.h"
#include "platform/sequencer.h"
#include "platform/video_memory.h"

namespace pc {

class Adapter {
  public:
    void out8(uint16_t port, uint8_t value);
    uint8_t in8(uint16_t port);

    uint8_t cpuRead(uint16_t offset) const { return memory_.cpuRead(seq_, gc_, offset); }
    void cpuWrite(uint16_t offset, uint8_t value) {
        memory_.cpuWrite(seq_, gc_, offset, value);
        ++changes_;
    }

    const Sequencer& sequencer() const { return seq_; }
    const GraphicsController& graphics() const { return gc_; }
    const CrtController& crtc() const { return crtc_; }
    const AttributeController& attribute() const { return attr_; }
    const Dac& dac() const { return dac_; }
    const VideoMemory& memory() const { return memory_; }
    uint8_t misc() const { return misc_; }

    // Direct access for the BIOS, which loads registers and memory as one
    // piece of firmware (no port protocol, no CRTC protection).
    Sequencer& sequencerForBios() { return touch(seq_); }
    GraphicsController& graphicsForBios() { return touch(gc_); }
    CrtController& crtcForBios() { return touch(crtc_); }
    AttributeController& attributeForBios() { return touch(attr_); }
    Dac& dacForBios() { return touch(dac_); }
    VideoMemory& memoryForBios() { return touch(memory_); }
    void setMisc(uint8_t value) {
        misc_ = value;
        ++changes_;
    }

    // Reading 3DAh resets the attribute flip-flop.
    void resetAttributeFlipFlop() { attr_.resetFlipFlop(); }

    // Counts every change that can alter the picture (register, DAC or
    // memory write), so the scan-out can reuse a line that cannot differ.
    uint64_t changes() const { return changes_; }

  private:
    template <typename T>
    T& touch(T& unit) {
        ++changes_;
        return unit;
    }

    Sequencer seq_;
    GraphicsController gc_;
    CrtController crtc_;
    AttributeController attr_;
    Dac dac_;
    VideoMemory memory_;
    uint8_t misc_ = 0x67;  // 3C2h write / 3CCh read: clock select, sync polarity
    uint64_t changes_ = 0;
};

}  // namespace pc
