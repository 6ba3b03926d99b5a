// A sink for tests: calls a function for every finished frame, with read
// access to the whole Machine.
#pragma once

#include <functional>
#include <utility>

#include "platform/machine.h"

namespace pc {

class ProbeSink : public FrameSink {
  public:
    using Callback = std::function<void(const Machine&, const Frame&)>;
    explicit ProbeSink(Callback callback) : callback_(std::move(callback)) {}
    void frame(const Machine& machine, const Frame& frame) override { callback_(machine, frame); }

  private:
    Callback callback_;
};

}  // namespace pc
