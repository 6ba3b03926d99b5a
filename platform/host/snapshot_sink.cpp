#include "platform/host/snapshot_sink.h"

#include <utility>

#include "platform/host/image_file.h"

namespace pc {

SnapshotSink::SnapshotSink(std::vector<SnapshotRequest> requests)
    : requests_(std::move(requests)) {}

void SnapshotSink::frame(const QueuedFrame& queued) {
    const Frame& frame = queued.frame;
    for (const SnapshotRequest& request : requests_) {
        if (request.frame != frame.number) {
            continue;
        }
        const std::string error = writeImage(request.path, {frame.width, frame.height, frame.rgb});
        if (!error.empty()) {
            throw StopRun{1, error};
        }
    }
}

}  // namespace pc
