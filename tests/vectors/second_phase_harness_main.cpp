// The second phase with the host's command line (snapshots, trace, window).
#include "platform/host/host_main.h"
#include "tests/vectors/second_phase_harness.h"

int main(int argc, char** argv) {
    return pc::runProgramMain(argc, argv, "vectors-second-phase",
                              &vectors_test::runSecondPhaseHarness);
}
