#pragma once

#include "platform/base/EnumNames.h"
#include "sdk/batching/BatcherSettings.h"
#include "sdk/threads/IThreadDispatcher.h"
#include "sdk/util/TimeUtil.h"

#include <any>
#include <deque>

namespace sdk {

enum class BatchRetryType { None, CountedRetry, UncountedRetry };
ENUM_NAMES(BatchRetryType, None, CountedRetry, UncountedRetry);

enum class JobDroppedCause { QueueSizeExceeded, MaxRetriesReached, Canceled };
ENUM_NAMES(JobDroppedCause, QueueSizeExceeded, MaxRetriesReached, Canceled);

/// The queue, ticks and retries of a Batcher, which do not depend on the type of its jobs.
class BatcherBase : public IDisposable {
public:
    /// MaxQueuedJobs, Interval and the other limits, to read or change.
    BatcherSettings& settings() const { return *sharedSettings; }
    int QueuedJobs() const { return static_cast<int>(queuedJobs.size()); }

    /// One tick. The heart beat calls it.
    void Update();
    void SendBatchImmediately();

    /// Stops the ticks. The queue stays, and can still be sent by hand.
    void Dispose() override { heartBeatSubscription.reset(); }

protected:
    struct QueuedJob {
        std::any Job;
        int Retries = 0;
    };
    using Batch = std::vector<QueuedJob>;
    using CancelReasons = std::vector<std::optional<std::string>>;

    BatcherBase(IHeartBeat& heartBeat, std::shared_ptr<BatcherSettings> settings);

    void enqueue(QueuedJob job);

    /// The next batch off the queue, or an empty one when there is none or no more may run.
    Batch drainBatch();

    virtual void runJob(const Batch& batch, std::function<void(BatchRetryType)> completion) = 0;
    virtual void announceDrop(const QueuedJob& job, JobDroppedCause cause, const std::string& reason) = 0;

    /// For each job, the reason for which a listener canceled it, or none. Empty when nobody listens.
    virtual CancelReasons announceBatch(const Batch& batch) = 0;

private:
    bool canStartBatch() const { return numRunning < sharedSettings->MaxConcurrentBatches; }
    bool isDue(DateTime now) const;
    Batch formBatch(std::deque<QueuedJob>& queue) const;
    Batch withoutCanceledJobs(Batch batch);
    void run(Batch jobs);
    void complete(Batch batch, BatchRetryType retry);
    void drop(const QueuedJob& job, JobDroppedCause cause, const std::string& reason = {});

    std::shared_ptr<BatcherSettings> sharedSettings;
    std::deque<QueuedJob> queuedJobs;
    int numRunning = 0;
    DateTime timeOfLastBatch = TimeUtil::Epoch();
    bool updating = false;
    Subscription heartBeatSubscription;

    /// Lets a completion that arrives after the batcher's end notice it.
    std::shared_ptr<BatcherBase*> self = std::make_shared<BatcherBase*>(this);
};

} // namespace sdk
