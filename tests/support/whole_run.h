// A test suite that runs one program once, through the runner, for all its
// tests: on records the tests can read afterwards, with what the suite makes
// of every frame kept by the retraces begun before that frame.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string_view>

#include "platform/machine.h"
#include "platform/runner.h"
#include "tests/support/program_run.h"

namespace pctest {

template <typename Records, typename Facts>
class WholeRun : public ::testing::Test {
  protected:
    using Look = Facts (*)(const pc::Machine&, const pc::Frame&);

    // Runs `Entry` as program `name` to its end and one frame more, the
    // frame that shows its last upload, keeping `look`'s facts of each frame.
    template <void (*Entry)(pc::Machine&, Records&)>
    static void runOnce(std::string_view name, Look look) {
        records_ = std::make_unique<Records>();
        machine_ = std::make_unique<pc::Machine>();
        Watch watch;
        watch.frame = [look](const pc::Machine& m, const pc::Frame& f) {
            facts_[static_cast<int>(m.retracesBegun())] = look(m, f);
        };
        watch.framesAfter = 1;
        result_ = runWatched(
                      *machine_, name, [](pc::Machine& m) { Entry(m, *records_); }, watch)
                      .result;
    }
    static void TearDownTestSuite() {
        machine_.reset();
        records_.reset();
        facts_.clear();
    }

    static inline std::unique_ptr<Records> records_;
    static inline std::unique_ptr<pc::Machine> machine_;
    static inline pc::ProgramResult result_;
    static inline std::map<int, Facts> facts_;
};

}  // namespace pctest
