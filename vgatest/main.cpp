/*
 * Hands the process arguments and runVgaTest to the platform's host runner.
 */
#include "platform/host/host_main.h"
#include "vgatest/vgatest.h"

int main(int argc, char** argv) {
    return pc::runProgramMain(argc, argv, "vgatest", &vgatest::runVgaTest);
}
