#pragma once

#include "sdk/batching/Batcher.h"
#include "sdk/tracking/IBatchedTrackStorage.h"
#include "sdk/tracking/TrackServiceBase.h"

namespace sdk {

enum class TrackCallDroppedCause {
    QueueSizeExceeded,
    MaxRetriesReached,
    Canceled,
    CallsSentMaxFloodControl,
    CallsQueuedMaxFloodControl,
    BatchesSentMaxFloodControl,
};

struct TrackCallDroppedEventArgs {
    TrackCallPtr DroppedCall;
    bool IsHighPriority;
    TrackCallDroppedCause Cause;
    std::string CancelReason;
};

struct TrackBatchEventArgs {
    const sdk::TrackCalls& TrackCalls;
    bool IsHighPriority;
};

struct CancelableTrackBatchEventArgs {
    std::vector<CancelableJob<TrackCallPtr>>& TrackCalls;
    bool IsHighPriority;
};

/// What a track service that sends in batches offers beside the calls.
class IBatchedTrackService : public IDisposable {
public:
    virtual void SendImmediately() = 0;

    Signal<const CancelableTrackBatchEventArgs&> OnBeforeSend;
    Signal<const TrackCallDroppedEventArgs&> OnCallDropped;

    /// Raised for a batch that was accepted, or refused for good.
    Signal<const TrackBatchEventArgs&> OnAfterSent;
    Signal<const TrackCallEventArgs&> OnTrackCallLoaded;
};

class BatchedTrackServiceBase : public TrackServiceBase, public IBatchedTrackService {};

} // namespace sdk
