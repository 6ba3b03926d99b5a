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

  private:
    std::vector<SnapshotRequest> requests_;
};

}  // namespace pc
