#pragma once

#include "sdk/tracking/ITrackCall.h"
#include "sdk/util/IDisposable.h"
#include "sdk/util/Signal.h"

namespace sdk {

struct TrackCallEventArgs {
    TrackCallPtr TrackCall;
};

/// Keeps copies of queued calls, so that they outlast the process. Call it on the main thread, where it also reports.
class IBatchedTrackStorage : public IDisposable {
public:
    /// Starts to reload what an earlier run left.
    virtual void Init() = 0;
    virtual void Store(const TrackCallPtr& trackCall) = 0;

    /// Closes the current batch, starts a new one, and gives the closed one's id.
    virtual int BeginBatch() = 0;

    /// Discards a closed batch.
    virtual void EndBatch(int batchId) = 0;

    Signal<const TrackCallEventArgs&> OnTrackCallsLoaded;
    Signal<> OnStoreTrackFailed;
};

} // namespace sdk
