#pragma once

#include <limits>

namespace sdk {

/// The limits of a Batcher. Batchers that share the object see every change to it.
struct BatcherSettings {
    static constexpr int unlimited = std::numeric_limits<int>::max();

    int MaxQueuedJobs = unlimited;
    int MaxConcurrentBatches = unlimited;

    /// The most jobs in one batch, and the queue length that sends without waiting for the interval.
    int MaxBatchSize = unlimited;

    /// Seconds since the last batch after which whatever is queued goes out.
    float Interval = 5.0f;
    int MaxRetries = 3;
};

} // namespace sdk
