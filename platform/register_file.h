// The shape the Sequencer, the Graphics Controller and the CRT Controller
// share: an index register that keeps only the bits it has, and behind it a
// file of data registers that each keep only the bits they have. An index
// beyond the file reads back 0 and takes no write.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pc {

// `WritableBits` holds, per register, the bits it has.
template <uint8_t IndexBits, const auto& WritableBits>
class RegisterFile {
    static constexpr std::size_t Count = WritableBits.size();

  public:
    static constexpr uint8_t registerCount = static_cast<uint8_t>(Count);

    uint8_t index() const { return index_; }
    void setIndex(uint8_t value) { index_ = value & IndexBits; }
    uint8_t readData() const { return reg(index_); }
    void writeData(uint8_t value) { set(index_, value); }

    uint8_t reg(uint8_t i) const { return i < registerCount ? regs_[i] : 0; }
    void set(uint8_t i, uint8_t value) {
        if (i < registerCount) {
            regs_[i] = value & WritableBits[i];
        }
    }

  protected:
    uint8_t index_ = 0;
    std::array<uint8_t, Count> regs_{};
};

}  // namespace pc
