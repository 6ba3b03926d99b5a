// The start-code test: one byte of the PSP against one build-time letter.
#include "mandel/assets/start_code.h"

#include "mandel/mandel.h"

namespace mandel {

namespace {

// PSP 80h holds the tail's length, 81h the blank DOS puts before the
// arguments, 82h the argument's first character.
constexpr size_t comparedTailByte = 2;

}  // namespace

bool startCodeGiven(const pc::Machine& m) {
    // Only this byte counts, whatever the length says and whatever follows.
    // Without an argument it is the byte after the CR, which our DOS leaves
    // zero, so an empty tail never matches.
    return m.commandTail()[comparedTailByte] == startCode;
}

}  // namespace mandel
