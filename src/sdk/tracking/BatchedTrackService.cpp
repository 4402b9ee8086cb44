/*
 * Queues track calls in two lanes, one for each priority, sends them in batches and keeps stored
 * copies of them until they are sent or dropped. AddTrackCall feeds a lane's batcher and storage;
 * the batcher then raises HandleOnBeforeBatch, where flood control cancels jobs, and hands the
 * batch to SendTrackBatch. The answer decides between a retry and the end of the stored batch.
 * After a storage failure, `disableBatching` turns storing off for good and each new call triggers
 * a send at once.
 */
#include "sdk/tracking/BatchedTrackService.h"

#include "sdk/logging/Logger.h"
#include "sdk/net/INetStatus.h"
#include "sdk/services/IServiceClient.h"
#include "sdk/tracking/TrackCallLine.h"

#include <algorithm>

namespace sdk {

namespace {

using ServiceLog = Log<BatchedTrackService>;

// HandleOnBeforeBatch gives these as cancel reasons, and causeOf matches them again to tell flood
// control from other cancels.
constexpr const char* tooManyBatches = "BatchesSentMaxFloodControl";
constexpr const char* tooManyCalls = "CallsSentMaxFloodControl";

std::string textOf(const TrackCallPtr& call)
{
    return TrackCallLine::masked(call->SerializeData());
}

bool IsRetryableResult(const Task<TrackMultiResult>& sent)
{
    // A canceled or faulted send has no result to read, so the status is tested first and such a
    // send is retried.
    if (sent.Status() != TaskStatus::RanToCompletion)
        return true;
    return !sent.Result().IsSuccessful() && sent.Result().IsRetryable;
}

/// Lets the first `allowed` of the jobs that still stand pass, and cancels the others.
void cancelBeyond(std::vector<CancelableJob<TrackCallPtr>>& jobs, int allowed, const char* reason, const char* warning)
{
    for (CancelableJob<TrackCallPtr>& job : jobs) {
        // Jobs that are already canceled use up none of the allowance. With `allowed` 2 and jobs A
        // (canceled), B, C and D, the jobs B and C pass and D is canceled.
        if (job.IsCanceled || allowed-- > 0)
            continue;
        ServiceLog::Warn(warning, textOf(job.Job));
        job.IsCanceled = true;
        job.CancelReason = reason;
    }
}

TrackCallDroppedCause causeOf(const JobDroppedEventArgs<TrackCallPtr>& drop)
{
    using enum TrackCallDroppedCause;
    if (drop.Cause == JobDroppedCause::QueueSizeExceeded)
        return QueueSizeExceeded;
    if (drop.Cause == JobDroppedCause::MaxRetriesReached)
        return MaxRetriesReached;
    if (drop.CancelReason == tooManyCalls)
        return CallsSentMaxFloodControl;
    return drop.CancelReason == tooManyBatches ? BatchesSentMaxFloodControl : Canceled;
}

} // namespace

/// One priority's queue and storage. It knows which stored batch holds each waiting call, because a stored batch can
/// hold more than its send delivers: calls beyond the batch size, and calls to retry.
struct BatchedTrackService::Lane {
    struct StoredCall {
        TrackCallPtr call;
        // The value of the lane's counter when the call was last stored, which tells the stored
        // batch that holds its copy.
        int generation;
    };

    void store(const TrackCallPtr& call)
    {
        storage->Store(call);
        waiting.push_back({call, generation});
    }

    void forget(const TrackCallPtr& call)
    {
        if (const auto found = std::ranges::find(waiting, call, &StoredCall::call); found != waiting.end())
            waiting.erase(found);
    }

    // Moves the calls that still wait from the closed batch into the open one, before the closed
    // one is ended. If generation 4 holds a, b and c and only a and b were sent, c is stored again
    // under generation 5; a and b are too if they are to be retried.
    void endBatch(int batchId, int closedGeneration)
    {
        for (StoredCall& stored : waiting) {
            if (stored.generation == closedGeneration) {
                storage->Store(stored.call);
                stored.generation = generation;
            }
        }
        storage->EndBatch(batchId);
    }

    bool isHighPriority = false;
    std::shared_ptr<IBatchedTrackStorage> storage;
    std::optional<Batcher<TrackCallPtr>> batcher;
    std::deque<StoredCall> waiting;

