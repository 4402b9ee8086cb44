#pragma once

#include "sdk/batching/BatcherBase.h"

namespace sdk {

/// A job of a batch that is about to go out, which a listener may cancel.
template <typename TJob>
struct CancelableJob {
    TJob Job;
    bool IsCanceled = false;
    std::string CancelReason;
};

template <typename TJob>
struct JobBatchEventArgs {
    std::vector<CancelableJob<TJob>> Jobs;
};

template <typename TJob>
struct JobDroppedEventArgs {
    TJob Job;
    JobDroppedCause Cause;
    std::string CancelReason;
};

/// Queues jobs and hands them to a runner in batches, on the ticks of a heart beat. Use it on that thread only.
template <typename TJob>
class Batcher : public BatcherBase {
public:
    using Jobs = std::vector<TJob>;

    /// A runner calls its completion once, when the batch is done. In the second kind, true asks for a counted retry.
    using RunJobRetryTypeDelegate = std::function<void(const Jobs&, std::function<void(BatchRetryType)>)>;
    using RunJobRetryDelegate = std::function<void(const Jobs&, std::function<void(bool callbackWithRetry)>)>;
    using RunJobDelegate = std::function<void(const Jobs&, Action)>;

    Batcher(IHeartBeat& heartBeat, RunJobRetryTypeDelegate runner, std::shared_ptr<BatcherSettings> settings = {})
        : BatcherBase(heartBeat, std::move(settings))
        , runner(std::move(runner))
    {
    }

    Batcher(IHeartBeat& heartBeat, RunJobRetryDelegate runner, std::shared_ptr<BatcherSettings> settings = {})
        : Batcher(heartBeat, adapt(std::move(runner)), std::move(settings))
    {
    }

    Batcher(IHeartBeat& heartBeat, RunJobDelegate runner, std::shared_ptr<BatcherSettings> settings = {})
        : Batcher(heartBeat, adapt(std::move(runner)), std::move(settings))
    {
    }

    /// A full queue makes room by dropping its oldest job.
    void Add(TJob job) { enqueue({std::move(job)}); }

    void Add(const Jobs& jobs)
    {
        for (const TJob& job : jobs)
            Add(job);
    }

    /// Takes batches off the queue one at a time and hands them to `take`, in place of the runner.
    void DrainBatches(const std::function<void(const Jobs&)>& take)
    {
        for (Batch batch = drainBatch(); !batch.empty(); batch = drainBatch())
            take(jobsOf(batch));
    }

    Signal<const JobDroppedEventArgs<TJob>&> OnJobDropped;
    Signal<JobBatchEventArgs<TJob>&> OnBeforeBatch;

private:
    static RunJobRetryTypeDelegate adapt(RunJobRetryDelegate runner)
    {
        return [runner](const Jobs& jobs, std::function<void(BatchRetryType)> done) {
            runner(jobs, [done](bool retry) { done(retry ? BatchRetryType::CountedRetry : BatchRetryType::None); });
        };
    }

    static RunJobRetryTypeDelegate adapt(RunJobDelegate runner)
    {
        return [runner](const Jobs& jobs, std::function<void(BatchRetryType)> done) {
            runner(jobs, [done] { done(BatchRetryType::None); });
        };
    }

    static const TJob& jobOf(const QueuedJob& queued) { return *std::any_cast<TJob>(&queued.Job); }

    static Jobs jobsOf(const Batch& batch)
    {
        Jobs jobs;
        for (const QueuedJob& queued : batch)
            jobs.push_back(jobOf(queued));
        return jobs;
    }

    void runJob(const Batch& batch, std::function<void(BatchRetryType)> completion) override
    {
        runner(jobsOf(batch), std::move(completion));
    }

    void announceDrop(const QueuedJob& job, JobDroppedCause cause, const std::string& reason) override
    {
        OnJobDropped.raise({jobOf(job), cause, reason});
    }

    CancelReasons announceBatch(const Batch& batch) override
    {
        if (!OnBeforeBatch.hasHandlers())
            return {};

        JobBatchEventArgs<TJob> args;
        for (const QueuedJob& queued : batch)
            args.Jobs.push_back({jobOf(queued)});
        OnBeforeBatch.raise(args);

        CancelReasons reasons;
        for (const CancelableJob<TJob>& job : args.Jobs)
            reasons.push_back(job.IsCanceled ? std::optional(job.CancelReason) : std::nullopt);
        reasons.resize(batch.size());
        return reasons;
    }

    RunJobRetryTypeDelegate runner;
};

} // namespace sdk
