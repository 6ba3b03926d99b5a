// Hands every frame to several sinks, in the order they were added.
#pragma once

#include <vector>

#include "platform/machine.h"

namespace pc {

class FanOutSink : public FrameSink {
  public:
    void add(FrameSink& sink) { sinks_.push_back(&sink); }
    void frameStarting(Machine& machine, uint64_t number) override {
        for (FrameSink* sink : sinks_) {
            sink->frameStarting(machine, number);
        }
    }
    void frame(const Machine& machine, const Frame& frame) override {
        for (FrameSink* sink : sinks_) {
            sink->frame(machine, frame);
        }
    }

  private:
    std::vector<FrameSink*> sinks_;  // not owned
};

}  // namespace pc
