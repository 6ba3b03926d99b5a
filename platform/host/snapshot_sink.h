// Saves chosen frames as pictures (--snapshot N:FILE).
#pragma once

#include <string>
#include <vector>

#include "platform/host/frame_queue.h"
#include "platform/host/host_options.h"
#include "platform/machine.h"

namespace pc {

class SnapshotSink : public FrameConsumer {
  public:
    explicit SnapshotSink(std::vector<SnapshotRequest> requests);
    // Throws StopRun (exit 1) when a picture cannot be written.
    void frame(const QueuedFrame& queued) override;
    // Empty when every requested frame was saved; otherwise the one-line
    // message naming the frames the run never reached.
    std::string unreached() const;

  private:
    std::vector<SnapshotRequest> requests_;
    std::vector<bool> saved_;  // one per request
    uint64_t lastFrame_ = 0;
};

}  // namespace pc
