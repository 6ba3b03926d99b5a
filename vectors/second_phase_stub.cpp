// Stands in for the second phase until it is built: the program ends here.
#include "vectors/second_phase.h"

namespace vectors {

void runSecondPhase(pc::Machine& m, VectorRecords&) {
    m.dosTerminate(0);
}

}  // namespace vectors
