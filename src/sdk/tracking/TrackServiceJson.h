/*
 * Declares the tracking service that sends each operation as its own request and returns the
 * outcome as a Task. The public operations build a body and pass it to a few private senders,
 * which differ in how they read the reply. The private writers add identity fields to a body that
 * is still open, taking them from the service client and the device detector.
 */
#pragma once

#include "sdk/services/IServiceClient.h"
#include "sdk/tracking/TrackServiceBase.h"

namespace sdk {

// Forward declarations suffice, as this header uses both types only through references or shared
// pointers.
class IDeviceInfoDetector;
class JsonFragment;

/// Posts each operation to the tracking back end at once.
class TrackServiceJson : public TrackServiceBase {
public:
    TrackServiceJson(
        std::shared_ptr<IServiceClient> serviceClient, std::shared_ptr<IDeviceInfoDetector> deviceInfoDetector);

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

private:
    // Called with a single call; the batch operations bypass it.
    Task<Result<>> submit(const TrackCallPtr& call) override;
    Task<Result<>> ServiceCall(const std::string& url, const JsonFragment& request);
    // withTypes adds each call's type to its list item.
    Task<TrackMultiResult> postCalls(
        const std::string& url, const char* listKey, const TrackCalls& calls, bool withTypes);
    // Takes an object still open, completes it and sends it.
    Task<SendKeyResult> requestSendKey(const std::string& url, JsonFragment& openRequest);
    // Overloads the public method by its second argument, the address.
    Task<AnalyticsFlowResult> GetAnalyticsFlow(const std::string& appId, const std::string& url);

    void WriteStandardProps(JsonFragment& request) const;
    // Identity fields depend on trackType; see the branches before adding a kind.
    void writeTail(JsonFragment& request, const std::string& trackType) const;
    void writeCaller(JsonFragment& request) const;
    // Throws without a session, whereas writeCaller does not.
    void writeLogin(JsonFragment& request, const char* networkKey, const char* qidKey) const;
    std::string playerText() const;
    std::string clientIdText() const;

    // Also the source of the current session, which is not cached here.
    std::shared_ptr<IServiceClient> serviceClient;
    std::shared_ptr<IDeviceInfoDetector> deviceInfoDetector;
    std::shared_ptr<ITrackCallFactory> trackCallFactory;
};

} // namespace sdk
