#include "sdk/tracking/BatchedTrackService.h"

namespace sdk {

// These operations need the back end's answer, so they are never queued.

Task<SendKeyResult> BatchedTrackService::BuildSendKey(TrackText channel, OptionalTaxonomy taxonomy,
    std::optional<int> externalSendId, std::optional<ClientId> fromClientId, std::optional<ClientId> toClientId,
    std::optional<int> toGameId, std::optional<Snid> toSnid, const std::optional<Qid>& toQid)
{
    return trackService->BuildSendKey(
        channel, taxonomy, externalSendId, fromClientId, toClientId, toGameId, toSnid, toQid);
}

Task<SendKeyResult> BatchedTrackService::RebuildSendKey(TrackText sendKeyOld, TrackText overrideChannel,
    OptionalTaxonomy overrideTaxonomy, std::optional<int> overrideExternalSendId, TrackText overrideKey1,
    TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4, TrackText overrideKey5,
    std::optional<bool> setNewSendTime, std::optional<ClientId> overrideFromClientId,
    std::optional<ClientId> overrideToClientId, std::optional<int> overrideToGameId, std::optional<Snid> overrideToSnid,
    const std::optional<Qid>& overrideToQid)
{
    return trackService->RebuildSendKey(sendKeyOld, overrideChannel, overrideTaxonomy, overrideExternalSendId,
        overrideKey1, overrideKey2, overrideKey3, overrideKey4, overrideKey5, setNewSendTime, overrideFromClientId,
        overrideToClientId, overrideToGameId, overrideToSnid, overrideToQid);
}

Task<AnalyticsFlowResult> BatchedTrackService::GetAnalyticsFlow(const std::string& appId)
{
    return trackService->GetAnalyticsFlow(appId);
}

Task<AnalyticsFlowResult> BatchedTrackService::GetSandboxAndAnalyticsFlow(const std::string& appId)
{
    return trackService->GetSandboxAndAnalyticsFlow(appId);
}

Task<DeferredTrackResult> BatchedTrackService::InitDeferredTrack(int batchUpdateFrequency, int batchFlushFrequency)
{
    return trackService->InitDeferredTrack(batchUpdateFrequency, batchFlushFrequency);
}

Task<Result<>> BatchedTrackService::SetDeferredTrack(TrackText batchKey, const TrackCalls& trackCalls)
{
    return trackService->SetDeferredTrack(batchKey, trackCalls);
}

std::shared_ptr<ITrackCallFactory> BatchedTrackService::GetTrackCallFactory()
{
    return trackService->GetTrackCallFactory();
}

} // namespace sdk
