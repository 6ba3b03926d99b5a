// The launcher: plays the show, one program, or a sequence of programs on
// one emulated PC (see `show --help`).
#include "platform/host/host_runner.h"
#include "program_table.h"

int main(int argc, char** argv) {
    return pc::runHost(argc, argv, show::knownPrograms(), true);
}
