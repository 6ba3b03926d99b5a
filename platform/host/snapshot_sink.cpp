/*
 * Writes requested frames to image files as they arrive and remembers which requests were met.
 * frame() marks saved_ at the request's index, and unreached() reads those marks after the run to
 * name what is missing.
 */
#include "platform/host/snapshot_sink.h"

#include <algorithm>
#include <utility>

#include "platform/host/image_file.h"

namespace pc {

// Sized from requests_, as the parameter is already moved from; requests_ must stay declared
// before saved_.
SnapshotSink::SnapshotSink(std::vector<SnapshotRequest> requests)
    : requests_(std::move(requests)), saved_(requests_.size(), false) {}

void SnapshotSink::frame(const QueuedFrame& queued) {
    const Frame& frame = queued.frame;
    lastFrame_ = frame.number;
    for (size_t i = 0; i < requests_.size(); ++i) {
        const SnapshotRequest& request = requests_[i];
        if (request.frame != frame.number) {
            continue;
        }
        const std::string error = writeImage(request.path, {frame.width, frame.height, frame.rgb});
        if (!error.empty()) {
            throw StopRun{1, error};
        }
        // The loop goes on, since several requests may name one frame.
        saved_[i] = true;
    }
}

std::string SnapshotSink::unreached() const {
    std::vector<uint64_t> frames;
    for (size_t i = 0; i < requests_.size(); ++i) {
        if (!saved_[i]) {
            frames.push_back(requests_[i].frame);
        }
    }
    if (frames.empty()) {
        return {};
    }
    std::sort(frames.begin(), frames.end());
    // unique drops only neighbours, hence the sort: 900, 300, 900 becomes 300, 900.
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    std::string list;
    for (uint64_t f : frames) {
        list += (list.empty() ? "" : ", ") + std::to_string(f);
    }
    return std::string(frames.size() == 1 ? "snapshot frame " : "snapshot frames ") + list +
           " never reached; the run ended after frame " + std::to_string(lastFrame_);
}

}  // namespace pc
