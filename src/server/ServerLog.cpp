/*
 * Sends the client's log records to the server. Errors and warnings are posted at once, while info
 * events are queued and posted as one batch when the queue is full, has been idle long enough or
 * is flushed. The idle limit is noticed only when handlePendingSplunkEvents is called, so it has
 * to be called regularly. On a development host outside debug mode, records are printed instead of
 * posted. Sent requests are kept in a list until they are done.
 */
#include "server/Server.h"

#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/data/PlayingState.h"
#include "core/game/AppSettings.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimer.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/net/WebRequest.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/services/DeviceInfo.h"
#include "services/identity/PlayerIdentity.h"
#include "services/identity/SocialMember.h"

#include <limits>

namespace casino {

namespace {

/// Each part of a split event gains "message" and "joinkey".
constexpr int fieldsPerPart = Server::MAX_SPLUNK_LOG_FIELDS - 2;

List<JsonFields> splunkEventQueue;
// Set by sendLogInfo before the queue is examined, so it is not null while the queue holds events.
Shared<GameTimer> splunkEventTimer;
List<Shared<WebRequest>> pendingLogWWWs;

bool isFakingLog()
{
    return Device::isDevelopmentHost() && !Data::debugMode;
}

// The live data may hold a rate for an event name, out of SERVER_LOG_SAMPLE_RANGE. If that range
// were 100 and the rate 25, a draw of 60 would drop the event and a draw of 10 would keep it.
// Without a rate, or with one at or above the range, the event is kept.
bool isSampledOut(const std::string& eventName)
{
    const std::string key = "LOG_CLIENT_RATE_" + toUpper(CommonText::makeIdentifier(eventName));
    if (!Data::liveData || !Data::liveData->hasKey(key))
        return false;
    const int rate = Data::liveData->getInt(key, AppSettings::SERVER_LOG_SAMPLE_RANGE);
    return rate < AppSettings::SERVER_LOG_SAMPLE_RANGE && Random::range(0, AppSettings::SERVER_LOG_SAMPLE_RANGE) > rate;
}

// The fields must include "message" if they are to be split, because it is copied into each part.
// If the limit were 20, then 45 fields would become parts of 18, 18 and 9, which leaves room for
// the two added fields.
List<Server::Fields> partsOf(const Server::Fields& fields)
{
    if (fields.count() <= Server::MAX_SPLUNK_LOG_FIELDS)
        return {fields};

    // The same key in all parts of one event lets them be joined again, and the random number
    // tells apart events from one device.
    const std::string joinKey =
        sdk::DeviceInfo::DeviceUniqueIdentifier() + "_" + toText(Random::range(0, std::numeric_limits<int>::max()));
    List<Server::Fields> parts = Server::splitDictionary(fields, fieldsPerPart);
    for (Server::Fields& part : parts) {
        part.set("message", fields.at("message"));
        part.set("joinkey", joinKey);
    }
    return parts;
}

void postLog(const std::string& url, Server::Fields form)
{
    if (const Shared<SocialMember> member = PlayerIdentity::instance()->socialMember)
        form.set("sc_id", member->qId);
    Server::rememberOrphanWWW(Server::getRequestWWW(Server::absoluteUrl(url), std::move(form)));
}

void forgetQueuedLogEvents()
{
    splunkEventQueue.clear();
    splunkEventTimer.reset();
}

} // namespace

REGISTER_SHUTDOWN(forgetQueuedLogEvents);

bool Server::sendLogError(const std::string& message, const std::string& stackTrace)
{
    return sendLogErrorInternal(message, "error", stackTrace);
}

bool Server::sendLogWarning(const std::string& message, const std::string& stackTrace)
{
    return sendLogErrorInternal(message, "warning", stackTrace);
}

// Returns false only when no error address is configured. A faked record counts as sent, and true
// does not mean that the server has received it.
bool Server::sendLogErrorInternal(
    const std::string& message, const std::string& severity, const std::string& stackTrace)
{
    const std::string record = JSON::createJsonString(
        "", Fields{{"message", message}, {"stack_trace", stackTrace}, {"extra_info", getInfoString()}});
    if (AppSettings::logErrorUrl.empty()) {
        if (Device::isDevelopmentHost())
            logError("Dropping SPLUNK: " + record);
        return false;
    }
    if (isFakingLog()) {
        logError("Faking SPLUNK log error: " + record);
        return true;
    }

    if (Device::isDevelopmentHost())
        logInfo("SPLUNK>>: " + record);
    postLog(AppSettings::logErrorUrl, {{"error", record}, {"priority", severity}});
    return true;
}

// Returns false when no event address is configured or the event is sampled out. True means queued
// or faked, not necessarily posted.
bool Server::sendLogInfo(const std::string& name, const std::string& message, Fields fields, bool forceFlush)
{
    if (AppSettings::logEventUrl.empty())
        return false;
    if (isFakingLog()) {
        logInfo("Faking splunk log event: " + name + '\n' + message);
        return true;
    }
    if (isSampledOut(name))
        return false;

    // Set before the split, which needs "message". These values replace any that the caller gave
    // under the same names.
    fields.set("message", message);
    fields.set("version", AppSettings::clientVersion());
    fields.set("elapsed", toText(Time::realTime()));
    fields.set("gamestate", PlayingState::stateName());
    for (const Fields& part : partsOf(fields))
        splunkEventQueue.push_back({{"type", "MobileClient"}, {"name", name}, {"fields", part}});

    // Started afresh with each event, so it measures the time since the last one. A steady stream
    // is posted by queue size instead.
    splunkEventTimer = makeShared<GameTimer>(MAX_SPLUNK_IDLE_IN_SEC);
    handlePendingSplunkEvents(forceFlush);
    return true;
}

void Server::handlePendingSplunkEvents(bool shouldFlush)
{
    if (splunkEventQueue.empty())
        return;
    // The count is of queue entries, so an event split into three parts counts as three.
    if (shouldFlush || splunkEventQueue.count() >= MAX_SPLUNK_QUEUE_SIZE || splunkEventTimer->isExpired())
        postAndFlushLogInfo();
}

void Server::postAndFlushLogInfo()
{
    if (splunkEventQueue.empty())
        return;
    // Emptying the queue while the text is built keeps an event from going out in two batches.
    const std::string batch = JSON::createJsonString("", std::exchange(splunkEventQueue, {}));
    postLog(AppSettings::logEventUrl,
        {{"batch", batch}, {"client_id", toText(static_cast<int>(StatsManager::ClientID()))}});
}

// Fills the parts in the order of the original: five fields with a maxSize of 2 give parts of 2, 2
// and 1. An empty original gives no parts.
List<Server::Fields> Server::splitDictionary(const Fields& original, int maxSize)
{
    List<Fields> parts;
    for (const auto& [key, value] : original) {
        if (parts.empty() || parts.back().count() >= maxSize)
            parts.emplace_back();
        parts.back().set(key, value);
    }
    return parts;
}

void Server::rememberOrphanWWW(Shared<WebRequest> request)
{
    // Finished requests are dropped whenever a new one is added, which keeps the list from growing
    // without end.
    std::erase_if(pendingLogWWWs, [](const Shared<WebRequest>& pending) { return !pending || pending->isDone(); });
    pendingLogWWWs.insertAt(0, std::move(request));
}

void Server::forgetOrphanRequests()
{
    pendingLogWWWs.clear();
}

bool Server::filteredException(const std::string& errorText)
{
    return containsText(errorText, "Invalid access key.");
}

} // namespace casino
