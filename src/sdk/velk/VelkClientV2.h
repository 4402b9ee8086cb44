#pragma once

#include "sdk/services/ServiceSession.h"
#include "sdk/velk/VelkResponse.h"

#include <set>

namespace sdk {

class OldTask;
class ProcessManager;
class VelkRequestV2;

enum class VelkContext { Public, User, App };

/// The gateway's older client, which sends remote calls in batches and keeps failed tracking calls in files.
class VelkClientV2 {
public:
    using RequestPtr = std::shared_ptr<VelkRequestV2>;
    using Text = const std::string&;

    /// A key or a value for ParamsToHash, where a date has a form of its own.
    struct Parameter {
        Parameter(const platform::DateTime& date)
            : value(date.toString("dd/MM/yyyy HH:mm:ss"))
        {
        }
        Parameter(const auto& other)
            : value(other)
        {
        }

        JsonValue value;
    };

    static constexpr const char* QTRACK_SAVE_CATEGORY = "qtrackCallsToBeSavedOffline";
    static constexpr const char* QTRACK_TEMP_SAVE_CATEGORY = "qtrackCallsToBeTempSavedOffline";
    static constexpr float VelkRequestFlushInterval = 5;
    static constexpr const char* saveStatsTrackerKey = "saveStatsTrackerKey";
    static constexpr const char* tempSaveStatsTrackerKey = "tempSaveStatsTrackerKey";
    static constexpr const char* Version = "1.2";

    /// Later calls give the first instance.
    static std::shared_ptr<VelkClientV2> Initialize(const std::shared_ptr<ProcessManager>& processManager);
    static std::shared_ptr<VelkClientV2> Singleton();

    /// Takes keys and values in turn.
    static JsonObject ParamsToHash(const std::vector<Parameter>& args);

    VelkContext Context() const { return context; }
    const SessionPtr& CurrentSessionObject() const { return currentSessionObject; }

    /// These two first send what is waiting, under the old credentials.
    void SetToPublic();
    void SetToUserContext(SessionPtr currSession);
    void SetToAppContext(std::string secret);
    void Call(Text method, JsonObject arguments, VelkResponseCallback callback);
    void CallBatched(Text method, JsonObject arguments, VelkResponseCallback callback);
    void CallImmediate(Text method, JsonObject arguments, VelkResponseCallback callback);
    void Call(Text method, Text callCategory, JsonObject arguments, VelkResponseCallback callback);
    void Call(Text method, Text callCategory, JsonObject arguments, bool sendImmediately, VelkResponseCallback callback,
        bool addHeader = false);

    /// Does nothing without a session.
    void FlushCallsImmediately();
    bool CheckInternetConnectionAndFlush(float unused_deltaSecondsSinceFlush);
    void AbortAllBatchedCalls();

    void RemoveInProgressRequest(const RequestPtr& request) { inProgressRequests.erase(request); }
    bool IsInProgressRequests(const RequestPtr& request) const { return inProgressRequests.contains(request); }
    int NumInProgressRequests() const { return static_cast<int>(inProgressRequests.size()); }
    /// The answers to the batches that are under way will be ignored.
    void ResetAll() { inProgressRequests.clear(); }

    static std::string QueuedSaveStatsFilePath();
    static std::string QueuedTempSaveStatsFilePath();
    static bool IsDataExisted(Text path);
    static platform::List<std::string> GetDataContents(Text path);
    static void DeleteData(Text path);

    /// Appends a line.
    static bool WriteDataContents(Text contents, Text path);

private:
    JsonObject credentials() const;
    void sendBatch();
    void QTrackResponseCallback(const VelkCallV2& call, const VelkResponse& response);
    void RebatchAnySavedStats(Text path, Text category);
    void AddQueuedStatsToBatchedCalls(const platform::List<std::string>& lines, Text category);
    void SaveFailedStatsCalls();

    SessionPtr currentSessionObject;
    std::string appSecret;
    VelkContext context = VelkContext::Public;
    std::shared_ptr<OldTask> flushTask;
    platform::List<VelkCallV2> batchedVelkCalls;
    std::set<RequestPtr> inProgressRequests;
    platform::List<VelkCallV2> failedStatsToPersist;
    bool lastQTrackCallSucceeded = true;
};

} // namespace sdk
