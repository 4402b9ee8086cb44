#pragma once

#include "sdk/batching/BatcherSettings.h"

#include <memory>

namespace sdk {

/// The limits of the two queues and of flood control.
struct BatchedTrackSettings {
    std::shared_ptr<BatcherSettings> NormalPrioritySettings = std::make_shared<BatcherSettings>(BatcherSettings{
        .MaxQueuedJobs = 2000, .MaxConcurrentBatches = 1, .MaxBatchSize = 1000, .Interval = 5, .MaxRetries = 0});
    std::shared_ptr<BatcherSettings> HighPrioritySettings = std::make_shared<BatcherSettings>(BatcherSettings{
        .MaxQueuedJobs = 10000, .MaxConcurrentBatches = 1, .MaxBatchSize = 1000, .Interval = 5, .MaxRetries = 5});
    int MaxBatchesSentBeforeFlood = 100;
    int MaxCallsSentBeforeFlood = 50000;
    int MaxCallsQueuedBeforeFlood = 50000;

    /// Below 1, there is no flood control.
    int FloodTimeInMilliseconds = 60000;
};

} // namespace sdk