    /// Counts the stored batches, whose ids repeat.
    int generation = 0;
    Subscription loads;
    Subscription failures;
};

BatchedTrackService::BatchedTrackService(std::shared_ptr<ITrackService> trackService,
    std::shared_ptr<IServiceClient> serviceClient, std::shared_ptr<INetStatus> netStatus, IHeartBeat& heartBeat,
    std::shared_ptr<BatchedTrackSettings> batchedTrackSettings,
    std::shared_ptr<IBatchedTrackStorage> normalPriorityStorage,
    std::shared_ptr<IBatchedTrackStorage> highPriorityStorage, PriorityTest checkHighPriority)
    : trackService(std::move(trackService))
    , serviceClient(std::move(serviceClient))
    , netStatus(std::move(netStatus))
    , checkHighPriority(std::move(checkHighPriority))
    , batchedTrackSettings(std::move(batchedTrackSettings))
{
    ServiceLog::Trace("Constructing BatchedTrackService");
    normalPriority = makeLane(heartBeat, std::move(normalPriorityStorage), false);
    highPriority = makeLane(heartBeat, std::move(highPriorityStorage), true);
    // Both lanes must exist before either Init, because a call loaded by one storage can belong to
    // the other lane, and a storage failure sends from both.
    normalPriority->storage->Init();
    highPriority->storage->Init();
}

auto BatchedTrackService::makeLane(
    IHeartBeat& heartBeat, std::shared_ptr<IBatchedTrackStorage> storage, bool isHighPriority) -> std::shared_ptr<Lane>
{
    const auto lane = std::make_shared<Lane>();
    lane->isHighPriority = isHighPriority;
    lane->storage = std::move(storage);

    // Finds the lane by its flag; a shared pointer held here would let the lane own itself through
    // its batcher.
    const Batcher<TrackCallPtr>::RunJobRetryTypeDelegate send = [this, isHighPriority](
                                                                    const TrackCalls& calls, const Completion& done) {
        SendTrackBatch(calls, done, isHighPriority ? highPriority : normalPriority);
    };
    lane->batcher.emplace(heartBeat, send,
        isHighPriority ? batchedTrackSettings->HighPrioritySettings : batchedTrackSettings->NormalPrioritySettings);
    lane->batcher->OnBeforeBatch.add([this, &owner = *lane](auto& args) { HandleOnBeforeBatch(owner, args); });
    lane->batcher->OnJobDropped.add([this, &owner = *lane](const auto& args) { HandleOnJobDropped(owner, args); });
    lane->loads =
        lane->storage->OnTrackCallsLoaded.subscribe([this](const auto& args) { HandleTrackCallsLoaded(args); });
    lane->failures = lane->storage->OnStoreTrackFailed.subscribe([this] { HandleStoreTrackFailed(); });
    return lane;
}

// Success means only that the call was taken in. The caller gets it before any answer to the send
// is known, and even when flood control drops the call.
Task<Result<>> BatchedTrackService::submit(const TrackCallPtr& call)
{
    AddTrackCall(call);
    return successTask;
}

Task<TrackMultiResult> BatchedTrackService::LogMulti(const TrackCalls& trackCalls)
{
    for (const TrackCallPtr& call : trackCalls)
        AddTrackCall(call);
    // Reports true for each call, with the same meaning as in submit.
    return Tasks::FromResult(TrackMultiResult(std::vector<bool>(trackCalls.size(), true)));
}

Task<TrackMultiResult> BatchedTrackService::LogMultiCount(const TrackCalls& trackCalls)
{
    return LogMulti(trackCalls);
}

void BatchedTrackService::SendImmediately()
{
    ServiceLog::Trace("Sending {0} high-priority and {1} normal-priority track calls immediately.",
        highPriority->batcher->QueuedJobs(), normalPriority->batcher->QueuedJobs());
    highPriority->batcher->SendBatchImmediately();
    normalPriority->batcher->SendBatchImmediately();
}

void BatchedTrackService::Dispose()
{
    normalPriority->batcher->Dispose();
    highPriority->batcher->Dispose();
    normalPriority->storage->Dispose();
    highPriority->storage->Dispose();
}

void BatchedTrackService::AddTrackCall(const TrackCallPtr& call)
{
    ServiceLog::Trace("Queuing track call: {0}", textOf(call));
    // The lane is chosen before the flood test because the drop event tells the call's priority.
    Lane& lane = checkHighPriority && checkHighPriority(*call) ? *highPriority : *normalPriority;
    if (overflow(callQueuedFloodWindow, 1, batchedTrackSettings->MaxCallsQueuedBeforeFlood) > 0) {
        ServiceLog::Warn("Cannot queue {0} to be sent to avoid flooding.", textOf(call));
        OnCallDropped.raise({call, lane.isHighPriority, TrackCallDroppedCause::CallsQueuedMaxFloodControl, {}});
        return;
    }

    // Queued before it is stored: if storing fails on the spot, HandleStoreTrackFailed sends a
    // queue that already holds this call.
    lane.batcher->Add(call);
    if (disableBatching)
        SendImmediately();
    else
        lane.store(call);
}

bool BatchedTrackService::canSend() const
{
    return netStatus->IsOnline() && serviceClient->HasUserAuth();
}

// The callers take the result as the part of `count` that lies over `max`, so zero lets everything
// pass.
int BatchedTrackService::overflow(FloodWindow& window, int count, int max) const
{
    return window.CheckFloodControl(count, max, batchedTrackSettings->FloodTimeInMilliseconds);
}

void BatchedTrackService::HandleOnBeforeBatch(const Lane& lane, JobBatchEventArgs<TrackCallPtr>& args)
{
    OnBeforeSend.raise({args.Jobs, lane.isHighPriority});

    // A batch that only goes back to its queue floods nobody.
    if (!canSend())
        return;
    if (overflow(batchFloodWindow, 1, batchedTrackSettings->MaxBatchesSentBeforeFlood) > 0) {
        // No job of this batch may pass, and its calls are not counted in the window for sent
        // calls.
        cancelBeyond(args.Jobs, 0, tooManyBatches, "Cancelling {0} to avoid flooding with too many batches.");
        return;
    }
    // Only jobs that still stand count as sent. With 10 jobs of which 2 are canceled, 8 stand; an
    // excess of 3 lets the first 5 pass and cancels the other 3.
    const auto standing =
        static_cast<int>(std::ranges::count(args.Jobs, false, &CancelableJob<TrackCallPtr>::IsCanceled));
    const int excess = overflow(callSentFloodWindow, standing, batchedTrackSettings->MaxCallsSentBeforeFlood);
    cancelBeyond(
        args.Jobs, standing - excess, tooManyCalls, "Cancelling {0} to avoid flooding with too many calls being sent.");
}

void BatchedTrackService::SendTrackBatch(
    const TrackCalls& calls, const Completion& callback, const std::shared_ptr<Lane>& lane)
{
    ServiceLog::Info("Preparing to send batch of track calls.");
    // Being offline or signed out is not the batch's failure, so the retry is not counted against
    // it.
    if (!canSend())
        return callback(BatchRetryType::UncountedRetry);

    // This can throw, so the stored batch is closed only afterwards.
    const Task<TrackMultiResult> request = trackService->LogMulti(calls);
    const int batchId = disableBatching ? 0 : lane->storage->BeginBatch();
    // Calls stored from now on belong to the next generation. This and the forgetting below come
    // before the callback is attached, because a request that has already completed may call back
    // at once.
    const int generation = lane->generation++;
    for (const TrackCallPtr& call : calls)
        lane->forget(call);

    request.Callback([this, weakLane = std::weak_ptr(lane), calls, callback, batchId, generation](
                         const Task<TrackMultiResult>& sent) {
        const bool shouldRetry = IsRetryableResult(sent);
        // The request does not keep the lane alive. If the lane is gone, the answer is ignored and
        // `callback` is not called.
        const auto lane = weakLane.lock();
        if (!lane)
            return;
        // The calls wait again under the closed generation before the batcher hears of the retry.
        // If it then drops one, HandleOnJobDropped can forget it, and endBatch stores only the
        // rest again.
        if (shouldRetry) {
            for (const TrackCallPtr& call : calls)
                lane->waiting.push_back({call, generation});
        }
        callback(shouldRetry ? BatchRetryType::CountedRetry : BatchRetryType::None);
        // Nothing here turns `disableBatching` off again, so the id 0 that stands in for a batch
        // never reaches the storage.
        if (!disableBatching)
            lane->endBatch(batchId, generation);
        // Also raised for a batch that was refused in a way that cannot be retried.
        if (!shouldRetry)
            OnAfterSent.raise({calls, lane->isHighPriority});
    });
}

void BatchedTrackService::HandleOnJobDropped(Lane& lane, const JobDroppedEventArgs<TrackCallPtr>& args)
{
    // Once forgotten, the call is not stored again when its batch ends.
    lane.forget(args.Job);
    const TrackCallDroppedCause cause = causeOf(args);
    OnCallDropped.raise(
        {args.Job, lane.isHighPriority, cause, cause == TrackCallDroppedCause::Canceled ? args.CancelReason : ""});
}

void BatchedTrackService::HandleTrackCallsLoaded(const TrackCallEventArgs& args)
{
    ServiceLog::Info("Loaded unsent track call from disk: {0}", textOf(args.TrackCall));
    // A loaded call takes the same path as a new one: it passes the flood test, is queued and is
    // stored again in the open batch.
    AddTrackCall(args.TrackCall);
    OnTrackCallLoaded.raise(args);
}

void BatchedTrackService::HandleStoreTrackFailed()
{
    ServiceLog::Error(
        "Error storing track call.  Disabling batching going forward.  Track calls will now be sent immediately.");
    disableBatching = true;
    // These settings objects are the ones that the batchers were built with. Without a limit, a
    // call need not wait for earlier batches to be answered.
    batchedTrackSettings->NormalPrioritySettings->MaxConcurrentBatches = BatcherSettings::unlimited;
    batchedTrackSettings->HighPrioritySettings->MaxConcurrentBatches = BatcherSettings::unlimited;
    // Sends what was queued before the failure, since later calls trigger their own send.
    SendImmediately();
}

} // namespace sdk
