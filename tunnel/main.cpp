/*
 * Hands the command line and runTunnel to the shared runProgramMain.
 */
#include "platform/host/host_main.h"
#include "tunnel/tunnel.h"

int main(int argc, char** argv) {
    return pc::runProgramMain(argc, argv, "tunnel", &tunnel::runTunnel);
}
