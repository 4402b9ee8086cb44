#pragma once

#include "sdk/tracking/BatchedTrackServiceBase.h"
#include "sdk/tracking/BatchedTrackSettings.h"
#include "sdk/tracking/FloodWindow.h"

namespace sdk {

class INetStatus;
class IServiceClient;

/// Queues and stores calls by priority, and sends them in batches. Main thread only.
class BatchedTrackService : public BatchedTrackServiceBase {
public:
    using PriorityTest = std::function<bool(const ITrackCall&)>;

    BatchedTrackService(std::shared_ptr<ITrackService> trackService, std::shared_ptr<IServiceClient> serviceClient,
        std::shared_ptr<INetStatus> netStatus, IHeartBeat& heartBeat,
        std::shared_ptr<BatchedTrackSettings> batchedTrackSettings,
        std::shared_ptr<IBatchedTrackStorage> normalPriorityStorage,
        std::shared_ptr<IBatchedTrackStorage> highPriorityStorage, PriorityTest checkHighPriority);

    Task<TrackMultiResult> LogMulti(const TrackCalls& trackCalls) override;
    Task<TrackMultiResult> LogMultiCount(const TrackCalls& trackCalls) override;
    Task<SendKeyResult> BuildSendKey(TrackText channel, OptionalTaxonomy taxonomy, std::optional<int> externalSendId,
        std::optional<ClientId> fromClientId, std::optional<ClientId> toClientId, std::optional<int> toGameId,
        std::optional<Snid> toSnid, const std::optional<Qid>& toQid) override;
    Task<SendKeyResult> RebuildSendKey(TrackText sendKeyOld, TrackText overrideChannel,
        OptionalTaxonomy overrideTaxonomy, std::optional<int> overrideExternalSendId, TrackText overrideKey1,
        TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4, TrackText overrideKey5,
        std::optional<bool> setNewSendTime, std::optional<ClientId> overrideFromClientId,
        std::optional<ClientId> overrideToClientId, std::optional<int> overrideToGameId,
        std::optional<Snid> overrideToSnid, const std::optional<Qid>& overrideToQid) override;
    Task<AnalyticsFlowResult> GetAnalyticsFlow(const std::string& appId) override;
    Task<AnalyticsFlowResult> GetSandboxAndAnalyticsFlow(const std::string& appId) override;
    Task<DeferredTrackResult> InitDeferredTrack(int batchUpdateFrequency, int batchFlushFrequency) override;
    Task<Result<>> SetDeferredTrack(TrackText batchKey, const TrackCalls& trackCalls) override;
    std::shared_ptr<ITrackCallFactory> GetTrackCallFactory() override;
    void SendImmediately() override;
    void Dispose() override;

private:
    struct Lane;
    using Completion = std::function<void(BatchRetryType)>;

    std::shared_ptr<Lane> makeLane(
        IHeartBeat& heartBeat, std::shared_ptr<IBatchedTrackStorage> storage, bool isHighPriority);
    Task<Result<>> submit(const TrackCallPtr& call) override;
    void AddTrackCall(const TrackCallPtr& call);
    bool canSend() const;
    void SendTrackBatch(const TrackCalls& calls, const Completion& callback, const std::shared_ptr<Lane>& lane);
    void HandleOnBeforeBatch(const Lane& lane, JobBatchEventArgs<TrackCallPtr>& args);
    void HandleOnJobDropped(Lane& lane, const JobDroppedEventArgs<TrackCallPtr>& args);
    void HandleTrackCallsLoaded(const TrackCallEventArgs& args);
    void HandleStoreTrackFailed();
    int overflow(FloodWindow& window, int count, int max) const;

    std::shared_ptr<ITrackService> trackService;
    std::shared_ptr<IServiceClient> serviceClient;
    std::shared_ptr<INetStatus> netStatus;
    PriorityTest checkHighPriority;
    std::shared_ptr<BatchedTrackSettings> batchedTrackSettings;
    FloodWindow batchFloodWindow;
    FloodWindow callSentFloodWindow;
    FloodWindow callQueuedFloodWindow;
    const Task<Result<>> successTask = Tasks::FromResult(Result<>::Success());
    bool disableBatching = false;
    std::shared_ptr<Lane> normalPriority;
    std::shared_ptr<Lane> highPriority;
};

} // namespace sdk
