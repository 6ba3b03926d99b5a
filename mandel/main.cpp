/*
 * Hands runMandel to the host's runner and returns its result as exit status.
 */
#include "mandel/mandel.h"
#include "platform/host/host_main.h"

int main(int argc, char** argv) {
    return pc::runProgramMain(argc, argv, "mandel", &mandel::runMandel);
}
