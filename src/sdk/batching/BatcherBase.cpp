/*
 * Moves queued jobs into batches on each tick and puts the ones to be retried back in the queue. A
 * tick forms batches, lets listeners cancel jobs and starts the runner, whose completion leads to
 * complete, where a job is queued again, dropped or let go. The count of running batches links the
 * two ends: run raises it and complete lowers it, which makes room for later batches.
 */
#include "sdk/batching/BatcherBase.h"

#include <iterator>
#include <utility>

namespace sdk {

BatcherBase::BatcherBase(IHeartBeat& heartBeat, std::shared_ptr<BatcherSettings> settings)
    : sharedSettings(settings ? std::move(settings) : std::make_shared<BatcherSettings>())
    , heartBeatSubscription(heartBeat.HeartBeat.subscribe([this] { Update(); }))
{
}

void BatcherBase::enqueue(QueuedJob job)
{
    // The check for an empty queue ends the loop even with a limit of 0, so the new job always
    // gets in.
    while (!queuedJobs.empty() && QueuedJobs() >= settings().MaxQueuedJobs) {
        const QueuedJob oldest = std::move(queuedJobs.front());
        queuedJobs.pop_front();
        drop(oldest, JobDroppedCause::QueueSizeExceeded);
    }
    queuedJobs.push_back(std::move(job));
}

void BatcherBase::SendBatchImmediately()
{
    // An epoch time makes the interval count as elapsed, so Update sees the queue as due without
    // waiting.
    timeOfLastBatch = TimeUtil::Epoch();
    Update();
}

void BatcherBase::Update()
{
    if (updating || queuedJobs.empty() || !canStartBatch())
        return;
    const DateTime now = TimeUtil::wallClock();
    if (!isDue(now))
        return;

    // Jobs that arrive during the tick, such as retries from a runner that completes at once, wait for the next one.
    updating = true;
    std::deque<QueuedJob> due = std::exchange(queuedJobs, {});
    // With five jobs, a batch size of 2, at most two concurrent batches and runners that finish
    // later, two batches of 2 go out and one job stays in due.
    while (!due.empty() && canStartBatch()) {
        if (Batch batch = withoutCanceledJobs(formBatch(due)); !batch.empty())
            run(std::move(batch));
    }
    timeOfLastBatch = now;
    // Jobs left over from this tick go ahead of those that arrived during it, which keeps the
    // older ones first.
    due.insert(due.end(), std::move_iterator(queuedJobs.begin()), std::move_iterator(queuedJobs.end()));
    queuedJobs = std::move(due);
    updating = false;
}

bool BatcherBase::isDue(DateTime now) const
{
    return QueuedJobs() >= settings().MaxBatchSize || (now - timeOfLastBatch).totalSeconds() >= settings().Interval;
}

BatcherBase::Batch BatcherBase::drainBatch()
{
    return queuedJobs.empty() || !canStartBatch() ? Batch() : formBatch(queuedJobs);
}

BatcherBase::Batch BatcherBase::formBatch(std::deque<QueuedJob>& queue) const
{
    Batch batch;
    // The queue must not be empty. At least one job is taken even if MaxBatchSize is 0, so loops
    // over the queue always advance.
    do {
        batch.push_back(std::move(queue.front()));
        queue.pop_front();
    } while (!queue.empty() && std::ssize(batch) < settings().MaxBatchSize);
    return batch;
}

BatcherBase::Batch BatcherBase::withoutCanceledJobs(Batch batch)
{
    CancelReasons reasons;
    runGuarded("A batch listener", [&] { reasons = announceBatch(batch); });
    // No reasons means that nobody listens or that the announcement failed. Either way the whole
    // batch goes out.
    if (reasons.empty())
        return batch;

    Batch kept;
    for (size_t i = 0; i < batch.size(); ++i) {
        if (reasons[i])
            drop(batch[i], JobDroppedCause::Canceled, *reasons[i]);
        else
            kept.push_back(std::move(batch[i]));
    }
    return kept;
}

void BatcherBase::run(Batch jobs)
{
    const auto batch = std::make_shared<const Batch>(std::move(jobs));
    const auto isCompleted = std::make_shared<bool>(false);
    // The completion may outlive the batcher, so it holds only a weak pointer to it. The shared
    // flag lets the first call count and ignores later ones, including the one made below when a
    // runner completes and then fails.
    const auto completion = [weakSelf = std::weak_ptr(self), batch, isCompleted](BatchRetryType retry) {
        const auto batcher = weakSelf.lock();
        if (batcher && !std::exchange(*isCompleted, true))
            (*batcher)->complete(retry == BatchRetryType::None ? Batch() : *batch, retry);
    };

    ++numRunning;
    if (!runGuarded("A job runner", [&] { runJob(*batch, completion); }))
        completion(BatchRetryType::CountedRetry);
}

void BatcherBase::complete(Batch batch, BatchRetryType retry)
{
    for (QueuedJob& job : batch) {
        // Only counted retries use up the allowance. With MaxRetries at 3, a job is requeued with
        // counts 0, 1 and 2 and dropped at 3, after its fourth run.
        if (retry == BatchRetryType::CountedRetry && job.Retries++ >= settings().MaxRetries)
            drop(job, JobDroppedCause::MaxRetriesReached);
        else
            enqueue(std::move(job));
    }
    --numRunning;
}

void BatcherBase::drop(const QueuedJob& job, JobDroppedCause cause, const std::string& reason)
{
    runGuarded("A dropped-job listener", [&] { announceDrop(job, cause, reason); });
}

} // namespace sdk
