// The flat square of the second phase, a one-bit mask in plane 2 of its draw
// page, turned in the screen plane and slid across by `squareOffset`.
#pragma once

#include <cstdint>

#include "kit/rotation.h"
#include "platform/machine.h"
#include "vectors/records.h"

namespace vectors {

// Empties plane 2 of the draw page, both halves of every row.
void clearSquareLayer(pc::Machine& m, const SquareScene& square);
// The face's corners into `projectedSquare` at the draw page's slot.
void projectSquare(SquareScene& square);
// Scans, fills plane 2 from the face record, empties `squareSpans`.
void drawSquare(pc::Machine& m, SquareScene& square);

// One square frame: clear, advance and build the matrix, rotate, project, draw.
void drawSquareFrame(pc::Machine& m, SquareScene& square, const kit::SineTable& sines);

}  // namespace vectors
