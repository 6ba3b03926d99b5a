/*
 * Splits 3C0h writes into index and data by a flip-flop that every write toggles.
 */
#include "platform/attribute_controller.h"

namespace pc {

void AttributeController::write(uint8_t value) {
    if (!dataNext_) {
        setIndex(value);
    } else {
        set(index_ & vga::attrRegisterBits, value);
    }
    dataNext_ = !dataNext_;
}

}  // namespace pc
