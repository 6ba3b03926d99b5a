/*
 * Runs the vector part under the host's program runner, whose result becomes the exit status.
 */
#include "platform/host/host_main.h"
#include "vectors/vectors.h"

int main(int argc, char** argv) {
    return pc::runProgramMain(argc, argv, "vectors", &vectors::runVectors);
}
