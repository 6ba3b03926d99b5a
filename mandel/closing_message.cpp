// The ending: the BIOS text mode, then the message through DOS.
#include "mandel/assets/closing_message.h"

#include <cstdint>

#include "mandel/mandel.h"

namespace mandel {

namespace {

constexpr uint8_t textMode = 0x03;  // 80x25 colour text; the BIOS clears it

}  // namespace

void showClosingMessage(pc::Machine& m) {
    m.biosSetVideoMode(textMode);
    m.dosPrintString(ClosingMessage.data());
}

}  // namespace mandel
