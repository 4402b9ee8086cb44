/*
 * Queues remote calls and sends them as one request, on a repeating task or at once when asked.
 * The credentials are made from the context and session at the moment of sending, not when a call
 * is queued. Tracking calls, known by two categories, get a wrapped callback that collects those
 * lost to network errors. Each flush puts saved calls back in the queue if the last tracking call
 * succeeded, sends the queue, then writes the collected failures to the category's file.
 */
#include "sdk/velk/VelkClientV2.h"

#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/storage/Settings.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/json/Json.h"
#include "sdk/net/Masking.h"
#include "sdk/services/QorvexConstants.h"
#include "sdk/services/TaskFactory.h"
#include "sdk/util/Exception.h"
#include "sdk/util/Snid.h"
#include "sdk/util/Teardown.h"
#include "sdk/velk/ProcessManager.h"
#include "sdk/velk/VelkRequestV2.h"

#include <utility>

namespace sdk {

namespace Files = platform::Files;
namespace Settings = platform::Settings;
using platform::formatText;

namespace {

constexpr int tempCallsKept = 999;

std::shared_ptr<VelkClientV2> instance;
const Teardown teardown(Teardown::Stage::Globals, [] { instance.reset(); });

// Keeps just the name and arguments of a call; its callback cannot be written to a file and is
// lost.
JsonList recordsOf(const platform::List<VelkCallV2>& calls, const std::string& category)
{
    JsonList records;
    for (const VelkCallV2& call : calls) {
        if (call.category == category)
            records.push_back(JsonObject{{"name", call.methodName}, {"arguments", call.arguments}});
    }
    return records;
}

void saveCalls(
    const char* kind, const JsonList& calls, const std::string& path, const char* counterKey, int savedBefore)
{
    const std::string json = Json::Serialize(calls);
    platform::logError(formatText(
        "SaveFailedStatsCalls, saving {0}, count = {1}  json={2}", kind, calls.count(), maskCredentials(json)));
    // The counter moves only when the write succeeded. The caller passes the earlier count, so it
    // can start again from 0 after deleting the file.
    if (VelkClientV2::WriteDataContents(json, path))
        Settings::setInt(counterKey, savedBefore + calls.count());
}

} // namespace

std::shared_ptr<VelkClientV2> VelkClientV2::Initialize(const std::shared_ptr<ProcessManager>& processManager)
{
    if (instance)
        return instance;
    instance = std::make_shared<VelkClientV2>();
    // Looks the client up at each run. Capturing the shared pointer instead would make a cycle
    // through flushTask and keep the client alive for good. The instance must therefore be set
    // before the task starts.
    const auto flush = [](float elapsed) { return Singleton()->CheckInternetConnectionAndFlush(elapsed); };
    instance->flushTask = TaskFactory::PerpetualTask(flush, VelkRequestFlushInterval, 0);
    processManager->Start(instance->flushTask);
    return instance;
}

std::shared_ptr<VelkClientV2> VelkClientV2::Singleton()
{
    if (!instance)
        throw Exception("Please initialize VelkClientV2 first before calling the singleton");
    return instance;
}

JsonObject VelkClientV2::ParamsToHash(const std::vector<Parameter>& args)
{
    if (args.size() % 2 != 0)
        throw Exception("Incorrect params sent, params should come in the format: key1 , value1, key2, value2, ...");
    JsonObject arguments;
    // The arguments "level", 5, "coins", 20 become an object with level 5 and coins 20. An odd
    // count is refused above, so i + 1 is always in range.
    for (size_t i = 0; i < args.size(); i += 2)
        arguments.add(args[i].value.ToString(), args[i + 1].value);
    return arguments;
}

void VelkClientV2::SetToPublic()
{
    // The flush must come before the change, as sendBatch reads the context and session when it
    // runs. Without a session the calls stay queued and go out under whatever is set by then.
    FlushCallsImmediately();
    context = VelkContext::Public;
    currentSessionObject.reset();
}

void VelkClientV2::SetToUserContext(SessionPtr currSession)
{
    FlushCallsImmediately();
    context = VelkContext::User;
    currentSessionObject = std::move(currSession);
}

// Sends nothing first, so calls already queued go out with the app's credentials. The session is
// kept, because credentials needs one in this context too.
void VelkClientV2::SetToAppContext(std::string secret)
{
    appSecret = std::move(secret);
    context = VelkContext::App;
}

void VelkClientV2::Call(Text method, JsonObject arguments, VelkResponseCallback callback)
{
    CallBatched(method, std::move(arguments), std::move(callback));
}

void VelkClientV2::CallBatched(Text method, JsonObject arguments, VelkResponseCallback callback)
{
    Call(method, "", std::move(arguments), false, std::move(callback));
}

void VelkClientV2::CallImmediate(Text method, JsonObject arguments, VelkResponseCallback callback)
{
    Call(method, "", std::move(arguments), true, std::move(callback));
}

void VelkClientV2::Call(Text method, Text callCategory, JsonObject arguments, VelkResponseCallback callback)
{
    Call(method, callCategory, std::move(arguments), false, std::move(callback));
}

void VelkClientV2::Call(Text method, Text callCategory, JsonObject arguments, bool sendImmediately,
    VelkResponseCallback callback, bool addHeader)
{
    VelkCallV2 call{method, std::move(arguments), callCategory, std::move(callback)};
    if (callCategory == QTRACK_SAVE_CATEGORY || callCategory == QTRACK_TEMP_SAVE_CATEGORY) {
        // The lambda copies the call before its callback is replaced, so original still holds the
        // caller's callback. Were it the wrapped one, it would call itself without end.
        call.callback = [this, original = call](const VelkResponse& response) {
            QTrackResponseCallback(original, response);
            if (original.callback)
                original.callback(response);
        };
    }
    batchedVelkCalls.push_back(std::move(call));
    // This sends the whole queue, not just the new call.
    if (sendImmediately)
        CheckInternetConnectionAndFlush(0);
}

void VelkClientV2::FlushCallsImmediately()
{
    if (currentSessionObject)
        sendBatch();
}

bool VelkClientV2::CheckInternetConnectionAndFlush(float unused_deltaSecondsSinceFlush)
{
    // After a failed tracking call the files are left alone until another one succeeds, so that
    // saved calls do not go round between file and queue while offline. The session is needed
    // because its Qid is written into them.
    if (lastQTrackCallSucceeded && currentSessionObject) {
        RebatchAnySavedStats(QueuedSaveStatsFilePath(), QTRACK_SAVE_CATEGORY);
        RebatchAnySavedStats(QueuedTempSaveStatsFilePath(), QTRACK_TEMP_SAVE_CATEGORY);
    }
    // Comes after the saved calls are queued, so they travel in the same batch as the new ones.
    sendBatch();
    SaveFailedStatsCalls();
    return true;
}

void VelkClientV2::AbortAllBatchedCalls()
{
    // The queue is emptied before the callbacks run, so a call that one of them makes lands in the
    // new queue and neither disturbs the walk nor gets aborted.
    for (const VelkCallV2& call : std::exchange(batchedVelkCalls, {})) {
        if (call.callback)
            call.callback(VelkResponse("No internet connection found.", "Internet connection error"));
    }
}

std::string VelkClientV2::QueuedSaveStatsFilePath()
{
    return Files::joinPath(platform::Device::filesFolder(), "save.txt");
}

std::string VelkClientV2::QueuedTempSaveStatsFilePath()
{
    return Files::joinPath(platform::Device::filesFolder(), "tempsave.txt");
}

bool VelkClientV2::IsDataExisted(Text path)
{
    return Files::exists(path);
}

platform::List<std::string> VelkClientV2::GetDataContents(Text path)
{
    // A file that cannot be read gives no lines. Dropping empty parts removes the one after the
    // final line break.
    return platform::split(Files::read(path).value_or(""), '\n', platform::EmptyParts::Drop);
}

void VelkClientV2::DeleteData(Text path)
{
    Files::remove(path);
}

bool VelkClientV2::WriteDataContents(Text contents, Text path)
{
    // A file that exists but cannot be read leaves earlier empty, and nothing is written then, so
    // its contents are not replaced by the new line alone.
    const std::optional<std::string> earlier = IsDataExisted(path) ? Files::read(path) : "";
    return earlier && Files::write(path, *earlier + contents + "\n");
}

JsonObject VelkClientV2::credentials() const
{
    if (context == VelkContext::Public)
        return {};
    // The App context also requires a session, for its network number, but only the User context
    // requires a token.
    if (!currentSessionObject || (context == VelkContext::User && currentSessionObject->Token.empty()))
        throw Exception(
            "Please authenticate with VELK by registering your device before calling usercontext based velk calls.");

    const ServiceSession& session = *currentSessionObject;
    const int network = static_cast<int>(session.Snid);
    JsonObject entries{{"a", QorvexConstants::AppId}, {"n", network}};
    // The secrets travel under keys that the log's masking does not know.
    if (context == VelkContext::App) {
        alwaysMask(appSecret);
        entries.set("as", appSecret);
        return entries;
    }
    alwaysMask(session.Token);
    entries.set("u", session.Qid);
    // GooglePlay shares the value 21 with GooglePlus and Google, so sessions of all three take the
    // "nat" form, which begins "nat|21|" and goes on with the app ID and the token.
    if (session.Snid == Snid::Facebook)
        entries.set("s", JsonObject{{"access_token", session.Token}});
    else if (session.Snid == Snid::GooglePlay)
        entries.set("nat", formatText("nat|{0}|{1}|{2}", network, QorvexConstants::AppId, session.Token));
    else
        entries.set("s", session.Token);
    return entries;
}

void VelkClientV2::sendBatch()
{
    if (batchedVelkCalls.empty())
        return;
    // If this throws, the calls stay queued.
    const auto request = std::make_shared<VelkRequestV2>(batchedVelkCalls, credentials(), Version);
    // The request has its own copy by now. Clearing the queue and registering the request before
    // Start means that a call made during Start joins the next batch, and an early answer finds
    // its request in progress.
    batchedVelkCalls.clear();
    inProgressRequests.insert(request);
    request->Start();
}

void VelkClientV2::QTrackResponseCallback(const VelkCallV2& call, const VelkResponse& response)
{
    // Only network errors are worth a retry from the file. Any other error drops the call, yet
    // still holds back the saved ones through lastQTrackCallSucceeded.
    if (response.ErrorType() == VelkRequestV2::ERROR_TYPE_NETWORK_ERROR)
        failedStatsToPersist.push_back(call);
    lastQTrackCallSucceeded = !response.Error();
}

void VelkClientV2::RebatchAnySavedStats(Text path, Text category)
{
    if (!IsDataExisted(path))
        return;
    AddQueuedStatsToBatchedCalls(GetDataContents(path), category);
    // The calls now live in the queue; if the file stayed, the next flush would queue them a
    // second time.
    DeleteData(path);
}

void VelkClientV2::AddQueuedStatsToBatchedCalls(const platform::List<std::string>& lines, Text category)
{
    for (const std::string& line : lines) {
        // Each line is one saved list and fails on its own. If the third of its calls is damaged,
        // the first two are already queued, the rest of that line is dropped and the next line is
        // read.
        try {
            for (const JsonValue& element : convertTo<JsonList>(Json::Deserialize(line))) {
                const JsonObject saved = convertTo<JsonObject>(element);
                JsonObject arguments = CollectionsUtil::GetDictionaryOrThrow(saved, "arguments");
                // The calls go out under the current session, so its Qid replaces any that was
                // saved with them.
                arguments.set("qid", currentSessionObject->Qid);
                // Passing the category again gets the call wrapped as before, so another network
                // error brings it back to the file.
                Call(CollectionsUtil::GetStringOrThrow(saved, "name"), category, std::move(arguments), nullptr);
            }
        } catch (const std::exception&) {
            platform::logWarning("A damaged line of saved tracking calls is skipped.");
        }
    }
}

void VelkClientV2::SaveFailedStatsCalls()
{
    if (failedStatsToPersist.empty())
        return;
    if (const JsonList calls = recordsOf(failedStatsToPersist, QTRACK_SAVE_CATEGORY); !calls.empty())
        saveCalls(
            "stats", calls, QueuedSaveStatsFilePath(), saveStatsTrackerKey, Settings::getInt(saveStatsTrackerKey));

    if (const JsonList calls = recordsOf(failedStatsToPersist, QTRACK_TEMP_SAVE_CATEGORY); !calls.empty()) {
        int savedBefore = Settings::getInt(tempSaveStatsTrackerKey);
        // The limit is checked before adding: at 999 the new calls are still appended, while at
        // 1000 the file is deleted, the loss is reported and the count restarts with the new
        // calls.
        if (savedBefore > tempCallsKept) {
            DeleteData(QueuedTempSaveStatsFilePath());
            casino::StatsManager::Instance()->LogMileStone("offline_loststats", 1);
            savedBefore = 0;
        }
        saveCalls("TEMPstats", calls, QueuedTempSaveStatsFilePath(), tempSaveStatsTrackerKey, savedBefore);
    }
    Settings::save();
    // Emptied so that the next flush does not write the same failures again.
    failedStatsToPersist.clear();
}

} // namespace sdk
