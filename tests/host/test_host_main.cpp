// The host runner with the test programs as its table: the launcher the
// tests start as a child process.
#include "platform/host/host_runner.h"
#include "test_programs.h"

int main(int argc, char** argv) {
    return pc::runHost(argc, argv, showtest::testPrograms(), true);
}
