/*
 * Runs one program to its end on a Machine the caller keeps, catching only Terminated, so that a
 * StopRun reaches the caller after the scope object has reset the name.
 */
#include "platform/runner.h"

namespace pc {

namespace {

// Puts the program name back to "-" however the program leaves.
class ProgramNameScope {
  public:
    ProgramNameScope(Machine& machine, std::string_view name) : machine_(machine) {
        machine_.setProgramName(name);
    }
    ~ProgramNameScope() { machine_.setProgramName("-"); }
    ProgramNameScope(const ProgramNameScope&) = delete;
    ProgramNameScope& operator=(const ProgramNameScope&) = delete;

  private:
    Machine& machine_;
};

}  // namespace

ProgramResult runProgram(Machine& machine, std::string_view name, ProgramEntry entry,
                         const std::vector<std::string>& args) {
    machine.setCommandTail(args);
    ProgramNameScope scope(machine, name);
    // The machine counts retraces from power-on, so the program's share is a difference: 100
    // before and 170 after give 70.
    const uint64_t retracesBefore = machine.retracesBegun();
    ProgramResult result;
    try {
        entry(machine);
    } catch (const Terminated& terminated) {
        result.exitCode = terminated.code;
    }
    result.retraces = machine.retracesBegun() - retracesBefore;
    return result;
}

}  // namespace pc
